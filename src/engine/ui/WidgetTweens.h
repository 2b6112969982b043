// The tweens of widgets. The first two have the rectangle's object as their target, the others the component.
#pragma once

#include "engine/tween/Tween.h"

class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;

namespace WidgetTween {

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
Tween Resize(RectTransform& rect, Vec2 to, float seconds);
Tween Fill(Image& image, float to, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Slide(Slider& slider, float to, float seconds);
// Shows whole numbers, in plain decimal.
Tween Count(Text& text, int from, int to, float seconds);

}  // namespace WidgetTween
