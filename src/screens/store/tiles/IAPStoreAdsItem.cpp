/*
 * Pays out gold or diamonds for a watched ad, the amount being today's table row times the ad
 * multiplier. A press fixes the amount and starts the ad; once earned, the claim is made, the
 * day's counter goes up and the tile is repainted. The counters live in DailyTaskManager, so tiles
 * of the same currency share their progress.
 */
#include "screens/store/tiles/IAPStoreAdsItem.h"

#include <fmt/format.h>

#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/gifts/AdCurrency.h"
#include "screens/store/tiles/TileTexts.h"

REGISTER_COMPONENT(IAPStoreAdsItem);

namespace {

// The last row repeats.
int AmountAfter(int adsToday, const ConfigCoinAds& table) {
    // With 4 rows, counts 0 to 3 pick rows 0 to 3, and a count of 9 picks row 3 again. The inner
    // max keeps the upper bound from falling below the lower one for an empty table, where at()
    // then throws.
    return table.Data.at(std::clamp(adsToday, 0, std::max(0, int(table.Data.size()) - 1))).Amount;
}

}  // namespace

void IAPStoreAdsItem::Fields(FieldList& fields) {
    fields.Add("AdsRewardType", AdsRewardType);
    fields.Add("PackButton", PackButton);
    fields.Optional("RewardAmount", RewardAmount);
    fields.Optional("FirstTimeBonus_Amount", FirstTimeBonus_Amount);
    fields.Optional("FirstTimeBonus_BG", FirstTimeBonus_BG);
    fields.Optional("EventTag", EventTag);
    fields.Optional("EventTagText", EventTagText);
    fields.Optional("EventTagText02", EventTagText02);
}

void IAPStoreAdsItem::Awake() {
    BindGuardedButton(PackButton, this, &IAPStoreAdsItem::BuyPack);
    // A popup over this tile may hold another like it, or sell a pack that raises the multiplier.
    CanvasManager::EventOnMenuPopped.Subscribe(this, [this](BaseUIMenu&) { UpdateUI(); });
}

int IAPStoreAdsItem::AdsRewardAmount() const {
    const DailyTaskManager& today = DailyTaskManager::I();
    if (AdsRewardType == RewardType::ZENIE)
        return AmountAfter(today.GetCounterCoinAds(), GlobalInfo::I().configCoinAds);
    // Any other reward type has no table and is worth 0.
    if (AdsRewardType != RewardType::DIAMOND) return 0;
    return AmountAfter(today.GetCounterDiamondAds(), GlobalInfo::I().configDiamondAds);
}

int IAPStoreAdsItem::CurrentAdsReward() const {
    return SaturatedProduct(AdsRewardAmount(), GlobalInfo::ADSDoubleReward());
}

void IAPStoreAdsItem::UpdateUI() {
    // Without the background there is no label, and RewardAmount then shows the full sum. For a
    // row of 20 and a multiplier of 2, the label splits it into 20 and a bonus of 20; without it
    // the tile shows 40.
    const bool showsLabel = FirstTimeBonus_BG && AdCurrency::IsFirstTime(AdsRewardType);
    if (FirstTimeBonus_BG) FirstTimeBonus_BG->SetActive(showsLabel);
    if (FirstTimeBonus_Amount) {
        FirstTimeBonus_Amount->SetText(TileTexts::Bonus(AdsRewardAmount()));
        // A tile that has no background keeps its bonus text on at all times.
        FirstTimeBonus_Amount->SetActive(showsLabel || !FirstTimeBonus_BG);
    }
    if (RewardAmount)
        RewardAmount->SetText(TileTexts::Amount(showsLabel ? AdsRewardAmount() : CurrentAdsReward(), AdsRewardType));
    if (EventTag) EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
    if (EventTagText) EventTagText->SetText("X200%");
    if (EventTagText02) EventTagText02->SetText(fmt::format("X{}", GlobalInfo::ADSDoubleReward()));
}

void IAPStoreAdsItem::BuyPack() {
    // The multiplied amount is captured at the press, so a multiplier or counter that changes
    // during the ad does not alter what is paid. The item type is built from the amount before the
    // multiplier.
    WatchAd(*this, PackButton->GetComponent<AdCountdown>(),
            {.location = fmt::format("{}_{}", ParentLocation, EnumName(AdsRewardType)),
             .itemType = AdItemType(AdsRewardType, AdsRewardAmount()),
             .onEarned = [this, amount = CurrentAdsReward()] { OnEarned(amount); },
             .onFailed = [this] { UpdateUI(); }});
}

void IAPStoreAdsItem::OnEarned(int amount) {
    AdCurrency::Claim(AdsRewardType, amount, ParentLocation);
    if (AdsRewardType == RewardType::DIAMOND) {
        DailyTaskManager::I().AddCounterDiamondAds();
        AdCurrency::EndMainMenuOffer();
    } else if (AdsRewardType == RewardType::ZENIE) {
        DailyTaskManager::I().AddCounterCoinAds();
    }
    // Comes after the counter, so that the tile shows the next row: after the day's first ad it
    // moves from row 0 to row 1.
    UpdateUI();
}
