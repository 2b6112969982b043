// The measures that place a widget in its parent, and their short forms in templates.
#pragma once

#include "engine/base/Math.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

// A point or a box, as fractions of a rectangle from its bottom left. As a field it is [x, y],
// [left, bottom, right, top], or a name: Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft,
// BottomRight; Fill; FillTop, FillBottom, FillLeft, FillRight (along that edge); FillX, FillY (through the middle).
struct Anchor {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {{0, 0}, {1, 1}}; }
};

// As a field it is one number, [horizontal, vertical] or [left, bottom, right, top].
struct Margin {
    Vec2 min, max;

    Bounds Inset(const Bounds& box) const { return {box.min + min, box.max - max}; }
    Vec2 Total() const { return min + max; }
};

// The box of that size which lies in `area` as `align` says.
inline Bounds Aligned(Vec2 size, const Bounds& area, Anchor align) {
    const Vec2 corner = area.min + (area.Size() - size) * align.min;
    return {corner, corner + size};
}

template <>
struct FieldCodec<Anchor> {
    static void Read(Anchor& value, const Json& json, const ReadContext& context);
};

template <>
struct FieldCodec<Margin> {
    static void Read(Margin& value, const Json& json, const ReadContext& context);
};
