/*
 * Lists the daily missions as rows built from the config table, and handles claiming, leaving for
 * a mission's screen and restarting the list. UpdateUI first makes the rows match the table, then
 * refreshes each one, and runs again on every mission update while the popup is enabled. A claim
 * is either made at once or held as an offer while the player decides about an ad. That offer is
 * passed along through the callbacks until one of them takes it.
 */
#include "screens/menus/daily/DailyTaskPopup.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/daily/DailyTaskPopup_Item.h"

REGISTER_COMPONENT(DailyTaskPopup);

namespace {

// Whatever multiplier the offer names.
constexpr int AdMultiplier = 2;

// Fetched on each call instead of being kept, so a swapped table is picked up at the next refresh.
const std::vector<ConfigDailyMissionRecord>& Missions() { return ConfigDataManager::configDailyMission->records; }

// An id that the table doesn't have gives an empty reward instead of a null access.
RewardData RewardOf(int missionId) {
    const ConfigDailyMissionRecord* mission = ConfigDataManager::configDailyMission->GetRecord(missionId);
    return mission ? mission->reward_info : RewardData();
}

// Closes the popups and then the menus before opening the screen, so this popup doesn't stay open
// behind it.
void LeaveFor(const char* screen, const ScreenParams& params = {}) {
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::Push(screen, params);
}

void Go(int missionId) {
    switch (missionId) {
        // Versus has no way in from here yet.
        case DailyMission::Versus: Log::Error("TODO"); break;
        case DailyMission::Tournament:
            // While the tournament is closed the press does nothing and the popup stays. When it
            // is open, EnterTournament runs before anything is closed, since its result is
            // LeaveFor's argument.
            if (IsTournamentOpen()) LeaveFor(EnterTournament());
            break;
        case DailyMission::RewardedAd: LeaveFor(GlobalInfo::UIMenuChooseFighter, {false, "FIGHTER"}); break;
        case DailyMission::Spin:
            // Unlike LeaveFor, this closes only the popup layer and leaves the menus beneath in
            // place.
            CanvasManager::PopAllLayer(eUILayer::Popup);
            CanvasManager::Push(GlobalInfo::UIMenuCasino);
            break;
    }
}

}  // namespace

void DailyTaskPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("DailyTaskItemPrefab", DailyTaskItemPrefab);
    fields.Add("RefreshTasks", RefreshTasks);
    fields.Add("BackButton", BackButton);
}

void DailyTaskPopup::Awake() {
    BindButton(BackButton, this, &DailyTaskPopup::Pop, MenuSoundIndex::BACK);
    BindButton(RefreshTasks, this, &DailyTaskPopup::ShowAdsRefreshTask);
    // The template serves only to be copied, so it must not appear as a row itself.
    DailyTaskItemPrefab->SetActive(false);
}

void DailyTaskPopup::OnEnable() {
    DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskPopup::UpdateUI);
}

void DailyTaskPopup::OnDisable() { DailyTaskManager::EventOnDailyMissionUpdated.Unsubscribe(this); }

void DailyTaskPopup::Init(const ScreenParams&) {
    UpdateAdsButton(true);
    UpdateUI();
}

void DailyTaskPopup::HandleSafeChoice() { BackButton->Press(); }

void DailyTaskPopup::UpdateAdsButton(bool available) { SetInteractable(*RefreshTasks, available); }

void DailyTaskPopup::MatchRowsToTable() {
    // Compares ids in order, so rows are kept when only other values of a mission differ; Show
    // reads those afresh anyway. A changed order, such as 1, 2, 3 becoming 1, 3, 2, rebuilds all
    // the rows.
    if (std::ranges::equal(mMissionIds, Missions(), {}, {}, &ConfigDailyMissionRecord::id)) return;
    // The exchange empties mItemList before any row is destroyed. Hiding each row first takes it
    // off the screen whenever Destroy takes effect.
    for (const Ref<DailyTaskPopup_Item>& row : std::exchange(mItemList, {})) {
        row->SetActive(false);
        row->Obj().Destroy();
    }
    mMissionIds.clear();

    const Object& prefab = DailyTaskItemPrefab->Obj();
    for (const ConfigDailyMissionRecord& mission : Missions()) {
        const Ref<DailyTaskPopup_Item> row = Instantiate(prefab, prefab.Parent())->GetComponent<DailyTaskPopup_Item>();
        row->Obj().name = fmt::format("Task{}", mission.id);
        // The template is inactive, so its copy has to be switched on.
        row->SetActive(true);
        // The handlers hold the mission's id and not a reference to its record, which a swap of
        // the table could leave dangling.
        BindButton(
            row->ClaimButton, this, [this, id = mission.id] { Claim(id); }, MenuSoundIndex::CHOOSE);
        BindButton(row->GoButton, this, [id = mission.id] { Go(id); });
        mItemList.push_back(row);
        mMissionIds.push_back(mission.id);
    }
}

