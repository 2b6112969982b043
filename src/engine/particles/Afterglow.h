// Lets the look of a thing outlast it: when an object above is destroyed, this one steps out of it,
// stops emitting, fades and only then goes.
#pragma once

#include "engine/scene/Component.h"

class Afterglow : public Component {
public:
    void Fields(FieldList& fields) override;
    void LateUpdate() override;

    float seconds = 0.25f;
    // The factors that its scale reaches meanwhile.
    Vec2 shrink{1, 1};

private:
    bool IsLosingItsParent() const;

    bool mFading = false;
};
