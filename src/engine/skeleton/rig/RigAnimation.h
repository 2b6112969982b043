// A named run of timed poses, with the events that fire on the way. Times are seconds from its start.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/rig/Pose.h"

struct AnimationEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A span in which a bone leaves a streak.
struct Smear {
    int bone = 0;
    float from = 0;
    float to = 0;
};

struct RigAnimation {
    // Maps the share of a move's time that has passed to the share of its way.
    using Curve = float (*)(float);

    struct Key {
        float time = 0;
        // For the move that ends at this key.
        Curve curve = nullptr;
        Pose pose;
    };

    void Sample(float time, Pose& pose) const;
    // Copies what this animation keys from a sample of it onto another pose.
    void Overlay(const Pose& sample, Pose& pose) const;

    std::string name;
    float duration = 0;
    // Never empty, and in order of time.
    std::vector<Key> keys;
    std::vector<AnimationEvent> events;
    std::vector<Smear> smears;
    // Those that some key takes out of the rest pose.
    std::vector<int> keyedBones, keyedSlots;
};
