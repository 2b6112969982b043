// A quick look at a few numbers or texts of a large asset, without composing the rest of it.
#pragma once

#include <span>
#include <string>

#include "engine/base/Json.h"

// The top-level members with these keys, as the composed asset has them; all of it when no key is given.
// None of them may itself extend a file. Throws AssetError.
Json ComposePlainMembers(const std::string& path, std::span<const std::string_view> keys);
