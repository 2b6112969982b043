/*
 * Lays the prizes from the screen parameters into the cells, lets them pop up one by one, and then
 * leaves through one of two buttons. Nothing is charged or drawn here: asking for more closes the
 * popup and presses the wheel screen's own ten-spin button, so the idle check, the payment and the
 * spin all run in CasinoMenu.
 */
#include "screens/menus/wheel/Casino10XSpinPopup.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/wheel/CasinoMenu.h"
#include "screens/menus/wheel/CasinoRewardItem.h"
#include "screens/menus/wheel/CasinoRewards.h"

REGISTER_COMPONENT(Casino10XSpinPopup);

constexpr float CellSeconds = 0.3f;

void Casino10XSpinPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonNo", ButtonNo);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("PriceText", PriceText);
    fields.Add("RewardObject", RewardObject);
    fields.Check(RewardObject.size() == CasinoRewards::TenSpinCount, "RewardObject needs ten cells");
}

void Casino10XSpinPopup::Awake() {
    BindButton(ButtonNo, this, &Casino10XSpinPopup::Pop, MenuSoundIndex::BACK);
    ButtonYes->onClick.Subscribe(this, &Casino10XSpinPopup::Yes);
}

void Casino10XSpinPopup::Init(const ScreenParams& initParams) {
    mParentMenu = initParams.Get<Ref<CasinoMenu>>(0);
    PriceText->SetText(mParentMenu->HardCurrencyPrice->GetText());
    const auto prizes = initParams.Get<std::vector<CasinoRewardConfig>>(1);
    for (size_t i = 0; i < prizes.size(); ++i) {
        CasinoRewardItem& cell = *RewardObject.at(i);
        // Each cell starts when the one before it has finished: the tenth waits 0.3 * 9 = 2.7
        // seconds and is full size after 3.
        const float delay = CellSeconds * float(i);
        cell.SetReward(prizes[i].type, prizes[i].amount());
        // A tween left on the cell would fight the new one over the scale, so it goes before the
        // scale is reset.
        Tween::KillAll(cell.Obj());
        cell.Obj().SetLocalScale(0);
        Tween::Scale(cell.Obj(), 1, CellSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        After(delay, [] { PlayMenuSound(MenuSoundIndex::COIN); });
    }
}

void Casino10XSpinPopup::HandleSafeChoice() { ButtonNo->Press(); }

void Casino10XSpinPopup::Yes() {
    Pop();
    mParentMenu->HardCurrencyButton->Press();
}
