/*
 * Paints the road by stamping discs along a curve through the stops, layer upon layer. Draw picks
 * the segments and sizes, Stamp spaces the discs, and PointOn turns a segment and a fraction into
 * a place.
 */
#include "screens/menus/story/StoryRoad.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(StoryRoad);

namespace {

// The band looks solid only while neighbouring discs overlap, so stops much further apart need a
// higher count.
constexpr int BrushMarksPerSegment = 24;
constexpr int DotsPerSegment = 7;
constexpr float EdgeWidth = 5;
constexpr float DotSize = 11;
constexpr float DotRim = 2;
constexpr Color UnlitColor = Color::Hex(0x1e202c);

}  // namespace

void StoryRoad::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("stops", stops);
    fields.Add("sprite", sprite);
    fields.Add("edgeColor", edgeColor);
    fields.Add("width", width);
}

void StoryRoad::Draw(DrawList& list) const {
    const int segments = int(stops.size()) - 1;
    const int lit = std::min(litSegments, segments);
    // Later layers cover earlier ones: the wider edge lies under the road, and a dark disc of 15
    // under the white one of 11 leaves a rim of 2.
    Stamp(list, 0, segments, BrushMarksPerSegment, width + 2 * EdgeWidth, edgeColor);
    Stamp(list, 0, segments, BrushMarksPerSegment, width, color);
    Stamp(list, lit, segments, DotsPerSegment, DotSize, UnlitColor);
    Stamp(list, 0, lit, DotsPerSegment, DotSize + 2 * DotRim, UnlitColor);
    Stamp(list, 0, lit, DotsPerSegment, DotSize, Colors::White);
}

// A Catmull-Rom spline.
Vec2 StoryRoad::PointOn(int segment, float along) const {
    // Past either end the end stop is repeated, so the outer segments need no special case.
    const auto stop = [this](int index) { return stops[std::clamp(index, 0, int(stops.size()) - 1)]; };
    const Vec2 from = stop(segment), to = stop(segment + 1), span = to - from;
    const Vec2 leaving = (to - stop(segment - 1)) / 2.0f, arriving = (stop(segment + 2) - from) / 2.0f;
    const float rest = 1 - along;
    // The last term vanishes at 0 and 1, so the curve meets both stops exactly.
    return from + span * along + ((leaving - span) * rest - (arriving - span) * along) * along * rest;
}

void StoryRoad::Stamp(DrawList& list, int first, int end, int count, float size, Color ink) const {
    const Affine toWorld = Obj().ToWorld();
    // The clip is brought into the road's own space once, so that each disc can be tested there
    // untransformed.
    const Bounds inView = (list.state.view * toWorld).Inverse().Enclose(list.state.clip);
    for (int segment = first; segment < end; ++segment)
        for (int i = 0; i < count; ++i) {
            // The half step puts 7 dots at 1/14, 3/14 and so on to 13/14, so none falls on a stop,
            // where two segments would double it.
            const Bounds mark = Bounds::Around(PointOn(segment, (float(i) + 0.5f) / float(count)), Vec2(size));
            if (!mark.Intersection(inView).IsEmpty()) list.Quad(sprite, toWorld, mark, {ink});
        }
}
