// What the popups that carry a message have in common.
#pragma once

#include <string>

#include "framework/ui/ScreenParams.h"

class Image;
class Text;

// Fits `background`, if there is one, to the title. A title of one character or none hides the text's parent.
void SetPopupTitle(Text& text, Ref<Image> background, const std::string& title);

// The action in that place. Anything else there counts as none.
inline Action OptionalAction(const ScreenParams& params, int index) {
    return params.Is<Action>(index) ? params.Get<Action>(index) : Action();
}
