/*
 * Builds tweens for widgets from a getter, a setter and a target value. Rectangles are driven
 * through member functions and plain numbers through a reference to the field. Sliders and texts
 * go through their own setters, so that whatever depends on the value follows at each step.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

Tween OfRect(Ref<RectTransform> rect, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 to,
             float seconds) {
    return Tween::Property(
        rect->Obj(), [=] { return ((*rect).*get)(); }, [=](Vec2 value) { ((*rect).*set)(value); }, to, seconds);
}

// The tween holds a reference to `number`, which therefore has to live as long as the tween can
// run. The callers pass a field of `owner` itself.
Tween OfNumber(Component& owner, float& number, float to, float seconds) {
    return Tween::Property(
        owner, [&number] { return number; }, [&number](float value) { number = value; }, to, seconds);
}

}  // namespace

Tween WidgetTween::AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    return OfRect(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween WidgetTween::Resize(RectTransform& rect, Vec2 to, float seconds) {
    // SetSize takes the true size, so `to` means the same for stretched anchors as for others.
    return OfRect(rect, &RectTransform::Size, &RectTransform::SetSize, to, seconds);
}

Tween WidgetTween::Fill(Image& image, float to, float seconds) {
    return OfNumber(image, image.fillAmount, to, seconds);
}

Tween WidgetTween::Fade(CanvasGroup& group, float to, float seconds) {
    return OfNumber(group, group.alpha, to, seconds);
}

Tween WidgetTween::Slide(Slider& slider, float to, float seconds) {
    const auto get = [&slider] { return slider.Value(); };
    // SetValue clamps and raises onValueChanged, so listeners hear of each step that changes the
    // value.
    const auto set = [&slider](float value) { slider.SetValue(value); };
    return Tween::Property(slider, get, set, to, seconds);
}

// Counted in doubles: a float cannot hold a large amount exactly.
Tween WidgetTween::Count(Text& text, int from, int to, float seconds) {
    return Tween::Value(text, 0, 1, seconds, [&text, from, to](float progress) {
        // From 0 to 200, a progress of 0.25 shows 50. Widening `to` first also keeps the
        // difference of two far-apart ints from overflowing. Frames that round to the number
        // already shown cost no new layout, as SetText ignores an equal text.
        text.SetNumber(RoundToInt(from + (double(to) - from) * progress));
    });
}
