// What the popups that carry a message or a reward have in common.
#pragma once

#include <string>

#include "data/GameEnums.h"
#include "framework/ui/ScreenParams.h"

class Image;
class Text;

// Fits `background`, if there is one, to the title. A title of one character or none hides the text's parent.
void SetPopupTitle(Text& text, Ref<Image> background, const std::string& title);

// The currency's icon, then the amount: what a watch-an-ad button promises.
std::string CurrencyLabel(RewardType currency, int amount);

// The action in that place. Anything else there counts as none.
inline Action OptionalAction(const ScreenParams& params, int index) {
    return params.Is<Action>(index) ? params.Get<Action>(index) : Action();
}
