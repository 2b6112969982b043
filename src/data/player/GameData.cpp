/*
 * Applies changes to the player's saved progress: fighters, story missions, difficulty and
 * tutorial. Changes go through Store or Count, or edit the record directly and then set
 * DataChanged. Loading passes through OnDataSet, which brings the record in line with the current
 * tables.
 */
#include "data/player/GameData.h"

#include <numeric>

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/tables/ConfigDataManager.h"

namespace {

// The menu tutorial's last step. It stands outside the chain, and may come before the chain has begun.
constexpr int NoAdsRewardStep = 10;

}  // namespace

void GameData::OnDataSet(bool) {
    mSaveData.Repair(int(GlobalInfo::I().GetConfigStoryMode().Data.size()));
    // Runs at each load, so a fighter that has become free is added to an existing save; those
    // already unlocked are left alone.
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records)
        if (fighter.IsFree()) UnlockFighter(fighter.id, FighterUnlockReason::FREE, "first_launch");
    // A negative id is left as it is. Only the first slot is checked and replaced.
    if (const int last = LastSelectFighter()[0]; last >= 0 && !ConfigDataManager::configFighter->GetRecord(last))
        SetLastSelectFighter(std::array{GlobalInfo::DefaultCharacter0});
    if (!mSaveData.SpecialOfferTime.time) UseSpecialOffer(DayCooldownTime);
    DataChanged = true;
}

// A missing fighter is added at level 0, which still means locked. The reference points into a
// vector, so a later call that adds a fighter can invalidate it.
CharacterSaveInfo& GameData::GetCharacterProgress(int id) {
    std::vector<CharacterSaveInfo>& fighters = mSaveData.CharacterProgress;
    if (const auto known = std::ranges::find(fighters, id, &CharacterSaveInfo::Id); known != fighters.end())
        return *known;
    DataChanged = true;
    return fighters.emplace_back(id, 0, 0);
}

bool GameData::UnlockFighter(int id, FighterUnlockReason reason, Text location) {
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(id);
    if (!fighter || IsUnlockedFighter(id)) return false;
    GetCharacterProgress(id).LevelUp();
    DataChanged = true;
    if (fighter->unlock_price > 0) GameTracking::TrackUnlockFighter(id, reason, location);
    // Raised after the level is set, so listeners already see the fighter as unlocked.
    EventOnCharacterUnlocked.Raise();
    return true;
}

std::vector<int> GameData::GetUnlockedFighters() const {
    std::vector<int> ids;
    for (const CharacterSaveInfo& fighter : mSaveData.CharacterProgress)
        if (fighter.CurrentLevel() > 0) ids.push_back(fighter.Id());
    return ids;
}

bool GameData::AddAdsUnlockProgress(int id, Text location) {
    Count(mSaveData.AdsUnlockProgress[id]);
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(id);
    // The ad is counted first: at an unlock_price of 3, the third ad gives true. An unknown
    // fighter gives false.
    if (!fighter || GetAdsUnlockProgress(id) < fighter->unlock_price) return false;
    UnlockFighter(id, FighterUnlockReason::ADS, location);
    return true;
}

void GameData::SetLastSelectFighter(std::span<const int> ids) {
    std::vector<int>& last = mSaveData.LastSelectFighters.value();
    // Surplus ids are dropped, and slots without a new id keep their old one.
    std::copy_n(ids.begin(), std::min(ids.size(), last.size()), last.begin());
    DataChanged = true;
}

void GameData::SetDifficulty(GameMode mode, GameDifficult difficulty) {
    if (GetDifficulty(mode) != difficulty) Store(mSaveData.ModeDifficult[size_t(mode)], difficulty);
}

void GameData::SetStoryModeProgress(int progress) {
    // The larger value wins, so replaying an early mission does not set progress back.
    Store(mSaveData.StoryModeProgress, std::max(GetStoryModeProgress(), progress));
}

void GameData::SetStoryMissionRank(int mission, int rank) {
    uint8_t& best = mSaveData.StoryModeCompleteRank.at(mission);
    // A worse rank leaves the best one standing. The rank is clamped to a byte, so 300 would be
    // kept as 255.
    Store(best, std::max(best, Saturate<uint8_t>(rank)));
}

int GameData::TotalStoryStar() const {
    // The starting 0 is an int, so the sum does not wrap at the size of a byte.
    return std::accumulate(mSaveData.StoryModeCompleteRank.begin(), mSaveData.StoryModeCompleteRank.end(), 0);
}

void GameData::CompleteTutorial(int step, bool skip) {
    // Step 10 finished before the chain has begun leaves the saved step at 0, so the chain can
    // still start; finished later, it stores 11.
    const bool chainNotBegun = step == NoAdsRewardStep && GetTutorialStep() == 0;
    Store(mSaveData.TutorialStep, chainNotBegun ? 0 : step + 1);
    GameTracking::TrackUITutorial(step, skip ? "skip" : "complete");
    if (step >= NoAdsRewardStep) TrackingManager::I().FirebaseTutorialComplete();
}
