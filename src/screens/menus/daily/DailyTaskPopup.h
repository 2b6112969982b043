// The list of today's tasks. Once all are claimed it gives way to a button that starts them anew for an ad.
#pragma once

#include "data/modes/DailyTaskManager.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class DailyTaskPopup_Item;

class DailyTaskPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateUI();
    void UpdateAdsButton(bool available);
    void ShowAdsDoubleReward(int missionId, const OfferedReward::Pointer& claim);
    void ShowAdsRefreshTask();

    // Copied for each task, beside itself.
    Ref<DailyTaskPopup_Item> DailyTaskItemPrefab;
    // Shown and hidden through its parent.
    Ref<Button> RefreshTasks;
    Ref<Button> BackButton;

private:
    // The table may be swapped for its variant during the run.
    void MatchRowsToTable();
    void Claim(int missionId);

    std::vector<Ref<DailyTaskPopup_Item>> mItemList;
    // The task of each row.
    std::vector<int> mMissionIds;
};
