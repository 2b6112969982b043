/*
 * Shows the battle's prize and leaves for the next screen once it is settled. Init takes the
 * prize, picks texts and buttons by its type and amount, and settles at once when there is nothing
 * to double. Otherwise a button leads to the plain grant, the skip or the ad, and each of these
 * ends in ToMainMenu.
 */
#include "screens/battle/results/WinPopup.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/battle/results/BattleExit.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"

REGISTER_COMPONENT(WinPopup);

void WinPopup::Fields(FieldList& fields) {
    ResultPopup::Fields(fields);
    fields.Add("ButtonAds", ButtonAds);
    fields.Add("ButtonNormal", ButtonNormal);
    fields.Optional("ButtonSkip", ButtonSkip);
    fields.Optional("ButtonRequireAds", ButtonRequireAds);
    fields.Add("TitleText", TitleText);
    fields.Add("ContentText", ContentText);
}

void WinPopup::Awake() {
    BindGuardedButton(ButtonAds, this, &WinPopup::OnClickAds);
    BindGuardedButton(ButtonRequireAds, this, &WinPopup::RequireAds);
    BindGuardedButton(ButtonNormal, this, &WinPopup::Normal);
    BindGuardedButton(ButtonSkip, this, &WinPopup::Skip);
}

void WinPopup::Init(const ScreenParams&) {
    OfferedReward::Pointer prize = BattleWinnings::Prize();
    // A tournament win leaves before Present, so no prize is put on show and the buttons are never
    // set up.
    if (GameData::I().CurrentGameMode() == GameMode::TOURNAMENT) {
        Pop();
        return BattleExit::Start(BattleExit::Way::Win, *this, ScreenIds::UIMenuTournament);
    }

    Present(std::move(prize));
    const bool isEmpty = mRewardAmount == 0;
    // A fighter is shown but cannot be doubled, so like an empty prize it gets no ad button.
    const bool isOnOffer = !isEmpty && !IsFighter();
    Reward->SetActive(!isEmpty);
    ButtonAds->SetActive(isOnOffer);
    ButtonNormal->SetActive(false);
    if (ButtonRequireAds) ButtonRequireAds->SetActive(false);
    TitleText->SetText(IsFighter() || mRewardType == RewardType::CUSTOM ? "REWARDS" : "X2 REWARDS");
    ContentText->SetText(isEmpty       ? "You have already claimed this reward!"
                         : IsFighter() ? "You unlock a character!"
                                       : "You can watch Video Ads to x2 reward!");
    if (mRewardAmount > 0) OfferRatingOrFighter();
    // With nothing to choose, the popup acts as if the plain button had been pressed.
    if (!isOnOffer) Normal();
}

void WinPopup::Normal() {
    if (!IsOpen()) return;
    GrantPlain([this] { ToMainMenu(); });
    DailyTaskManager::I().AddCounterCancelWV();
}

// Leaving takes what playing on plainly pays.
void WinPopup::Skip() {
    // KeepPlain dereferences mPrize. IsOpen also tests that it is set, so it has to come first.
    if (!IsOpen()) return;
    KeepPlain();
    ToMainMenu();
}

void WinPopup::OnClickAds() {
    const char* prefix = IsCurrency() ? GameTracking::X2REWARD_PARAM : "";
    ShowAds(AdItemType(mRewardType, mRewardAmount, prefix), [this] { ToMainMenu(); });
}

int WinPopup::AdMultiplier() const { return GlobalInfo::ADSDoubleReward(); }

void WinPopup::ToMainMenu() {
    BattleExit::Start(BattleExit::Way::Win, *this, ScreenIds::UIMenuChooseFighter, mViewAdsReward);
}

void WinPopup::HandleSafeChoice() {
    if (BattleExit::IsRunning()) return;
    // Skip is preferred where the layout has it. If neither button is live, nothing is pressed.
    if (ButtonSkip && ButtonSkip->IsLive())
        ButtonSkip->Press();
    else if (ButtonNormal->IsLive())
        ButtonNormal->Press();
}
