/*
 * Answers questions about the interface by walking the shown widgets and by asking the touch
 * router what a point would hit. Being reachable is decided by a trial touch: a point is picked on
 * the visible part of a widget, and the object that the router names is compared with it.
 * Something that lies on top at that point therefore makes a widget unreachable.
 */
#include "engine/ui/WidgetProbe.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

void Walk(const std::function<void(const ShownWidget&)>& visit) { World::Use<CanvasSystem>().Walk(visit); }

Bounds WorldRect(const Object& widget) {
    // An object without a rectangle borrows the nearest one above, and with none at all it counts
    // as a point.
    const Ref<RectTransform> rect = widget.GetComponentInParents<RectTransform>();
    return rect ? widget.ToWorld().Enclose(rect->Rect()) : Bounds::Around(widget.Position(), {});
}

bool Matches(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Names are matched from the last one back. For "Shop/Buy" the object must be Buy, and then
    // every ancestor is tried as Shop, so other levels may lie between. Without a slash, npos + 1
    // wraps to 0 and the whole path is compared.
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent())
        if (Matches(*above, path.substr(0, slash))) return true;
    return false;
}

}  // namespace

Ref<Object> WidgetProbe::TargetAt(Vec2 point) { return TouchRouter::TargetAt(point); }

Vec2 WidgetProbe::TouchPoint(Object& widget) {
    Bounds shown = WorldRect(widget);
    Walk([&](const ShownWidget& other) {
        if (&other.object == &widget && !shown.Intersection(other.clip).IsEmpty())
            shown = shown.Intersection(other.clip);
    });
    return shown.Center();
}

bool WidgetProbe::IsReachable(Object& widget) {
    const Ref<Object> target = TargetAt(TouchPoint(widget));
    if (!target || !widget.IsActiveInHierarchy()) return false;
    // A touch on a button's label goes to the button, so the nearest control above counts as well.
    const Ref<PointerHandler> control = widget.GetComponentInParents<PointerHandler>();
    return target->IsWithin(widget) || (control && target == &control->Obj());
}

void WidgetProbe::ScrollIntoView(Object& widget) {
    // From the innermost view outwards, so that each outer view measures the widget where the
    // inner ones have left it.
    for (Ref<Object> above = widget.Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>()) view->ScrollIntoView(widget);
}

std::vector<Ref<Object>> WidgetProbe::FindAll(std::string_view path) {
    std::vector<Ref<Object>> found;
    Walk([&](const ShownWidget& widget) {
        if (Matches(widget.object, path)) found.emplace_back(widget.object);
    });
    // The walk runs from bottom to top.
    std::ranges::reverse(found);
    return found;
}

std::vector<Ref<Object>> WidgetProbe::Pressables() {
    std::vector<Ref<Object>> found;
    Walk([&found](const ShownWidget& widget) {
        const Ref<Button> button = widget.object.GetComponent<Button>();
        if (!widget.object.GetComponent<PointerHandler>() || (button && !button->interactable)) return;
        const Bounds shown = WorldRect(widget.object).Intersection(widget.clip);
        // Only the centre is tried, so an object covered there is left out even if its edges are
        // free. The target must be the object itself, not a part of it.
        if (!shown.IsEmpty() && TargetAt(shown.Center()) == &widget.object) found.emplace_back(widget.object);
    });
    return found;
}

std::vector<Ref<Text>> WidgetProbe::VisibleTexts() {
    std::vector<Ref<Text>> found;
    Walk([&found](const ShownWidget& widget) {
        const Ref<Text> text = widget.object.GetComponent<Text>();
        if (!text || !text->IsLive() || text->GetText().empty() || widget.alpha * text->color.a <= 0) return;
        const Bounds shown = text->Rect().WorldRect().Intersection(widget.clip);
        // A width or height of zero passes, since a text whose rectangle has no width is still
        // drawn from that point.
        if (shown.min.x <= shown.max.x && shown.min.y <= shown.max.y) found.push_back(text);
    });
    return found;
}
