/*
 * Shows a prize and completes it with the player's choice. Present takes the prize over and copies
 * its type and amount for the labels. GrantPlain then settles it as it stands, while ShowAds leads
 * through an earned ad to GrantForAd, which settles it multiplied; both then close the popup.
 */
#include "screens/battle/results/ResultPopup.h"

#include <fmt/core.h>

#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/Saturate.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/results/FighterOffers.h"
#include "screens/menus/common/PopupParts.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/EffectTimeCounterAds.h"

namespace {

// Matched exactly, not as thresholds: a player with 4 wins is not asked again before the sixth.
constexpr int RatingWins[] = {3, 6, 9};

}  // namespace

void ResultPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("Reward", Reward);
    fields.Add("AdsRewardText", AdsRewardText);
    fields.Add("XRewardText", XRewardText);
    fields.Add("LoadingIconAds", LoadingIconAds);
    fields.Optional("EventTag", EventTag);
}

// The prize must not be null, as it is read at once; a caller has to deal with a battle that has
// none before coming here.
void ResultPopup::Present(OfferedReward::Pointer prize) {
    mPrize = std::move(prize);
    mRewardType = mPrize->Type();
    mRewardAmount = mPrize->Amount();
    multipReward = GlobalInfo::ADSDoubleReward();
    mViewAdsReward = false;

    UpdateChangeReward();
}

void ResultPopup::UpdateChangeReward() {
    Reward->Show(mRewardType, mRewardAmount);
    // At a multiplier of 3, a currency prize of 100 is labelled 300. Other prizes are not
    // multiplied, so they get the bare claim label and the multiplier's tag is hidden.
    AdsRewardText->SetText(IsCurrency() ? CurrencyLabel(mRewardType, Multiplied(multipReward)) : "CLAIM ");
    XRewardText->SetText(fmt::format("X{}", multipReward));
    XRewardText->Obj().Parent()->SetActive(IsCurrency());
    if (EventTag) EventTag->SetActive(IsCurrency() && GameIAP::I().IsRemoveAdsOffer());
}

void ResultPopup::OfferRatingOrFighter() {
    // The callback captures nothing, so it does not depend on this popup still being there when it
    // runs.
    GameManager::I().After(0, [] {
        const GameData& player = GameData::I();
        if (!player.RateStatus() && std::ranges::count(RatingWins, player.GetWinCount()) > 0)
            CanvasManager::Push(ScreenIds::UIPopupRate);
        else
            FighterOffers::CheckFreeTryPromo();
    });
}

void ResultPopup::GrantPlain(Action next) {
    mPrize->Settle(mRewardAmount, Reason("_normal"), true, std::move(next));
    Pop();
}

void ResultPopup::ShowAds(std::string itemType, Action next) {
    if (!IsOpen()) return;
    WatchAd(
        *this, LoadingIconAds,
        {.location = UIIdentifier, .itemType = std::move(itemType), .onEarned = [this, next] { GrantForAd(next); }});
}

void ResultPopup::GrantForAd(Action next) {
    // Asked again because the popup may have closed while the ad was playing, and the prize must
    // not then be settled a second time.
    if (!IsOpen()) return;
    mViewAdsReward = true;
    mPrize->Settle(Multiplied(AdMultiplier()), Reason("_ads"), true, std::move(next));
    DailyTaskManager::I().AddCounterWV();
    DailyTaskManager::I().SetIsWasWV(true);
    Pop();
}

// Joins the mode's name in lower case to the suffix: SURVIVAL with "_ads" becomes "survival_ads".
std::string ResultPopup::Reason(std::string_view suffix) const {
    return ToLower(EnumName(GameData::I().CurrentGameMode())).append(suffix);
}

// The product saturates, so a huge amount stops at the limit and does not overflow.
int ResultPopup::Multiplied(int multiplier) const {
    return IsCurrency() ? SaturatedProduct(mRewardAmount, multiplier) : mRewardAmount;
}
