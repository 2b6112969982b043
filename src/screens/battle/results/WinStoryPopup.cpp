/*
 * Shows the stars and prize of a won stage, settles the prize and moves on. Each way out first
 * stores its destination in mNextAction; the paths that pay, withdraw or multiply the prize then
 * run it or hand it on. Init sets up the showing in order: stars, prize, layout, buttons. A press
 * that finds the prize no longer open does nothing, so the prize is settled once.
 */
#include "screens/battle/results/WinStoryPopup.h"

#include <fmt/core.h>

#include "app/AnimationIndex.h"
#include "app/GameManager.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "battle/BattleWinnings.h"
#include "data/modes/DailyTaskManager.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/results/BattleExit.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/story/StoryModeMenu.h"

REGISTER_COMPONENT(WinStoryPopup);

namespace {

constexpr int FreeMultiplier = 2;
constexpr Color MissedStarTint = Color::Hex(0x5f5596);

int StageId() { return Session::I().CurrentMission.MissionID; }

// The pre-battle screen unloads the battle that is still there.
void FightCurrentStage() {
    // Popups and menus are both cleared first, so the pre-battle screen does not open on top of
    // the result.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::Push(ScreenIds::UIMenuPreBattle);
}

}  // namespace

void WinStoryPopup::Fields(FieldList& fields) {
    ResultPopup::Fields(fields);
    fields.Add("StoryRankImage", StoryRankImage);
    fields.Add("VGroundButton", VGroundButton);
    fields.Add("ClaimButton", ClaimButton);
    fields.Add("AdsButton", AdsButton);
    fields.Add("ExitButton", ExitButton);
    fields.Add("ImageButton", ImageButton);
    fields.Add("HGroundButton", HGroundButton);
    fields.Optional("HClaimButton", HClaimButton);
    fields.Optional("NoAdsButton", NoAdsButton);
}

void WinStoryPopup::Awake() {
    BindLeavingButton(ClaimButton, &WinStoryPopup::Claim);
    BindLeavingButton(AdsButton, &WinStoryPopup::OnClickAds);
    BindLeavingButton(ExitButton, &WinStoryPopup::Exit);
    BindLeavingButton(HClaimButton, &WinStoryPopup::HClaim);
    BindLeavingButton(NoAdsButton, &WinStoryPopup::OnClickNoAds);
}

// Stores the story map as destination before the handler runs, because the handler may use
// mNextAction at once. Setting it at each press also replaces what an earlier TryClaimReward left
// there: after a question asked by the next-stage button, a press on ClaimButton still leads to
// the map.
void WinStoryPopup::BindLeavingButton(Ref<Button> button, Step handler) {
    BindGuardedButton(button, this, [this, handler] {
        mNextAction = [this] { ToStoryMenu(); };
        (this->*handler)();
    });
}

void WinStoryPopup::Init(const ScreenParams&) {
    OfferedReward::Pointer prize = BattleWinnings::Prize();
    ShowStars();
    // Without a prize there is nothing to present. The stars are already drawn, and the player
    // still gets to the next menu.
    if (!prize) {
        Log::Error("Not support reward");
        Pop();
        return ToStoryMenu();
    }
    Present(std::move(prize));
    ChooseLayout();
    ChooseButtons();
    OfferRatingOrFighter();
    GameManager::ATTCheck();
}

void WinStoryPopup::ShowStars() {
    // The count is compared before it drops: with 2 stars won, the images see 2, 1 and 0, so the
    // first two are lit and the third is grey.
    int left = Session::I().MissionStar;
    for (const Ref<Image>& star : StoryRankImage) {
        star->grey = left-- <= 0;
        star->color = star->grey ? MissedStarTint : Colors::White;
    }
}

void WinStoryPopup::ChooseLayout() {
    GameRemoteConfig& remote = GameRemoteConfig::I();
    const bool doublesForFree = remote.StatusShowButtonRewardNoAdsFirstMatch && remote.GetShowButtonNoAdsFirstMatch();
    HGroundButton->SetActive(doublesForFree);
    VGroundButton->SetActive(!doublesForFree);
    if (!doublesForFree) return;
    MenuTutorial::OfferOnStoryWin(*this);
    remote.OnShownButtonNoAdsFirstMatch();
}

