// The two kinds of value that effects are written with: a range to draw from, and a curve over a life.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

// As a field: one number, or [from, to].
struct FloatRange {
    FloatRange(float value = 0) : from(value), to(value) {}
    FloatRange(float from, float to) : from(from), to(to) {}

    float Draw() const { return Random::Cosmetic().Range(from, to); }

    float from, to;
};

// Straight lines between keys at times from 0 to 1. As a field: one value, a list of evenly spaced values,
// or a list of [time, value].
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
    };

    Curve(T constant) : keys{{0, constant}} {}

    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    }

    // Never empty, and in the order of their times.
    std::vector<Key> keys;
};

template <>
struct FieldCodec<FloatRange> {
    static void Read(FloatRange& range, const Json& json, const ReadContext& context);
};

template <class T>
struct FieldCodec<Curve<T>> {
    static void Read(Curve<T>& curve, const Json& json, const ReadContext& context);
};
