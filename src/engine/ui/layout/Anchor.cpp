/*
 * Reads anchors and margins from JSON fields. Both codecs share ReadCorners, which takes four
 * numbers or a single Vec2, but only an anchor may also be a string, which FindNamed looks up in
 * the table.
 */
#include "engine/ui/layout/Anchor.h"

#include "engine/assets/Fields.h"

namespace {

// Each entry gives the min corner, then the max corner, with y pointing up. Equal corners make a
// point; FillTop runs from (0, 1) to (1, 1), so it has width but no height.
constexpr std::pair<std::string_view, Bounds> NamedAnchors[] = {
    {"TopLeft", {Vec2{0, 1}, Vec2{0, 1}}},
    {"Top", {Vec2{0.5f, 1}, Vec2{0.5f, 1}}},
    {"TopRight", {Vec2{1, 1}, Vec2{1, 1}}},
    {"Left", {Vec2{0, 0.5f}, Vec2{0, 0.5f}}},
    {"Center", {Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}}},
    {"Right", {Vec2{1, 0.5f}, Vec2{1, 0.5f}}},
    {"BottomLeft", {Vec2{0, 0}, Vec2{0, 0}}},
    {"Bottom", {Vec2{0.5f, 0}, Vec2{0.5f, 0}}},
    {"BottomRight", {Vec2{1, 0}, Vec2{1, 0}}},
    {"Fill", {Vec2{0, 0}, Vec2{1, 1}}},
    {"FillTop", {Vec2{0, 1}, Vec2{1, 1}}},
    {"FillBottom", {Vec2{0, 0}, Vec2{1, 0}}},
    {"FillLeft", {Vec2{0, 0}, Vec2{0, 1}}},
    {"FillRight", {Vec2{1, 0}, Vec2{1, 1}}},
    {"FillX", {Vec2{0, 0.5f}, Vec2{1, 0.5f}}},
    {"FillY", {Vec2{0.5f, 0}, Vec2{0.5f, 1}}},
};

// Four numbers, or a Vec2 that stands for both corners.
Bounds ReadCorners(const Json& json, const ReadContext& context) {
    // Any other shape goes to the Vec2 reader, so [0.5, 1] gives min and max both (0.5, 1).
    if (json.IsArray() && json.Items().size() == 4) {
        std::array<float, 4> numbers;
        ReadValue(numbers, json, context);
        return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    Vec2 both;
    ReadValue(both, json, context);
    return {both, both};
}

Bounds FindNamed(const Json& json, const ReadContext& context) {
    for (const auto& [name, corners] : NamedAnchors)
        if (name == json.AsString()) return corners;
    // No return follows, so this function relies on Fail not coming back.
    context.Fail(json.Dump() + " is no anchor");
}

}  // namespace

void FieldCodec<Anchor>::Read(Anchor& value, const Json& json, const ReadContext& context) {
    const Bounds corners = json.IsString() ? FindNamed(json, context) : ReadCorners(json, context);
    value = {corners.min, corners.max};
}

void FieldCodec<Margin>::Read(Margin& value, const Json& json, const ReadContext& context) {
    const Bounds corners = ReadCorners(json, context);
    value = {corners.min, corners.max};
}
