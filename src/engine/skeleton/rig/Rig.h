// The data that skeletons share: bones, slots, attachments, skins and animations. It is read from one file and from
// every file in the folder of the same name (see docs/skeletons.md), and never changes afterwards.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/rig/Attachment.h"
#include "engine/skeleton/rig/RigAnimation.h"

struct Bone {
    std::string name;
    std::string objectName;
    // Comes before this bone.
    int parent = -1;
    Vec2 position;
    float angle = 0;
    // Follows its parent's position, but turns only with the first bone.
    bool upright = false;
    // Placed after the limbs have reached for their targets.
    bool isInLimb = false;
    float smearRadius = 1;
};

// The two bones above `end` bend so that it comes to `target`, and it turns as the target does.
struct Limb {
    int end = 0;
    int target = 0;
    // 1 puts the joint to the left of the line to the target, -1 to the right.
    float bend = 1;
};

struct RigSlot {
    std::string name;
    int bone = 0;
    // The slot whose part of the skin this one shows; usually itself.
    int source = 0;
};

struct Skin {
    std::vector<Color> colors;
    // The attachments of each slot, back to front.
    std::vector<std::vector<int>> slots;
    // What this skin plays in place of an animation; both are equally long.
    std::map<const RigAnimation*, const RigAnimation*> ownAnimations;
};

struct Rig {
    static constexpr int None = -1;

    // Kept for the run. Both throw AssetError.
    static std::shared_ptr<const Rig> Load(std::string_view path);
    static std::shared_ptr<const Rig> Read(const std::vector<std::filesystem::path>& assetFolders,
                                           std::string_view path);

    const RigAnimation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindAttachment(std::string_view name) const;

    // The object's units to a unit of the rig.
    float scale = 1;
    // How long a new animation takes to lead out of the old pose.
    float blendSeconds = 0;
    int smearColor = None;
    // Whether some shapes have a border; the others are then details within the silhouette.
    bool hasOutlines = false;

    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    std::vector<RigSlot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, RigAnimation, std::less<>> animations;
    Skin defaultSkin;
    Pose rest;
    RigAnimation empty;
};
