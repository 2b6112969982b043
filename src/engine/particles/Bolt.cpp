/*
 * Throws a random jagged line at intervals and draws the latest one as a strip. Advance replaces
 * the corners, and Draw only reads them, so a bolt keeps its shape between throws. The curves run
 * over the age of the whole effect, not of a single throw.
 */
#include "engine/particles/Bolt.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Bolt);

void Bolt::Fields(FieldList& fields) {
    Effect::Fields(fields);
    fields.Add("to", to);
    fields.Add("width", width);
    fields.Add("jag", jag);
    fields.Add("segments", segments);
    fields.Add("rotation", rotation);
    fields.Add("rate", rate);
    fields.Check(segments > 0 && rate > 0, "a bolt needs segments and a rate");
    fields.Add("chance", chance);
    fields.Add("life", life);
}

void Bolt::Restart() {
    mCorners.clear();
    mNextThrow = 0;
}

void Bolt::Advance(float) {
    if (Age() < mNextThrow) return;
    // At a rate of 20 the next throw is due 0.05 seconds from now; a long frame still makes one
    // throw.
    mNextThrow = Age() + 1 / rate;
    mCorners.clear();
    RandomSource& random = Random::Cosmetic();
    // The old corners are already gone here, so a throw that fails its chance leaves a gap.
    if (IsStopped() || random.Value() >= chance) return;

    const Vec2 way = Rotated(to, rotation.Draw());
    const Vec2 across = Normalized({-way.y, way.x});
    for (int i = 0; i <= segments; ++i) {
        // The two ends never stray, so 8 segments give 9 corners of which 7 are jagged.
        const float stray = i == 0 || i == segments ? 0 : random.Range(-jag, jag);
        mCorners.push_back(way * (float(i) / float(segments)) + across * stray);
    }
}

void Bolt::Draw(DrawList& list) const {
    const float share = life > 0 ? Age() / life : 0;
    if (share >= 1 || mCorners.empty()) return;
    std::vector<StripPoint> points;
    for (const Vec2& corner : mCorners) points.push_back({corner, width * scale.At(share), ColorAt(share)});
    // Pointed at both ends.
    points.front().width = points.back().width = 0;
    DrawStrip(list, Obj().ToWorld(), points);
}
