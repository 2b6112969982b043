/*
 * Turns a share into a sideways offset, and lets the ghost set out only once the bar has arrived.
 * Both parts move through helpers that first kill the part's running tweens, so the newest order
 * wins.
 */
#include "screens/battle/hud/SlidingBar.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(SlidingBar);

namespace {

constexpr float GhostDelaySeconds = 0.8f;

void Put(RectTransform& part, float x) {
    Tween::KillAll(part.Obj());
    part.Obj().SetLocalPosition({x, part.Obj().LocalPosition().y});
}

Tween Slide(RectTransform& part, float x, float speed) {
    Tween::KillAll(part.Obj());
    return Tween::LocalMoveX(part.Obj(), x, speed).SetSpeedBased().SetEase(Ease::Linear);
}

}  // namespace

void SlidingBar::Fields(FieldList& fields) {
    fields.Add("Bar", Bar);
    fields.Add("Ghost", Ghost);
    fields.Add("speed", speed);
    fields.Add("ghostSpeed", ghostSpeed);
}

void SlidingBar::Place(float share) {
    Put(*Bar, PositionOf(share));
    Put(*Ghost, PositionOf(share));
    mGhostShare = share;
}

void SlidingBar::MoveTo(float share, Action onArrived) {
    Slide(*Bar, PositionOf(share), speed).OnComplete([this, share, onArrived = std::move(onArrived)] {
        BringGhost(share);
        if (onArrived) onArrived();
    });
}

// A full bar sits at 0 and an empty one a whole width to the left: with a width of 300, a share of
// 0.25 gives -225.
float SlidingBar::PositionOf(float share) const { return Bar->Width() * (share - 1); }

void SlidingBar::BringGhost(float share) {
    // A gain has no loss to show, so the ghost jumps there without the pause.
    if (share > mGhostShare)
        Put(*Ghost, PositionOf(share));
    else
        Slide(*Ghost, PositionOf(share), ghostSpeed).SetDelay(GhostDelaySeconds);
    mGhostShare = share;
}
