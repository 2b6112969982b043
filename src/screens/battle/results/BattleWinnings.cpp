/*
 * Works out and grants what a battle pays, once for each battle, and holds the prize until a popup
 * takes it. OnDecided and TakePrize both go through Decide, which remembers the battle it has
 * handled, so whichever comes first does the work. The game mode chooses the grant: a tournament
 * gets its result, a story stage its progress and stars, and the other modes a reward of their
 * own.
 */
#include "screens/battle/results/BattleWinnings.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/ScreenIds.h"
#include "app/Session.h"
#include "battle/BattleManager.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "screens/battle/results/WinPopup.h"
#include "screens/battle/results/WinStoryPopup.h"
#include "screens/menus/story/StoryModeMenu.h"

namespace {

// The battle last dealt with and its prize. A null prize beside a known battle means that there
// was none or that it has been taken, not that it is still to be granted.
struct Decision {
    Ref<BattleManager> battle;
    std::shared_ptr<OfferedReward> prize;
};
RunLocal<Decision> sDecision;

int StageId() { return Session::I().CurrentMission.MissionID; }

void SaveStoryMode() {
    GameData& player = GameData::I();
    const int stars = Session::I().MissionStar;
    // With progress at 4, a win on stage 4 moves it to 5, while a replay of stage 2 leaves it
    // alone and saves only the rank.
    if (StageId() >= player.GetStoryModeProgress()) {
        const int progress = StageId() + 1;
        player.SetStoryModeProgress(progress);
        player.SetActiveCommingSoonPopup(progress >= GlobalInfo::MissionCommingSoon);
        TrackingManager::I().FirebaseLevelUp("story", progress);
    }
    player.SetStoryMissionRank(StageId(), stars);
    TrackingManager::I().FirebasePostScore("story", StageId(), stars);
}

std::shared_ptr<OfferedReward> GrantStory() {
    // Worked out while the stage still counts as unwon, so that a first win pays its own reward.
    const RewardData reward = StoryModeMenu::GetMissionReward(Session::I().CurrentMission);
    SaveStoryMode();
    if (!IsCurrency(reward._Type) && !reward.IsFighter()) return nullptr;
    return std::make_shared<OfferedReward>(reward._Type, reward.CurrentAmount(), ScreenIds::UIPopupWinStory,
                                           !WinStoryPopup::NeedsAd(reward._Type, StageId()));
}

std::shared_ptr<OfferedReward> Grant() {
    ResultPopup::CalculateMissionStar();
    switch (GameData::I().CurrentGameMode()) {
        case GameMode::TOURNAMENT: TournamentManager::I().OnMatchResult(true); return nullptr;
        case GameMode::STORY: return GrantStory();
        default: {
            const RewardData reward = WinPopup::ModeReward();
            return std::make_shared<OfferedReward>(reward._Type, reward._Amount, ScreenIds::UIPopupWin);
        }
    }
}

// Once a battle.
void Decide() {
    BattleManager& battle = BattleManager::I();
    if (sDecision->battle.Get() == &battle) return;
    // Noted before the grant, so a call that came back here in the middle of it would not grant
    // twice.
    sDecision->battle = Ref(&battle);
    sDecision->prize = Grant();
}

}  // namespace

void BattleWinnings::OnDecided(bool playerWon) {
    if (playerWon || PaysOutOnLoss()) Decide();
}

// A survival loss with the revive unused grants nothing at the blow, as the fight may go on;
// TakePrize can still grant it later.
bool BattleWinnings::PaysOutOnLoss() {
    const BattleManager& battle = BattleManager::I();
    return GameData::I().CurrentGameMode() == GameMode::SURVIVAL && battle.IsReborned() && battle.defeatNumber > 0;
}

std::shared_ptr<OfferedReward> BattleWinnings::TakePrize() {
    Decide();
    // Leaves null behind, so a second call for the same battle cannot hand out the prize again.
    return std::exchange(sDecision->prize, nullptr);
}
