/*
 * Runs the daily reset and what depends on it: mission progress and claims, the gift, the
 * allowances and the counters behind the ad multiplier. The state lives in one save record, which
 * OnDataSet brings up to date after loading and a routine then checks again every minute.
 * CheckReset clears the daily fields when the server's day differs from the stored one. Rewards
 * are paid in two steps: an Offer method yields an OfferedReward, and Take settles it with a
 * multiplier. Some fields are assigned directly and rely on a Store or Count beside them to mark
 * the record as changed.
 */
#include "data/modes/DailyTaskManager.h"

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/SavedTime.h"
#include "data/player/GameData.h"
#include "data/player/OfferedReward.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "framework/core/TimeServer.h"
#include "framework/ui/CanvasManager.h"

using namespace std::chrono;

REGISTER_COMPONENT(DailyTaskManager);

namespace {

// In seconds. The first leaves time for the table of tasks to be swapped for its variant.
constexpr float MissionTableDelay = 0.2f;
constexpr float ResetCheckInterval = 60;

constexpr int VideosBetweenBoosts = 5;
constexpr int DeclinesForBestBoost = 3;

// From 1.
int DayOfYear(DateTime time) {
    // For 1 February the difference is 31 days, so the result is 32.
    const sys_days date = floor<days>(time);
    return int((date - sys_days(year_month_day(date).year() / January / 1)).count()) + 1;
}

int HourOfDay(DateTime time) { return int(floor<hours>(time - floor<days>(time)).count()); }

const ConfigDailyMissionRecord* FindMission(int id) {
    const ConfigDailyMissionRecord* mission = ConfigDataManager::configDailyMission->GetRecord(id);
    if (!mission) Log::Info("[DailyTaskManager] Input mission id is invalid!!!");
    return mission;
}

// Fixes the amount at the time of the offer, perk included. The reason has to end in "_normal",
// because Take looks for that suffix.
PendingReward Terms(const RewardData& reward, std::string source, const std::string& screen) {
    return {.Type = reward._Type,
            .Amount = reward.CurrentAmount(),
            .Reason = std::move(source) + "_normal",
            .Location = screen};
}

}  // namespace

void DailyRecord::Fields(FieldList& fields) {
    fields.Add("SAVE_VERSION", SAVE_VERSION);
    fields.Add("CurrentDay", CurrentDay);
    fields.Add("PlayedDate", PlayedDate);
    fields.Add("DailyMissionProgress", DailyMissionProgress);
    fields.Add("DailyMissionClaimed", DailyMissionClaimed);
    fields.Add("DailyMissionClaimTime", DailyMissionClaimTime);
    fields.Add("FreeTryUsed", FreeTryUsed);
    fields.Add("CasinoSpinPerDay", CasinoSpinPerDay);
    fields.Add("DailyRewardDayChecked", DailyRewardDayChecked);
    fields.Add("DailyRewardClaimedTime", DailyRewardClaimedTime);
    fields.Add("CounterInGameOnDay", CounterInGameOnDay);
    fields.Add("CounterOutGameOnDay", CounterOutGameOnDay);
    fields.Add("CounterWV", CounterWV);
    fields.Add("CounterCancelWV", CounterCancelWV);
    fields.Add("isWasWV", isWasWV);
    fields.Add("isActiveResetX4", isActiveResetX4);
    fields.Add("TimeOutOnDay", TimeOutOnDay);
    fields.Add("counterCoinAds", counterCoinAds);
    fields.Add("counterDiamondAds", counterDiamondAds);
}

// The order matters. CheckReset zeroes the leave counter, so the leaves made before loading are
// added after it. This start is counted before CheckCanRewardX4 reads the number of starts.
// TimeToResetX4 comes last, because it needs the time of the last leave and may clear the flag
// that CheckCanRewardX4 has just set.
void DailyTaskManager::OnDataSet(bool) {
    // The value is used as an index into the gift list, so it must not be negative.
    mSaveData.DailyRewardClaimedTime = std::max(mSaveData.DailyRewardClaimedTime, 0);
    StartRoutine(LoadingConfigDailyMission());
    CheckReset();
    CountLeavesBeforeLoad();
    AddCounterInGameOnDay();
    CheckCanRewardX4();
    TimeToResetX4();
}

Routine DailyTaskManager::LoadingConfigDailyMission() {
    co_await Seconds(MissionTableDelay);
    AddMissingMissions();
}

Routine DailyTaskManager::CRCheckReset() {
    while (true) {
        CheckReset();
        co_await Seconds(ResetCheckInterval);
    }
}

