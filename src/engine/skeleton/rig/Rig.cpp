/*
 * Keeps loaded rigs by path and finds a rig's parts by name. Animations and skins come as pointers
 * into the rig, null for an unknown name; bones, slots and attachments come as indices into its
 * lists.
 */
#include "engine/skeleton/rig/Rig.h"

#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"

namespace {

RunLocal<std::map<std::string, std::shared_ptr<const Rig>, std::less<>>> sLoaded;

template <class T>
const T* Lookup(const std::map<std::string, T, std::less<>>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

template <class T>
std::optional<int> IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    // An empty name finds nothing, even if an element has an empty name too.
    return found == list.end() || name.empty() ? std::nullopt : std::optional(int(found - list.begin()));
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(std::string_view path) {
    if (const auto* loaded = Lookup(*sLoaded, path)) return *loaded;
    // Read finishes before anything is stored, so a rig that throws leaves no entry behind and the
    // next Load reads it again.
    return sLoaded->emplace(path, Read(GetPlatform().assetFolders, path)).first->second;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const { return Lookup(animations, name); }

const Skin* Rig::FindSkin(std::string_view name) const { return Lookup(skins, name); }

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexOf(bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

std::optional<int> Rig::FindAttachment(std::string_view name) const { return IndexOf(attachments, name); }
