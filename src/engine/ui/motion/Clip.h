// An Animator's keyframes. A key is [seconds, value] or [seconds, value, ease], the ease leading up to it;
// a bare value holds for the whole clip. "." is the animator's own object.
//
//     {"loop": true, "events": [[0.5, "Peak"]],
//      "tracks": {"Star": {"scale": [[0, 1], [0.5, 1.2, "OutBack"], [1, 1]], "active": true}}}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/motion/Property.h"

template <class T>
struct FieldCodec;

struct Clip {
    struct Key {
        float time = 0;
        PropertyValue value;
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        PropertyValue At(float time) const;

        // Empty for the animator's own object.
        std::string target;
        Property property;
        std::vector<Key> keys;
    };

    struct Cue {
        float time;
        std::string name;
    };

    std::vector<Track> tracks;
    std::vector<Cue> events;
    // Never less than the time of the last key or event.
    float length = 0;
    bool loop = false;
    // The clip that follows when this one has run out.
    std::string next;
};

template <>
struct FieldCodec<std::shared_ptr<const Clip>> {
    static void Read(std::shared_ptr<const Clip>& value, const Json& json, const ReadContext& context);
};