void DailyTaskManager::CheckReset() {
    // Without server time the day is left alone, and the routine tries again on its next pass.
    if (!TimeServer::IsServerTime()) return;
    const DateTime now = TimeServer::CurrentDateTime();
    DailyRecord& record = mSaveData;
    if (DayOfYear(now) == record.CurrentDay) return;
    record.CurrentDay = DayOfYear(now);
    // PlayedDate starts at -1, so the first reset brings it to 0. Count also marks the record as
    // changed, which the plain assignments around it do not.
    Count(record.PlayedDate);
    record.FreeTryUsed = record.CasinoSpinPerDay = 0;
    record.CounterInGameOnDay = record.CounterOutGameOnDay = 0;
    record.counterCoinAds = record.counterDiamondAds = 0;
    ResetVideoCounters();
    record.isActiveResetX4 = true;
    // Until the player leaves, the hours that TimeToResetX4 waits for run from this reset.
    record.TimeOutOnDay = ToFileTime(now);
    ResetDailyMission();
    GameData::I().RecheckAdPack();
}

// Only the day's first start is boosted.
void DailyTaskManager::CheckCanRewardX4() {
    if (GetCounterInGameOnDay() > 1) SetIsWasWV(true);
}

void DailyTaskManager::TimeToResetX4() {
    const DateTime now = Utility::GetCurrentTime();
    const DateTime left = GetTimeOutOnDay();
    if (!mSaveData.isActiveResetX4 || DayOfYear(now) != DayOfYear(left)) return;
    // Minutes are ignored: if PlusHour were 2, a leave at 10:59 would allow the reset from 12:00.
    // A sum above 23 is not reached on the same day, so no reset follows then.
    if (HourOfDay(now) < HourOfDay(left) + GlobalInfo::PlusHour) return;
    ResetVideoCounters();
    // Allows this reset once a day, until CheckReset raises the flag again.
    mSaveData.isActiveResetX4 = false;
}

void DailyTaskManager::ResetVideoCounters() {
    mSaveData.CounterWV = 1;
    mSaveData.CounterCancelWV = 0;
    SetIsWasWV(false);
}

double DailyTaskManager::NextResetRemainSeconds() {
    return duration<double>(Utility::GetCurrentDate() + days(1) - Utility::GetCurrentTime()).count();
}

void DailyTaskManager::AddMissingMissions() {
    for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records) {
        // The bare index is there to create an entry for a mission that the save does not know
        // yet; existing progress stays.
        mSaveData.DailyMissionProgress[mission.id];
        mSaveData.DailyMissionClaimed[mission.id];
    }
}

void DailyTaskManager::ResetDailyMission() {
    mSaveData.DailyMissionProgress = {};
    mSaveData.DailyMissionClaimed = {};
    // Being a Store, this also marks the two emptied dictionaries above for saving.
    Store(mSaveData.DailyMissionClaimTime, 0);
    AddMissingMissions();
    EventOnDailyMissionUpdated.Raise();
}

void DailyTaskManager::UpdateMissionProgress(int id, int amount) {
    if (!FindMission(id)) return;
    Count(mSaveData.DailyMissionProgress[id], amount);
    // Progress short of the target, or on a mission already claimed, is saved without an event.
    if (CanClaimMission(id)) EventOnDailyMissionUpdated.Raise();
}

bool DailyTaskManager::CanClaimMission(int id) const {
    const ConfigDailyMissionRecord* mission = FindMission(id);
    return mission && !IsMissionClaimed(id) && GetMissionProgress(id) >= mission->target;
}

bool DailyTaskManager::IsMissionClaimed(int id) const {
    return FindMission(id) && mSaveData.DailyMissionClaimed.Get(id);
}

bool DailyTaskManager::ClaimMisson(int id, int multiplier) {
    const OfferedReward::Pointer claim = OfferMission(id);
    if (claim) Take(*claim, multiplier);
    return bool(claim);
}

OfferedReward::Pointer DailyTaskManager::OfferMission(int id) {
    if (!CanClaimMission(id)) return {};
    OfferedReward::Pointer claim =
        OfferedReward::Record(Terms(FindMission(id)->reward_info, "dailytask", GlobalInfo::UIPopupDailyTask));
    // Set before the progress update below, so that claiming the Claim mission itself does not
    // make it claimable again.
    mSaveData.DailyMissionClaimed[id] = true;
    Count(mSaveData.DailyMissionClaimTime);
    GameTracking::TrackDailyMission(id, mSaveData.DailyMissionClaimTime);
    // Raises the event only if the Claim mission is now claimable, so the event for this claim is
    // raised separately.
    UpdateMissionProgress(DailyMission::Claim, 1);
    EventOnDailyMissionUpdated.Raise();
    return claim;
}

