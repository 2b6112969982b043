// Asks the interface what a player would see and reach. Points are in canvas units.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

class Text;

namespace WidgetProbe {

// The object that a touch there would go to, or that would stop it; empty when it would hit nothing.
Ref<Object> TargetAt(Vec2 point);
// The middle of what shows of a widget, or failing that of its rectangle.
Vec2 TouchPoint(Object& widget);
// Whether a touch at its `TouchPoint` goes to the widget, to a part of it, or to the control it is a part of.
bool IsReachable(Object& widget);
// Scrolls every view above the widget to it.
void ScrollIntoView(Object& widget);

// The active widgets of that name, topmost first. "A/B" is a B anywhere below an A.
std::vector<Ref<Object>> FindAll(std::string_view path);
// The reachable objects that answer touches, without the buttons that are not interactable. Bottom to top.
std::vector<Ref<Object>> Pressables();
// The texts that are on the screen, not empty and not faded out, though they may be covered. Bottom to top.
std::vector<Ref<Text>> VisibleTexts();

}  // namespace WidgetProbe
