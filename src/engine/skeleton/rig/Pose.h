// How every bone and slot of a rig departs from the way the rig is built.
#pragma once

#include <vector>

#include "engine/base/Math.h"

struct BonePose {
    Vec2 position;
    // In degrees, and not wrapped: a somersault goes from 0 to 360.
    float angle = 0;
    Vec2 scale{1, 1};
    // For a limb's target: -1 bends the limb the other way, as for a figure that faces the viewer.
    float bend = 1;

    bool operator==(const BonePose&) const = default;
};

struct SlotPose {
    static constexpr int AsSkin = -1;
    static constexpr int Nothing = -2;

    Color color;
    // One of the above, or the index of an attachment.
    int shown = AsSkin;

    bool operator==(const SlotPose&) const = default;
};

struct Pose {
    // Becomes a pose between two others, either of which may be this one. Attachments are those of `from`.
    void Mix(const Pose& from, const Pose& to, float t);
    // Drops whole turns, so that each bone takes the short way to the other pose.
    void UnwindTowards(const Pose& other);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};
