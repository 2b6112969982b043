// A jagged line from its object to a point, thrown anew several times a second: lightning, or a crackle on an aura.
#pragma once

#include "engine/particles/Effect.h"

class Bolt : public Effect {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // Lengths are in the object's local units.
    Vec2 to{10, 0};
    float width = 1;
    // How far a corner may stray from the straight line.
    float jag = 2;
    int segments = 8;
    // Each throw is turned about the object by this much.
    FloatRange rotation;
    // Throws a second, and the chance that one shows.
    float rate = 20;
    float chance = 1;
    // The seconds that the curves span, after which it is gone; with 0 it stays.
    float life = 0;

private:
    void Restart() override;
    void Advance(float seconds) override;

    std::vector<Vec2> mCorners;
    float mNextThrow = 0;
};
