/*
 * Records the object's world position as it moves and draws a strip through the marks that are
 * still young enough. Marks stay in order of time, oldest first.
 */
#include "engine/particles/Ribbon.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Ribbon);

void Ribbon::Fields(FieldList& fields) {
    Effect::Fields(fields);
    fields.Add("width", width);
    fields.Add("life", life);
    fields.Check(life > 0, "a ribbon's life must be above 0");
}

void Ribbon::Advance(float) {
    std::erase_if(mMarks, [this](const Mark& mark) { return Age() - mark.time > life; });
    const Vec2 position = Obj().Position();
    // A resting object adds no marks, so the band runs out from its tail, as it does after Stop.
    if (!IsStopped() && (mMarks.empty() || mMarks.back().position != position)) mMarks.push_back({position, Age()});
}

void Ribbon::Draw(DrawList& list) const {
    const float worldWidth = width * ThicknessOf(Obj().ToWorld());
    std::vector<StripPoint> points;
    for (const Mark& mark : mMarks) {
        const float share = (Age() - mark.time) / life;
        points.push_back({mark.position, worldWidth * scale.At(share), ColorAt(share)});
    }
    // The marks are in the world already, hence the empty frame and a width scaled by hand.
    DrawStrip(list, {}, points);
}
