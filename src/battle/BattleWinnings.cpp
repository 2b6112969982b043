/*
 * Settles what a battle pays once and holds the prize until the result popup collects it.
 * `OnDecided` and `Prize` both go through `Decide`, which records the battle in `sDecision`, so
 * whichever comes second grants nothing more. `Grant` rates the stars first, then writes the
 * mode's progress and makes the offer. A revive withdraws the prize and clears the record, so the
 * next knock-out is settled anew.
 */
#include "battle/BattleWinnings.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/ScreenIds.h"
#include "app/Session.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/modes/StoryRewards.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "engine/base/Letters.h"

namespace {

constexpr int MostStars = 3;
// Each share of health that the side has kept earns a star.
constexpr float StarHealthShares[] = {0.33f, 0.66f};

// The battle marks that the decision was made; the prize may be empty even then, as after a
// tournament round.
struct Decision {
    Ref<BattleManager> battle;
    OfferedReward::Pointer prize;
};
RunLocal<Decision> sDecision;

int StageId() { return Session::I().CurrentMission.MissionID; }

std::string PlainReason() { return ToLower(EnumName(GameData::I().CurrentGameMode())).append("_normal"); }

// Nothing, for a mode that lists no reward.
RewardData RewardOf(GameMode mode) {
    const std::vector<RewardData>& rewards = GlobalInfo::I().GetConfigGameMode(mode).Rewards;
    const size_t difficulty = size_t(GameData::I().GetDifficulty(mode));
    return difficulty < rewards.size() ? rewards[difficulty] : RewardData();
}

// An empty reward is offered all the same, so that its popup has something to show.
OfferedReward::Pointer OfferPrize(const RewardData& reward, const char* popup, bool isRecorded = true) {
    PendingReward terms{.Type = reward._Type, .Amount = reward._Amount, .Reason = PlainReason(), .Location = popup};
    // A fighter counts as a reward even when its amount is 0.
    const bool isEmpty = reward._Amount == 0 && !reward.IsFighter();
    return isRecorded && !isEmpty ? OfferedReward::Record(std::move(terms)) : OfferedReward::Offer(std::move(terms));
}

void SaveStoryMode() {
    GameData& player = GameData::I();
    const int stars = Session::I().MissionStar;
    // The progress is the first stage not yet won. Winning stage 4 at progress 4 raises it to 5;
    // replaying stage 2 leaves it at 5 but still sets that stage's rank.
    if (StageId() >= player.GetStoryModeProgress()) {
        const int progress = StageId() + 1;
        player.SetStoryModeProgress(progress);
        player.SetActiveCommingSoonPopup(progress >= GlobalInfo::MissionCommingSoon);
        TrackingManager::I().FirebaseLevelUp("story", progress);
    }
    player.SetStoryMissionRank(StageId(), stars);
    TrackingManager::I().FirebasePostScore("story", StageId(), stars);
}

OfferedReward::Pointer GrantStory() {
    // Worked out while the stage still counts as unwon, so that a first win pays its own reward.
    const RewardData reward = StoryRewards::GetMissionReward(Session::I().CurrentMission);
    SaveStoryMode();
    // The win is already saved by now, so a stage without such a reward still moves the story on.
    if (!IsCurrency(reward._Type) && !reward.IsFighter()) return nullptr;
    // A fighter that only an ad earns is not the player's before the ad.
    return OfferPrize({reward._Type, reward.CurrentAmount()}, ScreenIds::UIPopupWinStory,
                      !StoryRewards::NeedsAd(reward._Type, StageId()));
}

OfferedReward::Pointer Grant() {
    // Comes first because `SaveStoryMode` stores the stars that this leaves in the session.
    BattleWinnings::CalculateMissionStar();
    switch (GameData::I().CurrentGameMode()) {
        case GameMode::TOURNAMENT:
            // The result has to be in before the tournament can tell whether its prize is won. It
            // records that prize itself, so none is returned here.
            TournamentManager::I().OnMatchResult(true);
            TournamentManager::I().RecordPrizeIfWon();
            return nullptr;
        case GameMode::STORY: return GrantStory();
        default: return OfferPrize(BattleWinnings::ModeReward(), ScreenIds::UIPopupWin);
    }
}

// Once a battle, until a revive.
void Decide() {
    BattleManager& battle = BattleManager::I();
    // The record belongs to one battle object, so the next battle is decided without anyone
    // clearing it.
    if (sDecision->battle.Get() == &battle) return;
    sDecision->battle = Ref(&battle);
    sDecision->prize = Grant();
}

}  // namespace

