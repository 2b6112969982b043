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
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/EffectTimeCounterAds.h"

namespace {

constexpr int MostStars = 3;
// Each share of health that the side has kept earns a star.
constexpr float StarHealthShares[] = {0.33f, 0.66f};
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

void ResultPopup::CalculateMissionStar() {
    const BattleInformation& side = BattleManager::I().PlayerInfo;
    float health = 0, capacity = 0;
    for (const Ref<BaseCharacter>& fighter : side.CharacterList) {
        health += float(fighter->HP());
        capacity += float(fighter->maxHP);
    }
    int stars = side.AliveCount();
    for (const float share : StarHealthShares)
        if (stars > 0 && health / capacity >= share) ++stars;
    Session::I().MissionStar = std::min(stars, MostStars);
}

void ResultPopup::Present(RewardType type, int amount) {
    mRewardType = type;
    mRewardAmount = amount;
    mMultiplier = GlobalInfo::ADSDoubleReward();
    mViewAdsReward = mIsSettled = false;

    Reward->Show(type, amount);
    const char* icon = type == RewardType::DIAMOND ? GlobalInfo::IconDiamond1 : GlobalInfo::IconGold0;
    AdsRewardText->SetText(IsCurrency() ? fmt::format("{} {}", icon, Multiplied(mMultiplier)) : "CLAIM ");
    XRewardText->SetText(fmt::format("X{}", mMultiplier));
    XRewardText->Obj().Parent()->SetActive(IsCurrency());
    if (EventTag) EventTag->SetActive(IsCurrency() && GameIAP::I().IsRemoveAdsOffer());
}

void ResultPopup::OfferRatingOrFighter() {
    GameManager::I().After(0, [] {
        const GameData& player = GameData::I();
        if (!player.RateStatus() && std::ranges::count(RatingWins, player.GetWinCount()) > 0)
            CanvasManager::Push(ScreenIds::UIPopupRate);
        else
            FighterOffers::CheckFreeTryPromo();
    });
}

void ResultPopup::GrantPlain(Action next) {
    GameData::I().ClaimReward(mRewardType, mRewardAmount, Reason("_normal"), UIIdentifier, true, std::move(next));
    Pop();
}

void ResultPopup::BindAdButton(Ref<Button> button, Action showAds) {
    BindGuardedButton(button, this, [this, showAds] { AfterAdCountdown(*this, LoadingIconAds, showAds); });
}

void ResultPopup::ShowAds(std::string itemType, Action next) {
    if (mIsSettled) return;
    ShowRewardAd(*this, {.location = UIIdentifier, .itemType = std::move(itemType), .onEarned = [this, next] {
                             GrantForAd(next);
                         }});
}

void ResultPopup::GrantForAd(Action next) {
    if (!Settle()) return;
    mViewAdsReward = true;
    GameData::I().ClaimReward(mRewardType, Multiplied(mMultiplier), Reason("_ads"), UIIdentifier, true,
                              std::move(next));
    DailyTaskManager::I().AddCounterWV();
    DailyTaskManager::I().SetIsWasWV(true);
    Pop();
}

std::string ResultPopup::Reason(std::string_view suffix) const {
    return ToLower(EnumName(GameData::I().CurrentGameMode())).append(suffix);
}

int ResultPopup::Multiplied(int multiplier) const {
    return IsCurrency() ? SaturatedProduct(mRewardAmount, multiplier) : mRewardAmount;
}
