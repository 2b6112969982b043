// The story map's own popup, which presents a stage: its arena, its opponent and what a win pays.
#pragma once

#include <vector>

#include "framework/ui/BaseUIComp.h"

class Image;
class Text;
struct RewardData;
struct StoryModeMission;

class StoryMissionPopup : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    void Show(const StoryModeMission& stage, const RewardData& reward);

    Ref<Text> MapLevelText, NPCNameText;
    Ref<Image> MissionMap, RightCharacter;
    // A fighter is shown as its figure; anything else as an icon and an amount.
    Ref<Image> RewardIcon, RewardImageCharacter;
    Ref<Text> RewardAmount;
    // Says that the remove-ads offer doubles the reward.
    Ref<Object> EventTag;
};
