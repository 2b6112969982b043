/*
 * Plays a knockout tournament and pays its champion. EnterTournament fills the first round, and
 * each match result moves the winners of the whole round into the next, half as long, with the
 * player's fighter in slot 0 for as long as it wins. The bracket is saved, so OnDataSet checks it
 * and clears one that cannot be used. The prize is recorded in the save before it is offered, so
 * the tournament can close while the player still chooses between the plain prize and a video.
 */
#include "data/modes/TournamentManager.h"

#include "app/GlobalInfo.h"
#include "app/RewardedAds.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/player/OfferedReward.h"
#include "data/tables/ConfigDataManager.h"
#include "framework/ads/AdsManager.h"

namespace {

void GrantPrize(OfferedReward& prize, int multiplier, const Action& callback) {
    prize.Settle(prize.Multiplied(multiplier), "tournament_normal", true, callback);
}

// The tournament is closed by now, so a video that fails must not cost the champion the plain prize.
void GrantPrizeAfterVideo(const OfferedReward::Pointer& prize, const Action& callback) {
    // Captured by value, because the callback may run after this function has returned.
    const auto onEnd = [prize, callback](bool watched) {
        GrantPrize(*prize, watched ? GlobalInfo::ADSDoubleReward() : 1, callback);
        if (watched) DailyTaskManager::I().AddCounterCancelWV();
    };
    // If no video can be shown, the prize is paid at once, without the multiplier.
    if (!AdsManager::I().ShowRewardVideo(onEnd, GlobalInfo::UIMenuTournament, "claim", "tournament")) onEnd(false);
}

void OfferPrize(const OfferedReward::Pointer& prize, const Action& callback) {
    const Action decline = [prize, callback] { GrantPrize(*prize, 1, callback); };
    const Action accept = [prize, callback] { GrantPrizeAfterVideo(prize, callback); };
    RewardedAds::OfferMultiplied(prize->Type(), prize->Amount(), decline, accept);
}

}  // namespace

void TournamentRecord::Fields(FieldList& fields) {
    fields.Add("SAVE_VERSION", SAVE_VERSION);
    fields.Add("PlayerFighterIds", PlayerFighterIds);
    fields.Add("CurrentRound", CurrentRound);
    fields.Add("RoundResult", RoundResult);
    fields.Add("CurrentDifficult", CurrentDifficult);
}

void TournamentManager::OnDataSet(bool) {
    TournamentRecord& record = mSaveData;
    // HasSoundShape has to come first, because HasKnownFighters indexes the rounds without
    // checking their sizes.
    if (record.SAVE_VERSION < TournamentRecord::CURRENT_SAVE_VERSION || !HasSoundShape() ||
        (IsInTournament() && !HasKnownFighters())) {
        record.SAVE_VERSION = TournamentRecord::CURRENT_SAVE_VERSION;
        record.PlayerFighterIds.clear();
        ResetBracket(0);
    }
    // The unsigned cast turns a negative value into a huge one, so a single comparison catches
    // both ends.
    if (unsigned(record.CurrentDifficult) >= unsigned(GameDifficult::NUM))
        record.CurrentDifficult = GameDifficult::MEDIUM;
    DataChanged = true;
}

bool TournamentManager::HasSoundShape() const {
    if (CurrentRound() < 0 || CurrentRound() > ChampionRound || std::ssize(GetAllResult()) != EndRound) return false;
    // Each round has half the places of the one before: 8 entrants would give 8, 4, 2 and 1.
    for (int round = 0; round < EndRound; ++round)
        if (std::ssize(GetRoundFighters(round)) != MaxParticipation >> round) return false;
    return true;
}

bool TournamentManager::HasKnownFighters() const {
    const auto isKnown = [](int id) { return ConfigDataManager::configFighter->GetRecord(id) != nullptr; };
    // Later rounds are skipped, since they still hold NoFighter, which is no fighter's id.
    for (int round = 0; round <= CurrentRound(); ++round)
        if (!std::ranges::all_of(GetRoundFighters(round), isKnown)) return false;
    return isKnown(GetPlayerIds()[0]);
}

void TournamentManager::ResetBracket(int slotValue) {
    mSaveData.CurrentRound = 0;
    mSaveData.RoundResult.resize(EndRound);
    for (int round = 0; round < EndRound; ++round)
        mSaveData.RoundResult[round].Data.assign(MaxParticipation >> round, slotValue);
}

