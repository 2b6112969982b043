/*
 * Follows each finger from touching down to lifting and tells the handlers or scroll view
 * concerned. RouteFrame first ends presses whose target is gone, then passes each touch to Begin,
 * Move or End according to its phase. The list of presses is the shared state: Begin adds a press
 * with its target and handlers, Move may hand it to a scroll view, and End lets it go before it is
 * erased.
 */
#include "engine/ui/touch/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float DefaultDragThreshold = 12;

template <class T>
std::vector<Ref<T>> LiveOn(const Object& object) {
    // The result is a separate list, so handlers can be told from it even if they change the
    // object's components.
    std::vector<Ref<T>> found;
    for (const auto& component : object.Components())
        if (const Ref<T> match = Ref<Component>(*component).As<T>(); match && match->IsLive()) found.push_back(match);
    return found;
}

bool AnswersTouches(const Object& object) {
    return !LiveOn<PointerHandler>(object).empty() || !LiveOn<ScrollView>(object).empty();
}

bool StopsTouches(const Object& object) {
    return AnswersTouches(object) ||
           std::ranges::any_of(LiveOn<Graphic>(object), [](const Ref<Graphic>& own) { return own->raycastTarget; });
}

void Tell(const std::vector<Ref<PointerHandler>>& handlers, const std::function<void(PointerHandler&)>& notice) {
    // Tested just before each call, because an earlier handler may have destroyed this one.
    for (const Ref<PointerHandler>& handler : handlers)
        if (handler) World::Guard(handler->Obj(), [&] { notice(*handler); });
}

}  // namespace

float& TouchRouter::DragThreshold() {
    static RunLocal<float> threshold{DefaultDragThreshold};
    return *threshold;
}

// A touch that a mere picture stops still belongs to the control that the picture is a part of.
Ref<Object> TouchRouter::TargetAt(Vec2 point) {
    // The last match wins, so this counts on Walk visiting the widgets from back to front.
    Ref<Object> top;
    World::Use<CanvasSystem>().Walk([&](const ShownWidget& widget) {
        if (!widget.touchable || !widget.clip.Contains(point)) return;
        const Ref<RectTransform> rect = widget.object.GetComponent<RectTransform>();
        if (rect && rect->Contains(point) && StopsTouches(widget.object)) top = widget.object;
    });
    for (Ref<Object> owner = top; owner; owner = owner->Parent())
        if (AnswersTouches(*owner)) return owner;
    // With no control above it, the picture itself is the target and still keeps the touch from
    // what lies behind.
    return top;
}

void TouchRouter::RouteFrame() {
    std::erase_if(mPresses, [](Press& press) {
        const bool gone = !press.target || !press.target->IsActiveInHierarchy();
        // A target that is gone or inactive gets no click, but its remaining handlers are still
        // told that the press is over.
        if (gone) End(press, false);
        return gone;
    });
    const Affine toCanvas = Canvas::WorldToPixels().Inverse();
    for (const Touch& touch : Input::Touches()) {
        const Pointer pointer{touch.finger, toCanvas.Point(touch.position)};
        if (touch.phase == TouchPhase::Began) {
            Begin(pointer);
            continue;
        }
        const auto press = std::ranges::find(mPresses, touch.finger, [](const Press& p) { return p.pointer.finger; });
        // A finger that Begin turned away has no press, so the rest of its touch is ignored.
        if (press == mPresses.end()) continue;
        press->pointer = pointer;
        if (touch.phase == TouchPhase::Moved) {
            Move(*press);
        } else {
            // Any phase besides Began and Moved ends the press, but only Ended can lead to a
            // click.
            End(*press, touch.phase == TouchPhase::Ended);
            mPresses.erase(press);
        }
    }
}

void TouchRouter::Begin(const Pointer& pointer) {
    const Ref<Object> target = TargetAt(pointer.position);
    if (!target) return;
    std::vector<Ref<PointerHandler>> handlers = LiveOn<PointerHandler>(*target);
    // A second finger on a pressed target is dropped unless one of the handlers takes many. A
    // target without handlers thus takes one finger.
    if (std::ranges::count(mPresses, target, &Press::target) > 0 &&
        std::ranges::none_of(handlers, [](const auto& handler) { return handler->TakesManyFingers(); }))
        return;
    if (const Ref<ScrollView> view = target->GetComponentInParents<ScrollView>()) view->StopMoving();
    mPresses.push_back({pointer, pointer.position, target, handlers});
    Tell(handlers, [&](PointerHandler& handler) { handler.OnPointerDown(pointer); });
}

void TouchRouter::Move(Press& press) {
    // Once found, the scroller is kept for later moves and not chosen again.
    if (!press.scroller && (press.scroller = ScrollerFor(press))) {
        // The handlers get their OnPointerUp here and are cleared, so neither the Tell below nor a
        // click reaches them afterwards.
        Release(press);
        press.target = press.scroller->Obj();
        press.scroller->BeginDrag(press.start);
    }
    if (press.scroller) press.scroller->Drag(press.pointer.position);
    Tell(press.handlers, [&](PointerHandler& handler) { handler.OnPointerMove(press.pointer); });
}

void TouchRouter::End(Press& press, bool lifted) {
    if (press.scroller) press.scroller->EndDrag();
    // Copied because Release empties the list, and the click has to come after OnPointerUp.
    const std::vector<Ref<PointerHandler>> handlers = press.handlers;
    // Decided before any handler runs, since OnPointerUp may change what lies under the finger.
    const bool clicked = lifted && TargetAt(press.pointer.position) == press.target;
    Release(press);
    if (clicked) Tell(handlers, &PointerHandler::OnPointerClick);
}

void TouchRouter::Release(Press& press) {
    // The list is emptied before the handlers are told, so none hears of the same release twice.
    Tell(std::exchange(press.handlers, {}), [&](PointerHandler& handler) { handler.OnPointerUp(press.pointer); });
}

// The nearest free view along whose axis the finger has moved far enough.
Ref<ScrollView> TouchRouter::ScrollerFor(const Press& press) {
    if (std::ranges::any_of(press.handlers, [](const auto& handler) { return handler && handler->KeepsDrags(); }))
        return {};
    // The factor takes the distance out of canvas units before it meets the threshold: 8 units at
    // a factor of 2 count as 16, which is over 12.
    const Vec2 moved = glm::abs(press.pointer.position - press.start) * Canvas::ScaleFactor();
    // Each view looks only at its own axis, so a sideways drag passes over a vertical view and can
    // reach a horizontal one further up.
    for (Ref<Object> above = press.target; above; above = above->Parent())
        for (const Ref<ScrollView>& view : LiveOn<ScrollView>(*above))
            if (moved[view->Axis()] > DragThreshold() && !view->IsDragged()) return view;
    return {};
}
