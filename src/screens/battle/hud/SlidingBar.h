// A bar that shows its fill by sliding sideways inside a mask. A ghost behind it follows a loss after a pause, so
// that the player sees how much a combo took.
#pragma once

#include "framework/ui/BaseUIComp.h"

class RectTransform;

class SlidingBar : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // Shares run from 0 (empty) to 1 (full). This one puts the bar and its ghost there at once.
    void Place(float share);
    // A later move replaces this one, whose `onArrived` then never runs.
    void MoveTo(float share, Action onArrived = {});

    Ref<RectTransform> Bar, Ghost;
    // In canvas units a second.
    float speed = 400;
    float ghostSpeed = 200;

private:
    float PositionOf(float share) const;
    void BringGhost(float share);

    // Where the ghost stands, or is bound for.
    float mGhostShare = 1;
};