void TournamentManager::EnterTournament(std::span<const int> playerIds) {
    Store(mSaveData.PlayerFighterIds, {playerIds.begin(), playerIds.end()});
    mSaveData.CurrentDifficult = GameData::I().GetDifficulty(GameMode::TOURNAMENT);
    ResetBracket(NoFighter);

    std::vector<int>& entrants = mSaveData.RoundResult[0].Data;
    entrants[0] = GetPlayerIds().at(0);
    std::vector<int> pool = *ConfigDataManager::availableFighters;
    // Keeps the player's own fighter from being drawn as a rival while others are left.
    std::erase(pool, entrants[0]);
    GameHelper::Shuffle(pool);
    for (int slot = 1; slot < MaxParticipation; ++slot) {
        // A small roster is used again, this time with the player's fighter in it. With 5 fighters
        // and 8 places, 4 rivals come from the first pool and 3 from the second.
        if (pool.empty()) {
            pool = *ConfigDataManager::availableFighters;
            GameHelper::Shuffle(pool);
        }
        entrants[slot] = pool.back();
        pool.pop_back();
    }
}

void TournamentManager::OnMatchResult(bool win) {
    if (CurrentRound() >= ChampionRound) return;
    // A win leaves the player's fighter in slot 0. Another id there means the player is out, and
    // the first match is then drawn at random like the others.
    const bool playerFought = IsInTournament() && GetRoundFighters(CurrentRound())[0] == GetPlayerIds()[0];
    PlayRound(playerFought ? std::optional(win ? 0 : 1) : std::nullopt);
    // After a defeat the remaining rounds are played out in the same call, until the check at the
    // top finds a champion.
    if (!win) OnMatchResult(false);
}

void TournamentManager::PlayRound(std::optional<int> firstMatchWinnerSlot) {
    // Taken before the round number goes up, so this is the round being played, while winners
    // below belongs to the next.
    const std::vector<int>& entrants = GetRoundFighters(CurrentRound());
    Count(mSaveData.CurrentRound);
    std::vector<int>& winners = mSaveData.RoundResult[CurrentRound()].Data;
    for (size_t match = 0; match < winners.size(); ++match) {
        const int winner = match == 0 && firstMatchWinnerSlot ? *firstMatchWinnerSlot : Random::Range(0, 2);
        // Match 3 is between slots 6 and 7, and its winner moves to slot 3.
        winners[match] = entrants[2 * match + winner];
    }
}

std::optional<int> TournamentManager::GetOpponent() const {
    if (CurrentRound() >= ChampionRound) return {};
    return GetRoundFighters(CurrentRound())[1];
}

const ConfigFighterRecord* TournamentManager::GetFighterReward() {
    const auto& roster = ConfigDataManager::configFighter->records;
    const auto fighter = std::ranges::find(roster, CurrencyType::TOURNAMENT, &ConfigFighterRecord::price_type);
    return fighter == roster.end() ? nullptr : &*fighter;
}

RewardData TournamentManager::Prize() const {
    // The fighter is a prize only on HARD. Otherwise, or once the player has it, the configured
    // reward at the difficulty's index is paid.
    const ConfigFighterRecord* fighter = GetCurrentDifficult() == GameDifficult::HARD ? GetFighterReward() : nullptr;
    if (fighter && !GameData::I().IsUnlockedFighter(fighter->id)) return {RewardType::CHARACTER, fighter->id};
    return GlobalInfo::I().GetConfigGameMode(GameMode::TOURNAMENT).Rewards.at(size_t(GetCurrentDifficult()));
}

void TournamentManager::RecordPrizeIfWon() {
    // A prize still waiting for this screen is kept, so calling this again does not record a
    // second one.
    if (!CanClaimReward() || OfferedReward::Resume(GlobalInfo::UIMenuTournament)) return;
    const RewardData prize = Prize();
    OfferedReward::Record({.Type = prize._Type,
                           .Amount = prize.CurrentAmount(),
                           .Reason = "tournament_normal",
                           .Location = GlobalInfo::UIMenuTournament});
}

bool TournamentManager::ClaimReward(Action callback) {
    // Read before Close and returned after it, so the answer describes the tournament as it was.
    const bool isChampion = CanClaimReward();
    // A bracket won before its prize was kept in the save has it recorded now.
    if (isChampion) RecordPrizeIfWon();
    if (isChampion) OfferPrize(OfferedReward::Resume(GlobalInfo::UIMenuTournament), callback);
    // Does not wait for the player's choice: the prize is already in the save, and the offer holds
    // it.
    Close();
    return isChampion;
}
