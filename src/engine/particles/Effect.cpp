/*
 * Runs the clock that derived effects live by and draws the two shapes they share, a sprite quad
 * and a strip. Play resets the clock and calls Restart; LateUpdate then calls Advance once the
 * delay is over. Age is negative during the delay.
 */
#include "engine/particles/Effect.h"

#include "engine/assets/Fields.h"

void Effect::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("sprite", sprite);
    fields.Add("core", core);
    fields.Add("scale", scale);
    fields.Add("alpha", alpha);
    fields.Add("tint", tint);
    fields.Add("delay", delay);
    fields.Add("simulationSpeed", simulationSpeed);
    fields.Add("unscaledTime", unscaledTime);
}

void Effect::Play() {
    mClock = 0;
    mStopped = false;
    Restart();
}

void Effect::LateUpdate() {
    const float step = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed;
    mClock += step;
    // The first step is cut to the part after the delay: with a delay of 0.5 and a clock going
    // from 0.4 to 0.6, Advance gets 0.1 and not 0.2.
    if (step > 0 && Age() > 0) Advance(std::min(step, Age()));
}

Color Effect::ColorAt(float share) const { return tint.At(share) * Colors::White.WithAlpha(alpha.At(share)); }

void Effect::DrawSprite(DrawList& list, const Affine& frame, Color own) const {
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    // Placed so that the pivot falls on the frame's origin; a pivot of 0.5 gives -0.5 to 0.5.
    const Bounds area{-pivot, Vec2(1) - pivot};
    list.Quad(sprite, frame, area, {color * own, additive, grey});
    // Shrinks towards the pivot and takes only the alpha of the colours, so the core stays white
    // but fades along.
    if (core > 0)
        list.Quad(sprite, frame, {area.min * core, area.max * core}, {Colors::White.WithAlpha(color.a * own.a)});
}

void Effect::DrawStrip(DrawList& list, const Affine& frame, std::span<const StripPoint> points) const {
    std::vector<MeshVertex> body, heart;
    std::vector<uint16_t> triangles;
    for (size_t i = 0; i < points.size(); ++i) {
        const StripPoint& point = points[i];
        // The direction at a point runs from the one before to the one after, which smooths the
        // corners; an end point stands in for its missing neighbour.
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec2 across = Normalized({-along.y, along.x}) * point.width;
        for (const float side : {-0.5f, 0.5f}) {
            const Vec2 uv{0.5f, 0.5f + side};
            body.push_back({point.position + across * side, uv, point.color});
            heart.push_back({point.position + across * side * core, uv, Colors::White.WithAlpha(point.color.a)});
        }
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i+1, so the piece between points 0 and 1 is the triangles
        // 0 1 2 and 1 3 2.
        for (const int corner : {0, 1, 2, 1, 3, 2}) triangles.push_back(uint16_t(2 * (i - 1) + corner));
    }
    list.Mesh(sprite, frame, body, triangles, GetPaint());
    if (core > 0) list.Mesh(sprite, frame, heart, triangles, {Colors::White.WithAlpha(color.a)});
}
