/*
 * Moves the content along one axis by dragging, flinging or code, and brings it back when it goes
 * past an end. BeginDrag sets mGrip and Drag moves the content with the finger, while Animate
 * measures its speed. EndDrag trades the grip for mCoasting, and Animate then carries the content
 * on until it comes to rest. Arrange applies a wanted position, or clamps content that nothing is
 * moving. Travel supplies the limits for all of this.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetProbe.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// The share of a pull beyond the end that the content follows.
constexpr float Give = 0.3f;
// Rates of decay, a second: of a fling, of the distance beyond the end, and of the memory of the finger's speed.
constexpr float Friction = 3;
constexpr float Spring = 14;
constexpr float Smoothing = 25;
// In canvas units a second, and canvas units.
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5f;
constexpr float NotchDistance = 150;

// The share left after this frame. Being exponential, it comes to the same over a second at any
// frame rate: a rate of 3 leaves about 0.05.
float Remaining(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Fields(FieldList& fields) {
    fields.Add("Content", Content);
    fields.Add("vertical", vertical);
}

void ScrollView::Awake() { RectTransform::Of(Obj()); }

void ScrollView::OnDisable() {
    Arranger::OnDisable();
    // Otherwise a drag or fling cut short by hiding the view would go on when it is shown again.
    mGrip.reset();
    mCoasting = false;
}

void ScrollView::Animate() {
    const float delta = Time::UnscaledDelta();
    if (mGrip && delta > 0) {
        // Blends this frame's speed into the remembered one, so that a single uneven frame does
        // not decide the fling. At 16 ms about 0.67 of the old speed stays.
        mVelocity = Lerp((Offset() - std::exchange(mLastOffset, Offset())) / delta, mVelocity, Remaining(Smoothing));
    } else if (mCoasting) {
        const float offset = Offset() + mVelocity * delta;
        // Zero within the travel, else the signed distance past the end. Out there the speed dies
        // at the quicker rate while the spring takes back part of the distance.
        const float beyond = offset - Travel().Clamp(offset);
        mVelocity *= Remaining(beyond == 0 ? Friction : Smoothing);
        SetOffset(offset - beyond * (1 - Remaining(Spring)));
        mCoasting = std::abs(mVelocity) > RestingSpeed || std::abs(beyond) > RestingDistance;
    }
}

void ScrollView::Arrange() {
    const Range travel = Travel();
    // The wish becomes an offset only here, measured against the travel of this layout, and is
    // then spent. A drag or fling is not clamped, as that would cut off its pull beyond the end.
    if (const std::optional<float> wanted = std::exchange(mWantedPosition, {}))
        SetOffset(Lerp(travel.start, travel.end, *wanted));
    else if (!mGrip && !mCoasting)
        SetOffset(travel.Clamp(Offset()));
}

float ScrollView::Position() const {
    if (mWantedPosition) return *mWantedPosition;
    const Range travel = Travel();
    // Content that fits has a single resting place, and dividing by its travel would divide by
    // zero.
    return travel.start == travel.end ? 0 : Clamp01((Offset() - travel.start) / (travel.end - travel.start));
}

void ScrollView::SetPosition(float position) {
    mWantedPosition = Clamp01(position);
    mCoasting = false;
}

void ScrollView::ScrollIntoView(Object& widget) {
    const Bounds view = RectTransform::Of(Obj()).Rect();
    const Bounds box = Obj().ToWorld().Inverse().Enclose(RectTransform::Of(widget).WorldRect());
    // With a view from 0 to 100, a widget at -30 to 20 shifts the content by 30, and one at 90 to
    // 130 by -30.
    const float shift = std::max(0.0f, (view.min - box.min)[Axis()]) - std::max(0.0f, (box.max - view.max)[Axis()]);
    SetOffset(Travel().Clamp(Offset() + shift));
    // A position still waiting would undo this move at the next Arrange.
    mWantedPosition.reset();
    mCoasting = false;
}

void ScrollView::RollAt(Vec2 point, float notches) {
    const Ref<Object> target = WidgetProbe::TargetAt(point);
    const Ref<ScrollView> view = target ? target->GetComponentInParents<ScrollView>() : nullptr;
    if (!view || view->IsDragged()) return;
    // A view at rest may hold leftover speed, which is dropped. On a coasting view the notches add
    // up.
    if (!std::exchange(view->mCoasting, true)) view->mVelocity = 0;
    // A speed that decays at Friction covers about speed / Friction in all, so each notch moves
    // about NotchDistance. To reach the end, content moves up in a vertical view and left in a
    // horizontal one.
    view->mVelocity += notches * NotchDistance * Friction * (view->vertical ? 1 : -1);
}

void ScrollView::BeginDrag(Vec2 point) {
    mLastOffset = Offset();
    // Keeping the distance to the finger stops the content from jumping to it.
    mGrip = Offset() - Obj().PointToLocal(point)[Axis()];
    mVelocity = 0;
}

void ScrollView::Drag(Vec2 point) {
    if (!mGrip) return;
    const float pulled = Obj().PointToLocal(point)[Axis()] + *mGrip;
    // A finger that pulls 100 past the end takes the content 30 past it.
    SetOffset(Lerp(Travel().Clamp(pulled), pulled, Give));
}

void ScrollView::EndDrag() { mCoasting = std::exchange(mGrip, {}).has_value(); }

// Content that is smaller than the view rests where its pivot says.
ScrollView::Range ScrollView::Travel() const {
    const Bounds view = Content->ParentRect();
    const Bounds content = Content->Rect();
    // The offsets at which the lower and the upper edges meet. For a view from 0 to 100 and
    // content from -150 to 150 they are 150 and -50; they come in rising order only if the content
    // is no larger than the view.
    const float minFlush = (view.min - content.min)[Axis()];
    const float maxFlush = (view.max - content.max)[Axis()];
    if (maxFlush >= minFlush) {
        const float rest = Lerp(minFlush, maxFlush, Content->Pivot()[Axis()]);
        return {rest, rest};
    }
    return vertical ? Range{maxFlush, minFlush} : Range{minFlush, maxFlush};
}

float ScrollView::Offset() const { return Content->Obj().LocalPosition()[Axis()]; }

void ScrollView::SetOffset(float offset) {
    Vec2 position = Content->Obj().LocalPosition();
    position[Axis()] = offset;
    Content->Obj().SetLocalPosition(position);
}
