// One row of the daily tasks: what to do, how far along it is, and a button to go and do it or to claim its reward.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class Text;
struct ConfigDailyMissionRecord;

class DailyTaskPopup_Item : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Show(const ConfigDailyMissionRecord& mission, bool canGo);

    Ref<Button> ClaimButton, GoButton;
    Ref<Text> ClaimedText, PriceText, ProgressText, TaskDescription;
    Ref<Image> IconReward, BG_Title, ProgressFill;
    Ref<Object> NotificationImage, BGTick, Outline, EventTag;
};