void DailyTaskPopup::UpdateUI() {
    // Must come first: the loop below uses one index for both the rows and the table.
    MatchRowsToTable();
    // The last task is to claim the others, so there is nowhere to go for it.
    for (size_t i = 0; i < mItemList.size(); ++i) mItemList[i]->Show(Missions()[i], i + 1 < mItemList.size());

    // An empty table counts as all claimed, so the refresh button would show in place of the list.
    const bool allClaimed =
        std::ranges::all_of(mMissionIds, [](int id) { return DailyTaskManager::I().IsMissionClaimed(id); });
    RefreshTasks->Obj().Parent()->SetActive(allClaimed);
    DailyTaskItemPrefab->Obj().Parent()->SetActive(!allClaimed);
}

// Fighters, the remote switch and a lack of ads all lead to an immediate claim at x1. Otherwise
// the reward is offered first, and the popup's answer decides the multiplier.
void DailyTaskPopup::Claim(int missionId) {
    DailyTaskManager& daily = DailyTaskManager::I();
    const RewardData reward = RewardOf(missionId);
    if (reward.IsFighter() || GameRemoteConfig::I().ABtest_RewardDailyTask || !AdsManager::I().IsRewardAvailable()) {
        daily.ClaimMisson(missionId, 1);
        return;
    }
    const OfferedReward::Pointer claim = daily.OfferMission(missionId);
    // No offer means there is nothing to claim, so no ad popup opens.
    if (!claim) return;
    // The callbacks hold the offer by value, because they run after this method has returned.
    const Action decline = [claim] {
        DailyTaskManager::Take(*claim, 1);
        DailyTaskManager::I().AddCounterCancelWV();
    };
    const Action accept = [this, missionId, claim] { ShowAdsDoubleReward(missionId, claim); };
    // The video doubles, whatever the day's multiplier elsewhere.
    const std::string text = fmt::format("Watch Ads Video to x{} reward!", AdMultiplier);
    CanvasManager::Push(GlobalInfo::UIPopupAdsMessage, {"ADS", text, decline, accept})
        .As<RewardOffer>()
        ->SetReward(reward._Type, reward.CurrentAmount(), AdMultiplier);
}

// Whatever becomes of the ad, the offer is taken: doubled when the video is earned, plain when it
// fails or none is available. A reward of 50 thus gives 100 or 50. Only the earned case counts as
// a multiplier video.
void DailyTaskPopup::ShowAdsDoubleReward(int missionId, const OfferedReward::Pointer& claim) {
    const RewardData reward = RewardOf(missionId);
    const Action claimPlain = [claim] { DailyTaskManager::Take(*claim, 1); };
    const Action claimMultiplied = [claim] {
        DailyTaskManager::Take(*claim, AdMultiplier);
        DailyTaskManager::I().CountMultiplierVideo();
    };
    ShowRewardAd(*this, {.location = UIIdentifier,
                         .itemType = AdItemType(reward._Type, reward._Amount, "x2_"),
                         .onEarned = claimMultiplied,
                         .onFailed = claimPlain,
                         .onNoAd = claimPlain});
}

// The missions are reset only when the ad is earned; no fallback is given for a failed or missing
// one.
void DailyTaskPopup::ShowAdsRefreshTask() {
    const Action reset = [] { DailyTaskManager::I().ResetDailyMission(); };
    ShowRewardAd(*this, {.location = UIIdentifier,
                         .itemType = "refresh_dailytask",
                         .noAdText = GlobalInfo::NoRewardADSLate,
                         .onEarned = reset});
}
