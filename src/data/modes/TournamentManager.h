// The knock-out bracket of sixteen. The player fights one match a round and a coin decides the others.
// The bracket is saved, so a tournament survives a restart.
#pragma once

#include <span>

#include "data/RecordHolder.h"
#include "data/RewardData.h"

struct ConfigFighterRecord;

struct TournamentRoundResult {
    void Fields(FieldList& fields) { fields.Add("Data", Data); }

    // Fighter ids, NoFighter where undecided. Slots 2k and 2k + 1 meet for slot k of the next round, and the
    // player, while still in, has slot 0.
    std::vector<int> Data;
};

struct TournamentRecord {
    static constexpr int CURRENT_SAVE_VERSION = 3;

    void Fields(FieldList& fields);

    int SAVE_VERSION = CURRENT_SAVE_VERSION;
    // Empty when no tournament is running.
    std::vector<int> PlayerFighterIds;
    int CurrentRound = 0;
    std::vector<TournamentRoundResult> RoundResult;
    GameDifficult CurrentDifficult = GameDifficult::MEDIUM;
};

class TournamentManager : public Singleton<TournamentManager>, public RecordHolder<TournamentRecord> {
public:
    static constexpr int MaxParticipation = 16;
    // The number of rounds, the last of which holds only the champion.
    static constexpr int EndRound = 5;
    static constexpr int ChampionRound = EndRound - 1;

    TournamentManager() : RecordHolder("tournament") {}

    bool IsInTournament() const { return !mSaveData.PlayerFighterIds.empty(); }
    void EnterTournament(std::span<const int> playerIds);
    // A loss plays out the rest of the bracket at once.
    void OnMatchResult(bool win);
    // Offers the champion's prize, if the player has won it, and closes the tournament either way.
    // The callback runs after the prize's popup.
    bool ClaimReward(Action callback);
    // The prize is the player's from the blow that wins the final: it waits in the save for its claim.
    void RecordPrizeIfWon();
    // Ends the tournament without its claim.
    void Close() { Store(mSaveData.PlayerFighterIds, {}); }

    // The round whose match comes next; `ChampionRound` once the bracket is complete.
    int CurrentRound() const { return mSaveData.CurrentRound; }
    // None once the bracket is complete.
    std::optional<int> GetOpponent() const;
    const std::vector<int>& GetRoundFighters(int round) const { return mSaveData.RoundResult.at(round).Data; }
    const std::vector<TournamentRoundResult>& GetAllResult() const { return mSaveData.RoundResult; }
    GameDifficult GetCurrentDifficult() const { return mSaveData.CurrentDifficult; }
    const std::vector<int>& GetPlayerIds() const { return mSaveData.PlayerFighterIds; }
    int GetWinTournamentCharacter() const { return GetRoundFighters(ChampionRound)[0]; }
    bool IsTournamentEnded() const { return GetWinTournamentCharacter() >= 0; }
    bool CanClaimReward() const { return IsInTournament() && GetWinTournamentCharacter() == GetPlayerIds()[0]; }
    // The fighter that the hard tournament awards; null if the roster has none.
    static const ConfigFighterRecord* GetFighterReward();

private:
    void OnDataSet(bool fresh) override;
    bool HasSoundShape() const;
    bool HasKnownFighters() const;
    void ResetBracket(int slotValue);
    void PlayRound(std::optional<int> firstMatchWinnerSlot);
    RewardData Prize() const;
};
