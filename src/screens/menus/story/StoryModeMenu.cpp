/*
 * Runs the story map around one number, the count of stages won. Awake wires the buttons and picks
 * the page for the current world; Init then refreshes that page, the marker and the scroll. A
 * click on a node stores its stage in the session and leads on to a locked notice, an ad offer,
 * the stage popup or straight to the fight. The rest of the menu works on mPage, which only
 * UpdateOpenGate changes, so progress can run ahead of the world that is shown.
 */
#include "screens/menus/story/StoryModeMenu.h"

#include "app/GameAds.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "data/modes/StoryRewards.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Letters.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/FighterMessagePopup.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/fighters/FighterPreview.h"
#include "screens/menus/story/StoryMissionPopup.h"
#include "screens/menus/story/StoryModeMissionItem.h"
#include "screens/menus/story/StoryPage.h"

REGISTER_COMPONENT(StoryModeMenu);

namespace {

const std::vector<StoryModeMission>& Stages() { return GlobalInfo::I().GetConfigStoryMode().Data; }
int StageCount() { return int(Stages().size()); }
// The number of stages won, which is also the index of the next.
int Progress() { return GameData::I().GetStoryModeProgress(); }

}  // namespace

RewardData StoryModeMenu::GetMissionReward(const StoryModeMission& mission) {
    return StoryRewards::GetMissionReward(mission);
}

void StoryModeMenu::SetNextMission(const StoryModeMission& nextConfig) { Session::I().CurrentMission = nextConfig; }

int StoryModeMenu::OpponentOf(const StoryModeMission& mission) {
    // A fighter reward keeps the fighter's ID in its amount, so the opponent is the very fighter
    // to be won. For other rewards CharacterIds must not be empty, as at(0) throws.
    return mission.Reward.IsFighter() ? mission.Reward.OriginAmount() : mission.CharacterIds.at(0);
}

void StoryModeMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("MapObj", MapObj);
    fields.Check(!MapObj.empty(), "the map needs a page");
    fields.Add("BackButton", BackButton);
    fields.Add("NextButton", NextButton);
    fields.Add("NextFightButton", NextFightButton);
    fields.Add("TournamentButton", TournamentButton);
    fields.Add("MiniPopup", MiniPopup);
    fields.Add("CurrentMissionIndicatorObj", CurrentMissionIndicatorObj);
    fields.Add("IndicatorAvatar", IndicatorAvatar);
}

void StoryModeMenu::Awake() {
    for (const Ref<Button>& back : BackButton) BindButton(back, this, &StoryModeMenu::OnBack, MenuSoundIndex::BACK);
    // Bound without a sound because OnConfirm plays the click itself, or presses the gate's button
    // instead.
    BindButton(NextButton, this, &StoryModeMenu::OnConfirm, MenuSoundIndex::None);
    BindButton(NextFightButton, this, &StoryModeMenu::NextFight);
    BindButton(TournamentButton, this, &StoryModeMenu::OpenTournament);
    TournamentButton->SetActive(GameRemoteConfig::I().IsUnlockTournament);
    for (const Ref<StoryPage>& page : MapObj) {
        page->onStageClicked.Subscribe(this, &StoryModeMenu::OnMapClicked);
        BindButton(page->OpenGateButton, this, &StoryModeMenu::OpenGate);
    }
    // Has to run before Init, whose UpdateUI already works on mPage.
    UpdateOpenGate();
}

// The event is static and outlives the menu, so the subscription is held only while the menu is
// enabled.
void StoryModeMenu::OnEnable() { OnEventUpdateNextButtonStory.Subscribe(this, &StoryModeMenu::OnConfirm); }

void StoryModeMenu::OnDisable() { OnEventUpdateNextButtonStory.Unsubscribe(this); }

void StoryModeMenu::Init(const ScreenParams&) {
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    UpdateUI();
}

// Goes through OnBack, so an open stage popup is closed before the menu is left.
void StoryModeMenu::HandleSafeChoice() { BackButton.at(0)->Press(); }

void StoryModeMenu::UpdateOpenGate() {
    // Progress equals the stage count once the story is done, hence the limit. With 72 stages all
    // won, 71 / 36 gives world 1, while 72 / 36 would ask for a world 2 that has no stages.
    const int world = std::min(Progress(), StageCount() - 1) / StoryPage::StoryLevelInGroup;
    // Worlds beyond the number of pages use them again: with 3 pages, world 4 is drawn on page 1.
    mPage = MapObj[size_t(world) % MapObj.size()];
    for (const Ref<StoryPage>& page : MapObj) page->SetActive(page == mPage);
    mPage->ShowWorld(world, Stages());
}

void StoryModeMenu::UpdateUI() {
    ShowStagePopup(false);
    MenuTutorial::OfferOnStoryMap(*this);
    AudioManager::I().PlayMusic(MusicIndex::MAIN);
    GameAds::I().RefreshBanner();
    mPage->UpdateStatus(Progress());
    PlaceIndicator();
}

void StoryModeMenu::PlaceIndicator() {
    // World positions are read below, so the layout has to be settled first, or the marker and the
    // scroll would work from stale places.
    Canvas::LayOutNow();
    // When the next world is open, progress lies just past this page and StopOf gives the gate. A
    // finished story is held to its last stage, so there is still a stop to scroll to although the
    // marker is hidden.
    const Object& stop = mPage->StopOf(IsNextWorldOpen() ? Progress() : std::min(Progress(), StageCount() - 1));
    CurrentMissionIndicatorObj->SetActive(Progress() < StageCount());
    mPage->PlaceOn(*CurrentMissionIndicatorObj, stop);
    IndicatorAvatar->sprite = PlayersFighter().avatar;
    // Scrolls last: the marker is a child of the scrolled content by now and moves along with its
    // stop.
    mPage->ScrollTo(stop, (TournamentButton->Obj().Position().x + NextButton->Obj().Position().x) / 2);
}