bool DailyTaskManager::HasDailyReward() const {
    // With seven gifts, a count of 7 ends the series. CurrentDay moves only in CheckReset, so a
    // claimed gift blocks the next one until a new day has been noticed.
    return GetDailyRewardClaimedTime() < std::ssize(GlobalInfo::I().GetConfigDailyReward().OriginReward) &&
           mSaveData.CurrentDay != mSaveData.DailyRewardDayChecked;
}

std::optional<RewardData> DailyTaskManager::GetCurrentDailyReward() const {
    const int day = GetDailyRewardClaimedTime();
    if (day >= std::ssize(GlobalInfo::I().GetConfigDailyReward().OriginReward)) return {};
    return GiftOfDay(day);
}

RewardData DailyTaskManager::GiftOfDay(int day) {
    const ConfigDailyReward& gifts = GlobalInfo::I().GetConfigDailyReward();
    const RewardData& gift = gifts.OriginReward.at(day);
    // The alternative is taken from the same index, so its list needs an entry wherever a fighter
    // is offered.
    return gift.IsFighter() && GameData::I().IsUnlockedFighter(gift._Amount) ? gifts.AlternativeReward.at(day) : gift;
}

void DailyTaskManager::Take(OfferedReward& offer, int multiplier) {
    std::string reason = offer.Terms().Reason;
    // Turns "dailytask_normal" into "dailytask_ads". A reason without the suffix would make
    // replace throw, as rfind would find no position.
    if (multiplier > 1) reason.replace(reason.rfind("_normal"), std::string_view("_normal").size(), "_ads");
    offer.Settle(offer.Multiplied(multiplier), reason, true, {});
}

void DailyTaskManager::ClaimDailyReward(int multiplier) {
    if (const OfferedReward::Pointer claim = OfferDailyReward()) Take(*claim, multiplier);
}

OfferedReward::Pointer DailyTaskManager::OfferDailyReward() {
    if (!HasDailyReward()) return {};
    // HasDailyReward has already checked the count against the list, so there is a value here.
    const RewardData gift = GetCurrentDailyReward().value();
    // Holds the gift by value, so what is tracked is what was offered, even if the fighter has
    // been unlocked since.
    const auto claim = [this, gift] {
        // Tracked before the count goes up, so the first gift is reported as day 0.
        GameTracking::TrackDailyReward(GetDailyRewardClaimedTime(), gift._Type, gift.OriginAmount());
        Count(mSaveData.DailyRewardClaimedTime);
        mSaveData.DailyRewardDayChecked = mSaveData.CurrentDay;
        EventDailyRewardUpdated.Raise();
    };
    return OfferedReward::Offer(Terms(gift, "dailyreward", GlobalInfo::UIPopupDailyGift), claim);
}

void DailyTaskManager::CheckDailyReward() const {
    if (HasDailyReward() && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupDailyGift))
        CanvasManager::Push(GlobalInfo::UIPopupDailyGift);
}

bool DailyTaskManager::CanFreeTry() const { return mSaveData.FreeTryUsed < GameRemoteConfig::I().MaxTrialPerDay; }

void DailyTaskManager::AddCounterOutGameOnDay() {
    const int64_t now = ToFileTime(Utility::GetCurrentTime());
    if (!HasData()) {
        // The loaded record would replace the count.
        ++mLeavesBeforeLoad;
        mLastLeaveBeforeLoad = now;
        return;
    }
    Count(mSaveData.CounterOutGameOnDay);
    mSaveData.TimeOutOnDay = now;
}

void DailyTaskManager::CountLeavesBeforeLoad() {
    if (mLeavesBeforeLoad == 0) return;
    // The exchange empties the pending count, so the same leaves cannot be added twice.
    Count(mSaveData.CounterOutGameOnDay, std::exchange(mLeavesBeforeLoad, 0));
    mSaveData.TimeOutOnDay = mLastLeaveBeforeLoad;
}

DateTime DailyTaskManager::GetTimeOutOnDay() const { return FromFileTime(mSaveData.TimeOutOnDay); }

void DailyTaskManager::CountMultiplierVideo() {
    AddCounterWV();
    SetIsWasWV(true);
}

bool DailyTaskManager::IsActiveX4() const {
    // CounterWV starts at 1, so it reaches 5 after four videos and the boost falls on the fifth.
    // The flag covers the time before the first video.
    return (GetCounterWV() != 0 && GetCounterWV() % VideosBetweenBoosts == 0) || !GetIsWasWV();
}

// Whenever this holds, IsActiveX4 holds too, so code choosing between them has to ask this one
// first.
bool DailyTaskManager::IsActiveX5() const { return !GetIsWasWV() && GetCounterCancelWV() >= DeclinesForBestBoost; }
