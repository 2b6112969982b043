// Resolves the keys by which one asset is composed from others: "extends", "params", "set", "with" and
// "repeat". The result is plain JSON. docs/architecture.md describes the format.
#pragma once

#include <string>

#include "engine/base/Json.h"

// Both throw AssetError.
Json ComposeAsset(const std::string& path);
Json ComposeJson(const Json& json, const std::string& place);
