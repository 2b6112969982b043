/*
 * Shows one of three offers: the free button while free chests remain, and after that the ad
 * button for Common or the buy row for the other rarities. UpdateUI makes that choice and starts
 * the countdown when a Common card has run out. The countdown calls UpdateUI again when the time
 * is up. OnDisable stops it, so OnEnable goes through UpdateUI to start it anew.
 */
#include "screens/menus/shop/GachaChestItem.h"

#include <fmt/format.h>

#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(GachaChestItem);

namespace {

constexpr int BulkCount = 10;

float SecondsToNextChest() {
    return float(Utility::ToSeconds(GameData::I().NextChestTime()) - Utility::GetCurrentTimeSecond());
}

}  // namespace

void GachaChestItem::Fields(FieldList& fields) {
    fields.Add("ChestRarity", ChestRarity);
    // Awake indexes ChestPrices by rarity, so a value of 4 or more has to be caught here.
    fields.Check(size_t(ChestRarity) < ChestPrices.size(), "Unknow rarity");
    fields.Add("FreeButton", FreeButton);
    fields.Add("AdsButton", AdsButton);
    fields.Add("FreeRemainText", FreeRemainText);
    fields.Add("PriceText_1x", PriceText_1x);
    fields.Add("PriceText_10x", PriceText_10x);
    fields.Add("BuyObject", BuyObject);
}

void GachaChestItem::Awake() {
    PriceText_1x->SetNumber(ChestPrices[size_t(ChestRarity)]);
    // For the rarity with index 2, this shows 20 * 10 = 200.
    PriceText_10x->SetNumber(ChestPrices[size_t(ChestRarity)] * BulkCount);
    FreeButton->onClick.Subscribe(this, &GachaChestItem::OpenFreeChest);
    AdsButton->onClick.Subscribe(this, [] { Log::Info("TODO"); });
}

void GachaChestItem::OnEnable() {
    if (IsCommon())
        AdsManager::EventOnRewardAdsChanged.Subscribe(
            this, [this](bool) { SetInteractable(*AdsButton, AdsManager::I().IsRewardAvailable("")); });
    UpdateUI();
}

void GachaChestItem::OnDisable() {
    AdsManager::EventOnRewardAdsChanged.Unsubscribe(this);
    mFreeCountdownThread.Stop();
}

void GachaChestItem::UpdateUI() {
    const int freeChests = GameData::I().GetFreeChestAmount(ChestRarity);
    const bool hasNone = freeChests <= 0;
    FreeRemainText->SetText(fmt::format("x{} remain", freeChests));
    FreeButton->SetActive(!hasNone);
    AdsButton->SetActive(hasNone && IsCommon());
    BuyObject->SetActive(hasNone && !IsCommon());
    // The handle keeps a second countdown from starting beside the first. The time test matters
    // when the routine itself calls UpdateUI at its end: no time is left then, so it does not
    // start another.
    if (hasNone && IsCommon() && !mFreeCountdownThread && SecondsToNextChest() > 0)
        mFreeCountdownThread = StartRoutine(CRFreeCountdown());
}

void GachaChestItem::OpenFreeChest() {
    GameData::I().UseFreeChest(ChestRarity);
    UpdateUI();
}

Routine GachaChestItem::CRFreeCountdown() {
    while (SecondsToNextChest() > 0) {
        FreeRemainText->SetText("Next free " + Utility::TimeFormat(SecondsToNextChest()));
        // Gives way between updates; without it the loop would hold up the program until the chest
        // is due.
        co_await Seconds(0);
    }
    UpdateUI();
}