void StoryModeMenu::ShowStagePopup(bool show) {
    MiniPopup->SetActive(show);
    NextButton->SetActive(!show);
}

// On the first page LastStage is 35, so at progress 36 this turns true if the story has a 37th
// stage. Once OpenGate has moved on, LastStage is 71 and it is false again.
bool StoryModeMenu::IsNextWorldOpen() const { return mPage->LastStage() < Progress() && Progress() < StageCount(); }

void StoryModeMenu::OnMapClicked(const StoryModeMission& stage) {
    // NextFight names no stage when it moves on, so the choice has to be in the session by then.
    SetNextMission(stage);
    // A stage equal to progress is the next to play, so with 5 won, IDs 0 to 5 go on and 6 is
    // turned away.
    if (stage.MissionID > Progress()) return ShowLockedStage(stage);
    PlayMenuSound(MenuSoundIndex::CLICK);
    const RewardData reward = GetMissionReward(stage);
    // A stage already won whose reward is still a fighter is not fought again from here; its prize
    // is offered for an ad.
    if (reward.IsFighter() && stage.MissionID < Progress()) return OfferRewardForAd(stage);
    if (GameRemoteConfig::I().StoryRemoveStep) return NextFightButton->Press();
    ShowStagePopup(true);
    MiniPopup->Show(stage, reward);
}

void StoryModeMenu::ShowLockedStage(const StoryModeMission& stage) {
    // Only a stage that awards a fighter explains itself. A click on another locked stage does
    // nothing and makes no sound.
    if (!stage.Reward.IsFighter()) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    const ConfigFighterRecord& boss = ConfigDataManager::Fighter(stage.Reward.OriginAmount());
    const std::string text = fmt::format(GlobalInfo::storyHeroPopupText, boss.name);
    if (const auto popup = CanvasManager::Push(GlobalInfo::UIPopupFighterMessage, {"", text}).As<FighterMessagePopup>())
        popup->SetCharacter(boss.id);
}

void StoryModeMenu::OfferRewardForAd(const StoryModeMission& stage) {
    const bool unlocks = StoryRewards::AwardsLockedFighter(stage);
    const RewardData reward = unlocks ? stage.Reward : stage.AlternativeReward;
    // The callback keeps its own copy of the reward, as the local one is gone by the time the
    // player answers.
    const ScreenParams params{unlocks ? "UNLOCK FIGHTER" : "ADS REWARD", unlocks ? "" : "Watch ADS To Reward", Action(),
                              [this, reward] { ShowAds(reward._Type, reward.OriginAmount()); }};
    if (const Ref<RewardOffer> offer = CanvasManager::Push(GlobalInfo::UIPopupAdsMessage, params).As<RewardOffer>())
        offer->SetReward(reward._Type, reward.OriginAmount());
}

void StoryModeMenu::ShowAds(RewardType type, int amount) {
    const auto grant = [this, type, amount] {
        GameData& player = GameData::I();
        player.ClaimReward(type, amount, ToLower(EnumName(player.CurrentGameMode())) + "_ads", UIIdentifier);
        // A fighter claimed here turns its node's unclaimed notice into the owned mark, so the
        // page is refreshed at once.
        mPage->UpdateStatus(Progress());
    };
    ShowRewardAd(*this, {.location = UIIdentifier, .itemType = StoryAdItemType(type, amount), .onEarned = grant});
}

void StoryModeMenu::NextFight() { GoTo(*this, GlobalInfo::UIMenuChooseFighter); }

void StoryModeMenu::OnConfirm() {
    // The next stage is then on a page that is not shown yet, so the button opens the gate instead
    // of starting a stage.
    if (IsNextWorldOpen()) return mPage->OpenGateButton->Press();
    PlayMenuSound(MenuSoundIndex::CLICK);
    OnMapProgressClick();
}

void StoryModeMenu::OnMapProgressClick() {
    // Progress is a valid index only below the stage count. After the last win the session gets an
    // empty mission instead.
    if (Progress() < StageCount())
        OnMapClicked(Stages()[Progress()]);
    else
        SetNextMission({});
}

void StoryModeMenu::OnBack() {
    if (MiniPopup->Obj().IsActiveSelf()) return ShowStagePopup(false);
    GoTo(*this, GameRemoteConfig::I().IsUnlockTournament ? GlobalInfo::UIMenuMain : GlobalInfo::UIMenuGameMode);
}

void StoryModeMenu::OpenGate() {
    // Tested before progress, because the story's last page has no world behind it even when it is
    // won. With 72 stages the second page ends at 71, which meets 71 >= 71.
    if (mPage->LastStage() >= StageCount() - 1) {
        CanvasManager::Push(GlobalInfo::UIMessageComingSoonPopup);
    } else if (mPage->LastStage() < Progress()) {
        // The page is chosen before it is refreshed. The other way round, the new page's nodes
        // would keep the locked look that SetData gives them.
        UpdateOpenGate();
        UpdateUI();
    } else {
        MessagePopup::Show("Story Message", "You must complete this World!");
    }
}

void StoryModeMenu::OpenTournament() {
    if (IsTournamentOpen()) GoToTournament(*this);
}
