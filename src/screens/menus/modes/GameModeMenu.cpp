/*
 * Keeps a working copy of the selected mode and of each mode's difficulty, and draws the screen
 * from it. Awake fills the copy from GameData. SelectMode ends in ApplyDifficulty, and that in
 * ShowReward, so a change at one step redraws what depends on it. OnNext writes the copy back and
 * opens the mode's first screen, while the back button leaves without saving it.
 */
#include "screens/menus/modes/GameModeMenu.h"

#include <fmt/format.h>

#include "app/GameAds.h"
#include "app/GlobalInfo.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"

REGISTER_COMPONENT(GameModeMenu);

namespace {

// The last fighter that a boss of the story gives.
int StoryFighterID() {
    // Each match overwrites the one before, so bosses that give fighters 3 and then 7 yield 7;
    // with no match the result stays NoFighter. For a fighter reward, the amount is the fighter's
    // id.
    int id = NoFighter;
    for (const StoryModeMission& stage : GlobalInfo::I().GetConfigStoryMode().Data)
        if (stage.IsBoss && stage.Reward.IsFighter()) id = stage.Reward.CurrentAmount();
    return id;
}

// A tournament under way returns to its own screen instead of asking for a fighter again.
const char* FirstScreenOf(GameMode mode) {
    if (mode == GameMode::STORY) return GlobalInfo::UIMenuStoryMode;
    const bool resumes = mode == GameMode::TOURNAMENT && TournamentManager::I().IsInTournament();
    return resumes ? GlobalInfo::UIMenuTournament : GlobalInfo::UIMenuChooseFighter;
}

}  // namespace

void GameModeMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ModeButton", ModeButton);
    // Awake and SelectMode index ModeButton by the position in OfferedModes, so the sizes must
    // match.
    fields.Check(ModeButton.size() == OfferedModes.size(), "ModeButton needs one button for each offered mode");
    fields.Add("DifficultButton", DifficultButton);
    fields.Add("NextButton", NextButton);
    fields.Add("BackButton", BackButton);
    fields.Add("ModeName", ModeName);
    fields.Add("ModeDescription", ModeDescription);
    fields.Add("DifficultButtonText", DifficultButtonText);
    fields.Add("ModeRewardText", ModeRewardText);
    fields.Add("FighterNameText", FighterNameText);
    fields.Add("ModeRewardImage", ModeRewardImage);
    fields.Add("ModeRewardImageChar", ModeRewardImageChar);
    fields.Add("ModeReward", ModeReward);
    fields.Add("CurrencyReward", CurrencyReward);
    fields.Add("FighterReward", FighterReward);
}

void GameModeMenu::Awake() {
    const GameData& player = GameData::I();
    // A saved mode that has no button here is ignored, and the default, STORY, stays selected.
    if (std::ranges::count(OfferedModes, player.CurrentGameMode())) mCurrentGameMode = player.CurrentGameMode();
    for (int mode = 0; mode < GameModeCount; ++mode) mCurrentDifficult[mode] = player.GetDifficulty(GameMode(mode));

    for (size_t i = 0; i < OfferedModes.size(); ++i)
        BindButton(
            ModeButton[i], this, [this, i] { SelectMode(OfferedModes[i]); }, MenuSoundIndex::CHOOSE);
    BindButton(DifficultButton, this, &GameModeMenu::OnDifficulty, MenuSoundIndex::CHOOSE);
    BindButton(NextButton, this, &GameModeMenu::OnNext);
    BindButton(
        BackButton, this, [this] { GoTo(*this, GlobalInfo::UIMenuMain); }, MenuSoundIndex::BACK);
}

void GameModeMenu::Init(const ScreenParams&) {
    MenuTutorial::Offer(*this, eTutorialUIStep::GameModeStory);
    AudioManager::I().PlayMusic(MusicIndex::MAIN);
    SelectMode(mCurrentGameMode);
    GameAds::I().RefreshBanner();
}