void WinStoryPopup::ChooseButtons() {
    // A fighter offers the ad only if it cannot be had otherwise; other rewards offer it except in
    // the first match. Ad and claim button exclude each other, and the exit appears later, only
    // beside the ad.
    const bool offersAd = IsFighter() ? NeedsAd() : !BattleExit::IsFirstMatch();
    AdsButton->SetActive(offersAd);
    ClaimButton->SetActive(!offersAd);
    ExitButton->SetActive(false);
    if (offersAd) StartRoutine(CountdownTimeToActive());
    ImageButton->Play(IsFighter() && !offersAd ? AnimationIndex::AnimUIScaleNormal : AnimationIndex::AnimUIScale);
}

Routine WinStoryPopup::CountdownTimeToActive() {
    co_await Seconds(GlobalInfo::durationToActive);
    ExitButton->SetActive(true);
}

void WinStoryPopup::ChooseNormalReward() {
    if (!IsOpen()) return;
    // A reward that needs an ad is withdrawn unpaid, yet the player still moves on. Here the next
    // action runs at once, while GrantPlain holds it until the reward's popup has closed.
    if (!NeedsAd()) return GrantPlain(mNextAction);
    mPrize->Withdraw();
    Pop();
    mNextAction();
}

void WinStoryPopup::Exit() {
    // Tested here as well as in ChooseNormalReward, so that a repeated press does not raise the
    // counter of declined ads again.
    if (!IsOpen()) return;
    ChooseNormalReward();
    DailyTaskManager::I().AddCounterCancelWV();
}

void WinStoryPopup::HClaim() {
    // The tutorial step that points at NoAdsButton may still be running; it ends before the popup
    // it points into goes away.
    MenuTutorial::Skip();
    ChooseNormalReward();
}

void WinStoryPopup::OnClickNoAds() {
    // Doubling means nothing for a fighter, so this button then gives the plain reward.
    if (IsFighter()) return ChooseNormalReward();
    if (!IsOpen()) return;
    // For currency, 500 becomes 1000. The doubled amount is what is taken and shown, with the
    // plain one passed beside it.
    const int doubled = Multiplied(FreeMultiplier);
    mPrize->Take(doubled, Reason("_normal"));
    CanvasManager::Push(ScreenIds::UIPopupReward, {mRewardType, doubled, mNextAction, true, mRewardAmount});
    Pop();
}

void WinStoryPopup::OnClickAds() { ShowAds(StoryAdItemType(mRewardType, mRewardAmount), mNextAction); }

// The answer comes later, so the destination is stored before the question is put. Both answers
// lead to it: no goes through Exit, which gives up a fighter that needs an ad, and yes goes
// through the ad. A fighter that needs none is granted without a question.
void WinStoryPopup::TryClaimReward(Step next) {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!IsOpen()) return;
    mNextAction = [this, next] { (this->*next)(); };
    if (IsFighter() && !NeedsAd()) return ChooseNormalReward();
    const std::string text = IsFighter() ? "You have to watch an Ads to unlock this character!"
                                         : fmt::format("Watch Ads Video to x{} reward!", multipReward);
    const Action onNo = [this] { Exit(); };
    const Action onYes = [this] { OnClickAds(); };
    CanvasManager::Push(ScreenIds::UIPopupAdsMessage, {"ADS", text, onNo, onYes})
        .As<RewardOffer>()
        ->SetReward(mRewardType, mRewardAmount);
}

void WinStoryPopup::ToStoryMenu() {
    const char* menu = BattleExit::IsFirstMatch() ? ScreenIds::UIMenuMain : ScreenIds::UIMenuStoryMode;
    BattleExit::Start(BattleExit::Way::StoryWin, *this, menu, mViewAdsReward);
}

void WinStoryPopup::Replay() { FightCurrentStage(); }

void WinStoryPopup::NextMission() {
    const std::vector<StoryModeMission>& stages = GlobalInfo::I().GetConfigStoryMode().Data;
    // Mission ids serve as indexes into the stages. With 20 stages, winning stage 19 gives 20,
    // which is past the end, so the story menu opens instead.
    const size_t nextId = StageId() + 1;
    if (nextId >= stages.size()) return ToStoryMenu();
    StoryModeMenu::SetNextMission(stages[nextId]);
    // The mission and its opponent are set before the pre-battle screen is pushed. The stage must
    // name at least one fighter, or at() throws.
    GameManager::I().P2FighterID[0] = stages[nextId].CharacterIds.at(0);
    FightCurrentStage();
}