void BattleWinnings::OnDecided(bool playerWon) {
    // A lost survival run pays as soon as one opponent was beaten, even while a revive is still
    // open; `OnRevived` then takes the payment back.
    const bool paysForLoss =
        GameData::I().CurrentGameMode() == GameMode::SURVIVAL && BattleManager::I().defeatNumber > 0;
    if (playerWon || paysForLoss) Decide();
}

void BattleWinnings::OnRevived() {
    // Must come before the reset, which drops the pointer needed for it.
    if (sDecision->prize) sDecision->prize->Withdraw();
    *sDecision = {};
}

// Only the prize is let go. The battle stays on record, so the same one cannot be granted twice.
void BattleWinnings::OnClosed() { sDecision->prize.reset(); }

bool BattleWinnings::PaysOutOnLoss() {
    const BattleManager& battle = BattleManager::I();
    return GameData::I().CurrentGameMode() == GameMode::SURVIVAL && battle.IsReborned() && battle.defeatNumber > 0;
}

OfferedReward::Pointer BattleWinnings::Prize() {
    // Settles a battle that `OnDecided` passed over, such as a survival run lost before the first
    // win. The prize is then handed over, and a second call gets nothing.
    Decide();
    return std::exchange(sDecision->prize, nullptr);
}

void BattleWinnings::CalculateMissionStar() {
    const BattleInformation& side = BattleManager::I().PlayerInfo;
    float health = 0, capacity = 0;
    for (const Ref<BaseCharacter>& fighter : side.CharacterList) {
        health += float(fighter->HP());
        capacity += float(fighter->maxHP);
    }
    int stars = side.AliveCount();
    // A star for each fighter still standing, and one more for each share of the side's health
    // reached. A lone survivor with 400 of 1000 gets 1 + 1 = 2, with 700 it gets 3. With nobody
    // standing the count stays 0 and the division is never made.
    for (const float share : StarHealthShares)
        if (stars > 0 && health / capacity >= share) ++stars;
    Session::I().MissionStar = std::min(stars, MostStars);
}

RewardData BattleWinnings::ModeReward() {
    const GameMode mode = GameData::I().CurrentGameMode();
    const RewardData reward = RewardOf(mode);
    if (mode != GameMode::SURVIVAL) return {reward._Type, reward.CurrentAmount()};
    const BattleManager& battle = BattleManager::I();
    // Counts only the opponents in the present list; those replaced earlier are in `defeatNumber`
    // alone.
    const int fallen = int(battle.NPCInfo.CharacterList.size()) - battle.NPCInfo.AliveCount();
    return {reward._Type, SurvivalGold(reward, battle.defeatNumber, fallen)};
}

// With an amount of 100 and one opponent lying in the arena, one beaten pays 50 * 2 = 100 and two
// pay 200 * 2 = 400. From three on the fallen no longer matter: three pay 100 * 4 = 400, five pay
// 100 * 8 = 800. With none beaten, each fallen one pays half the amount.
int BattleWinnings::SurvivalGold(const RewardData& reward, int beaten, int fallen) {
    if (reward._Type != RewardType::ZENIE) return 0;
    const int amount = reward.CurrentAmount();
    if (beaten > 2) return amount * (2 * beaten - 2);
    const int step = beaten == 2 ? 2 * amount : amount / 2;
    return step * (beaten > 0 ? fallen + 1 : fallen);
}
