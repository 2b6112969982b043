#include "screens/battle/results/WinPopup.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/battle/results/BattleExit.h"
#include "screens/battle/results/BattleWinnings.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"

REGISTER_COMPONENT(WinPopup);

namespace {

// Nothing, for a mode that lists no reward.
RewardData RewardOf(GameMode mode) {
    const std::vector<RewardData>& rewards = GlobalInfo::I().GetConfigGameMode(mode).Rewards;
    const size_t difficulty = size_t(GameData::I().GetDifficulty(mode));
    return difficulty < rewards.size() ? rewards[difficulty] : RewardData();
}

}  // namespace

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
    const std::shared_ptr<OfferedReward> prize = BattleWinnings::TakePrize();
    if (GameData::I().CurrentGameMode() == GameMode::TOURNAMENT) {
        Pop();
        return BattleExit::Start(BattleExit::Way::Win, *this, ScreenIds::UIMenuTournament);
    }

    Present(prize);
    const bool isEmpty = mRewardAmount == 0;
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
    if (!isOnOffer) Normal();
}

RewardData WinPopup::ModeReward() {
    const GameMode mode = GameData::I().CurrentGameMode();
    const RewardData reward = RewardOf(mode);
    if (mode != GameMode::SURVIVAL) return {reward._Type, reward.CurrentAmount()};
    const BattleManager& battle = BattleManager::I();
    const int fallen = int(battle.NPCInfo.CharacterList.size()) - battle.NPCInfo.AliveCount();
    return {reward._Type, GetZenieReward_Survival(reward, battle.defeatNumber, fallen)};
}

int WinPopup::GetZenieReward_Survival(const RewardData& reward, int beaten, int fallen) {
    if (reward._Type != RewardType::ZENIE) return 0;
    const int amount = reward.CurrentAmount();
    if (beaten > 2) return amount * (2 * beaten - 2);
    const int step = beaten == 2 ? 2 * amount : amount / 2;
    return step * (beaten > 0 ? fallen + 1 : fallen);
}

void WinPopup::Normal() {
    if (!Settle()) return;
    GrantPlain([this] { ToMainMenu(); });
    DailyTaskManager::I().AddCounterCancelWV();
}

// The prize was the player's from the knock-out on, so it is kept.
void WinPopup::Skip() {
    if (!Settle()) return;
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
    if (ButtonSkip && ButtonSkip->IsLive())
        ButtonSkip->Press();
    else if (ButtonNormal->IsLive())
        ButtonNormal->Press();
}
