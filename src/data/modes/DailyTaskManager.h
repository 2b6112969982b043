// Everything that runs by the day: the tasks, the gift, the daily allowances and the counters behind the
// watch-an-ad multiplier. A day is a UTC calendar day; its change is noticed at the start and within a minute.
#pragma once

#include "data/RecordHolder.h"
#include "data/RewardData.h"
#include "data/player/OfferedReward.h"
#include "framework/core/Utility.h"
#include "framework/save/SerializableDictionary.h"

struct DailyRecord {
    void Fields(FieldList& fields);

    int SAVE_VERSION = 1;
    // The day of the year of the last reset.
    int CurrentDay = -1;
    int PlayedDate = -1;
    // By mission id.
    SerializableDictionary<int, int> DailyMissionProgress;
    SerializableDictionary<bool, int> DailyMissionClaimed;
    int DailyMissionClaimTime = 0;
    int FreeTryUsed = 0;
    int CasinoSpinPerDay = 0;
    // The `CurrentDay` of the last gift.
    int DailyRewardDayChecked = -1;
    int DailyRewardClaimedTime = 0;
    int CounterInGameOnDay = 0;
    int CounterOutGameOnDay = 0;
    // Videos watched today for a multiplied reward, plus one; and rewards taken without.
    int CounterWV = 1;
    int CounterCancelWV = 0;
    bool isWasWV = false;
    // The multiplier's counters may still be reset today.
    bool isActiveResetX4 = true;
    // When the game was last left, as a file time.
    int64_t TimeOutOnDay = 0;
    int counterCoinAds = 0;
    int counterDiamondAds = 0;
};

// The ids of the rows that the game feeds.
namespace DailyMission {
inline constexpr int Versus = 1;
inline constexpr int Tournament = 2;
inline constexpr int RewardedAd = 3;
inline constexpr int Spin = 4;
inline constexpr int Claim = 5;
}  // namespace DailyMission

class DailyTaskManager : public SingletonMono<DailyTaskManager>, public RecordHolder<DailyRecord> {
public:
    // The missions were reset or swapped, or one became claimable or was claimed.
    static inline Event<> EventOnDailyMissionUpdated;
    // The gift was claimed.
    static inline Event<> EventDailyRewardUpdated;

    DailyTaskManager() : RecordHolder("dailytask") {}
    void OnAllDataLoaded() override { StartRoutine(CRCheckReset()); }

    void CheckReset();
    static double NextResetRemainSeconds();
    // Day changes seen; 0 on the first day.
    int PlayedDay() const { return mSaveData.PlayedDate; }

    // An id that the table lacks is logged and does nothing.
    void UpdateMissionProgress(int id, int amount);
    int GetMissionProgress(int id) const { return mSaveData.DailyMissionProgress.Get(id); }
    bool CanClaimMission(int id) const;
    bool IsMissionClaimed(int id) const;
    bool ClaimMisson(int id, int multiplier);
    // Claims it now, its reward kept in the save until `Take` pays it; none when it cannot be claimed.
    OfferedReward::Pointer OfferMission(int id);
    // Pays a task's or a gift's reward, times the multiplier, with its reward popup.
    static void Take(OfferedReward& offer, int multiplier);
    void ResetDailyMission();

    // One gift for each day of play, until the list runs out. A missed day loses nothing.
    bool HasDailyReward() const;
    std::optional<RewardData> GetCurrentDailyReward() const;
    // By the day of the calendar, from 0. A fighter that the player has is replaced.
    static RewardData GiftOfDay(int day);
    void ClaimDailyReward(int multiplier);
    // Today's gift, which its `Take` claims; none when there is none.
    OfferedReward::Pointer OfferDailyReward();
    int GetDailyRewardClaimedTime() const { return mSaveData.DailyRewardClaimedTime; }
    // Opens the gift's screen if one is waiting.
    void CheckDailyReward() const;

    bool CanFreeTry() const;
    void UseFreeTry() { Count(mSaveData.FreeTryUsed); }
    int CasinoSpinPerDay() const { return mSaveData.CasinoSpinPerDay; }
    void SetCasinoSpinPerDay(int spins) { Store(mSaveData.CasinoSpinPerDay, spins); }
    int GetCounterCoinAds() const { return mSaveData.counterCoinAds; }
    void AddCounterCoinAds() { Count(mSaveData.counterCoinAds); }
    int GetCounterDiamondAds() const { return mSaveData.counterDiamondAds; }
    void AddCounterDiamondAds() { Count(mSaveData.counterDiamondAds); }

    int GetCounterInGameOnDay() const { return mSaveData.CounterInGameOnDay; }
    void AddCounterInGameOnDay() { Count(mSaveData.CounterInGameOnDay); }
    int GetCounterOutGameOnDay() const { return mSaveData.CounterOutGameOnDay; }
    void AddCounterOutGameOnDay();
    DateTime GetTimeOutOnDay() const;

    int GetCounterWV() const { return mSaveData.CounterWV; }
    void AddCounterWV() { Count(mSaveData.CounterWV); }
    int GetCounterCancelWV() const { return mSaveData.CounterCancelWV; }
    void AddCounterCancelWV() { Count(mSaveData.CounterCancelWV); }
    bool GetIsWasWV() const { return mSaveData.isWasWV; }
    void SetIsWasWV(bool watched) { Store(mSaveData.isWasWV, watched); }
    // A video has been watched for a multiplied reward.
    void CountMultiplierVideo();
    // The multiplier is raised for the day's first video and every fifth, and more for a player who keeps declining.
    bool IsActiveX4() const;
    bool IsActiveX5() const;

private:
    void OnDataSet(bool fresh) override;
    Routine LoadingConfigDailyMission();
    void AddMissingMissions();
    void CheckCanRewardX4();
    void TimeToResetX4();
    void ResetVideoCounters();
    void CountLeavesBeforeLoad();
    Routine CRCheckReset();

    // The leaves made before the record was loaded, and the time of the last, for the record once it is there.
    int mLeavesBeforeLoad = 0;
    int64_t mLastLeaveBeforeLoad = 0;
};
