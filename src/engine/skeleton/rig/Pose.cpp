/*
 * Blends two poses part by part, and shifts angles by whole turns so that a blend need not spin.
 */
#include "engine/skeleton/rig/Pose.h"

void Pose::Mix(const Pose& from, const Pose& to, float t) {
    bones.resize(from.bones.size());
    slots.resize(from.slots.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose &a = from.bones[i], &b = to.bones[i];
        bones[i] = {Lerp(a.position, b.position, t), Lerp(a.angle, b.angle, t), Lerp(a.scale, b.scale, t),
                    Lerp(a.bend, b.bend, t)};
    }
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = {Lerp(from.slots[i].color, to.slots[i].color, t), from.slots[i].shown};
}

void Pose::UnwindTowards(const Pose& other) {
    // The remainder lies between -180 and 180: 350 against 10 gives -20, so the angle becomes -10.
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i].angle = other.bones[i].angle + std::remainder(bones[i].angle - other.bones[i].angle, 360.0f);
}
