// A band along the way that its object has come. The curves run from the head to the tail.
#pragma once

#include "engine/particles/Effect.h"

class Ribbon : public Effect {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // In the object's local units.
    float width = 1;
    // How many seconds of the way it covers.
    float life = 0.2f;

private:
    struct Mark {
        Vec2 position;
        float time;
    };

    void Restart() override { mMarks.clear(); }
    void Advance(float seconds) override;

    // In the world, oldest first.
    std::vector<Mark> mMarks;
};
