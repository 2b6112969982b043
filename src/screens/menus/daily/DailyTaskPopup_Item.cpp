/*
 * Fills one mission row from its config record and from the progress held by DailyTaskManager.
 * Show sets every part that depends on state each time, so the same row can be refreshed
 * repeatedly. The row's buttons are bound by its owner, not here.
 */
#include "screens/menus/daily/DailyTaskPopup_Item.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(DailyTaskPopup_Item);

void DailyTaskPopup_Item::Fields(FieldList& fields) {
    fields.Add("ClaimButton", ClaimButton);
    fields.Add("GoButton", GoButton);
    fields.Add("ClaimedText", ClaimedText);
    fields.Add("PriceText", PriceText);
    fields.Add("ProgressText", ProgressText);
    fields.Add("TaskDescription", TaskDescription);
    fields.Add("IconReward", IconReward);
    fields.Add("BG_Title", BG_Title);
    fields.Add("ProgressFill", ProgressFill);
    fields.Add("NotificationImage", NotificationImage);
    fields.Add("BGTick", BGTick);
    fields.Add("Outline", Outline);
    fields.Add("EventTag", EventTag);
}

void DailyTaskPopup_Item::Show(const ConfigDailyMissionRecord& mission, bool canGo) {
    const GlobalInfo& info = GlobalInfo::I();
    TaskDescription->SetText(mission.desciption);
    PriceText->SetNumber(mission.reward_info.CurrentAmount());
    // A fighter is a single prize, so its amount is hidden.
    PriceText->SetActive(!mission.reward_info.IsFighter());
    IconReward->sprite = info.RewardIcon.at(size_t(mission.reward_info._Type));
    EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());

    const DailyTaskManager& daily = DailyTaskManager::I();
    const int progress = daily.GetMissionProgress(mission.id);
    const bool isDone = progress >= mission.target;
    ProgressText->SetActive(!isDone);
    ProgressText->SetText(fmt::format("{}/{}", progress, mission.target));
    // Progress 3 of 5 fills 0.6, and progress beyond the target stays at 1. A target of 0 counts
    // as done, which also avoids dividing by zero.
    ProgressFill->fillAmount = isDone ? 1 : float(progress) / float(mission.target);
    BGTick->SetActive(isDone);

    const bool isClaimed = daily.IsMissionClaimed(mission.id);
    const bool canClaim = daily.CanClaimMission(mission.id);
    // Exactly one of the two buttons shows. Go appears for an unfinished mission that has
    // somewhere to go; in the other cases the claim button takes its place, and it can be pressed
    // only while canClaim holds.
    const bool showsGo = canGo && !canClaim && !isClaimed;
    GoButton->SetActive(showsGo);
    ClaimButton->SetActive(!showsGo);
    ClaimedText->SetText(isClaimed ? "CLAIMED" : "CLAIM");
    SetInteractable(*ClaimButton, canClaim);
    NotificationImage->SetActive(canClaim);
    Outline->SetActive(canClaim);
    // Colour 0 marks a row that can be claimed, and colour 1 any other.
    BG_Title->color = info.DailyTask[canClaim ? 0 : 1];
}
