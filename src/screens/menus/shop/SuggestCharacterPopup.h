// After a defeat, a few locked fighters on shop cards, so that the player can unlock one there and then.
// Pushed with one `const ConfigFighterRecord*` for each.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class ShopCharacterItem;

class SuggestCharacterPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    std::vector<Ref<ShopCharacterItem>> PromoItem;
    Ref<Button> BackButton;
};
