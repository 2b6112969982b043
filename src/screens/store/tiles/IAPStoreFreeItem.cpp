/*
 * Compares the next free time kept in GameData with the current time to switch the tile between a
 * claim button and a countdown. The state is worked out anew on each repaint and nothing is stored
 * in the tile, so several tiles of one currency agree.
 */
#include "screens/store/tiles/IAPStoreFreeItem.h"

#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/store/tiles/TileTexts.h"

REGISTER_COMPONENT(IAPStoreFreeItem);

void IAPStoreFreeItem::Fields(FieldList& fields) {
    fields.Add("FreeRewardType", FreeRewardType);
    // FreeRewardType has to be read before this check. Amount and OnClaim treat whatever is not
    // gold as diamonds, so another type would be paid as 5 of itself.
    fields.Check(IsGold() || FreeRewardType == RewardType::DIAMOND, "only gold and diamonds are given for free");
    fields.Add("PackButton", PackButton);
    fields.Add("ButtonText", ButtonText);
    fields.Add("RewardAmount", RewardAmount);
    fields.Add("ClockImage", ClockImage);
}

void IAPStoreFreeItem::Awake() {
    BindButton(PackButton, this, &IAPStoreFreeItem::OnClaim);
    RewardAmount->SetText(TileTexts::Amount(Amount(), FreeRewardType));
}

void IAPStoreFreeItem::UpdateUI() {
    const DateTime next = IsGold() ? GameData::I().NextFreeZenieTime() : GameData::I().NextFreeDiamondTime();
    const double secondsLeft = Utility::ToSeconds(next) - Utility::GetCurrentTimeSecond();
    const bool available = secondsLeft <= 0;
    SetInteractable(*PackButton, available);
    ButtonText->SetText(available ? "CLAIM" : Utility::TimeFormat(float(secondsLeft)));
    ClockImage->SetActive(!available);
}

void IAPStoreFreeItem::OnClaim() {
    GameData& player = GameData::I();
    // Multiplied once, so that the sum credited and the sum in the popup are the same.
    const int amount = Amount() * GameIAP::I().OfferMultiplier();
    player.AddCurrency(FreeRewardType, amount, "shop_free");
    CanvasManager::Push(GlobalInfo::UIPopupReward, {FreeRewardType, amount});
    if (IsGold())
        player.UseFreeZenie();
    else
        player.UseFreeDiamond();
    UpdateUI();
}
