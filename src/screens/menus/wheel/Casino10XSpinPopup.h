// Shows the prizes of a ten-spin one after another and offers another. It is pushed with {the wheel's screen, the
// ten prizes}, which have been granted already.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class CasinoMenu;
class CasinoRewardItem;
class Text;

class Casino10XSpinPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    Ref<Button> ButtonNo, ButtonYes;
    Ref<Text> PriceText;
    std::vector<Ref<CasinoRewardItem>> RewardObject;

private:
    void Yes();

    Ref<CasinoMenu> mParentMenu;
};
