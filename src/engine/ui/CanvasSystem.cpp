/*
 * Finds what is on show and draws it. Walk goes through the canvases in order and down each tree,
 * carrying the clip, the alpha and the touchable flag that masks and groups have left so far. Draw
 * turns these into the draw list's state before it calls each widget's drawables. Layout must have
 * run before, as the clips come from the arranged rectangles.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/draw/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Arranger.h"

namespace {

// Much quicker than a cast, and this runs for every component of every widget.
template <class T>
bool IsLiveOfType(const Component& component) {
    // Compares the addresses of the type records, so a class derived from T does not match.
    return &component.Type() == &ComponentTypeOf<T> && component.IsLive();
}

// The widget is taken by value: what a mask or group changes here reaches the children but not the
// siblings. A group of 0.5 inside another of 0.5 leaves an alpha of 0.25.
void WalkTree(ShownWidget widget, const std::function<void(const ShownWidget&)>& visit) {
    Object& object = widget.object;
    for (const auto& component : object.Components()) {
        if (IsLiveOfType<Mask>(*component)) {
            widget.clip = widget.clip.Intersection(object.GetComponent<RectTransform>()->WorldRect());
        } else if (IsLiveOfType<CanvasGroup>(*component)) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            widget.alpha *= group.alpha;
            widget.touchable &= group.blocksRaycasts;
        }
    }
    // Visited after all its components were read, so a mask or group also covers its own object,
    // and before the children, so they are drawn on top.
    visit(widget);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Object& child = object.Child(i); child.IsActiveSelf())
            WalkTree({child, widget.clip, widget.alpha, widget.touchable}, visit);
}

}  // namespace

void CanvasSystem::Add(Canvas& canvas) { mCanvases.emplace_back(canvas); }

void CanvasSystem::Remove(const Canvas& canvas) { std::erase(mCanvases, &canvas); }

void CanvasSystem::HandleInput() { mRouter.RouteFrame(); }

void CanvasSystem::Layout() {
    // The roots come first, so that arranging starts from the window's present size.
    for (const Ref<Canvas>& canvas : mCanvases) RectTransform::Of(canvas->Obj()).SetSize(Canvas::Size());
    Arranger::ArrangeAll();
}

void CanvasSystem::Draw(DrawList& list) const {
    const DrawList::Scope scope(list);
    list.state.view = Canvas::WorldToPixels();
    Walk([&list](const ShownWidget& widget) {
        if (widget.alpha <= 0 || widget.clip.IsEmpty()) return;
        const Bounds pixels = list.state.view.Enclose(widget.clip);
        // Whole pixels: two masks that share an edge round it to the same place.
        list.state.clip = {glm::round(pixels.min), glm::round(pixels.max)};
        list.state.tint = Colors::White.WithAlpha(widget.alpha);
        for (const auto& component : widget.object.Components())
            if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()); drawable && drawable->IsLive())
                World::Guard(widget.object, [&] { drawable->Draw(list); });
    });
}

void CanvasSystem::Walk(const std::function<void(const ShownWidget&)>& visit) const {
    std::vector<Ref<Canvas>> canvases = mCanvases;
    // Sorts a copy; canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    for (const Ref<Canvas>& canvas : canvases)
        WalkTree({canvas->Obj(), Bounds::Around({}, Canvas::Size()), 1, true}, visit);
}
