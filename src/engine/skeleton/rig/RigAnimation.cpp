/*
 * Turns a time into a pose between two keys, and lays the keyed parts over another pose.
 */
#include "engine/skeleton/rig/RigAnimation.h"

void RigAnimation::Sample(float time, Pose& pose) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        pose = (next == keys.begin() ? keys.front() : keys.back()).pose;
        return;
    }
    // The next key is strictly later than `time` and this one is not, so the division below is
    // never by zero.
    const Key& last = *(next - 1);
    pose.Mix(last.pose, next->pose, next->curve((time - last.time) / (next->time - last.time)));
}

void RigAnimation::Overlay(const Pose& sample, Pose& pose) const {
    for (const int bone : keyedBones) pose.bones[bone] = sample.bones[bone];
    for (const int slot : keyedSlots) pose.slots[slot] = sample.slots[slot];
}