void GameModeMenu::HandleSafeChoice() { BackButton->Press(); }

void GameModeMenu::SelectMode(GameMode mode) {
    // This must come first: Difficulty() looks up the slot of mCurrentGameMode, so a later
    // assignment would pass on the old mode's difficulty.
    mCurrentGameMode = mode;
    for (size_t i = 0; i < OfferedModes.size(); ++i) {
        const bool isSelected = OfferedModes[i] == mode;
        ModeButton[i]->interactable = !isSelected;
        ModeButton[i]->Obj().FindChild("On")->SetActive(isSelected);
        ModeButton[i]->Obj().FindChild("Off")->SetActive(!isSelected);
    }
    ModeName->SetText(fmt::format("{} MODE", EnumName(mode)));
    ModeDescription->SetText(GlobalInfo::I().GetConfigGameMode(mode).Description);
    ApplyDifficulty(Difficulty());
}

void GameModeMenu::ApplyDifficulty(GameDifficult difficulty) {
    // Difficulty() returns a reference, so this stores the value in the current mode's slot and
    // the other modes keep theirs.
    Difficulty() = difficulty;
    DifficultButton->SetActive(mCurrentGameMode != GameMode::TRAINING && mCurrentGameMode != GameMode::STORY);
    DifficultButtonText->SetText(fmt::format("Difficulty : {}", EnumName(difficulty)));
    ShowReward();
}

void GameModeMenu::ShowReward() {
    const GlobalInfo& info = GlobalInfo::I();
    const std::vector<RewardData>& rewards = info.GetConfigGameMode(mCurrentGameMode).Rewards;
    const bool pays = !rewards.empty() && mCurrentGameMode != GameMode::TRAINING;
    ModeReward->SetActive(pays);
    if (!pays) return;

    // Rewards are indexed by difficulty, and a list too short for the current one makes at()
    // throw.
    const RewardData reward = rewards.at(size_t(Difficulty()));
    const bool isStory = mCurrentGameMode == GameMode::STORY;
    CurrencyReward->SetActive(isStory || !reward.IsFighter());
    ModeRewardImage->sprite = info.RewardIcon.at(size_t(reward._Type));
    ModeRewardText->SetText(isStory ? "???" : std::to_string(reward.CurrentAmount()));

    const int fighterId = isStory ? StoryFighterID() : reward.IsFighter() ? reward.CurrentAmount() : NoFighter;
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(fighterId);
    FighterReward->SetActive(fighter != nullptr);
    if (!fighter) return;
    ModeRewardImageChar->sprite = fighter->avatar_full;
    FighterNameText->SetText(fighter->name);
}

void GameModeMenu::OnDifficulty() {
    // Outside a running tournament the difficulty steps on by one and wraps: the last value is NUM
    // - 1, and NUM % NUM gives 0. During one, the popup opens instead and this method leaves the
    // difficulty as it is.
    if (mCurrentGameMode != GameMode::TOURNAMENT || !TournamentManager::I().IsInTournament())
        return ApplyDifficulty(GameDifficult((int(Difficulty()) + 1) % int(GameDifficult::NUM)));
    CanvasManager::Push(
        GlobalInfo::UIPopupMessage,
        {"Quit Tournament", "You have to quit Tournament to change difficulty. Are you sure you want to do it?",
         Action(), [] { TournamentManager::I().ClaimReward({}); }});
}

void GameModeMenu::OnNext() {
    GameData& player = GameData::I();
    player.SetCurrentGameMode(mCurrentGameMode);
    // Several modes may have had their difficulty changed during the visit, so the whole array is
    // saved, not just the selected mode's entry.
    for (int mode = 0; mode < GameModeCount; ++mode) player.SetDifficulty(GameMode(mode), mCurrentDifficult[mode]);
    GoTo(*this, FirstScreenOf(mCurrentGameMode));
}
