/*
 * Fills the popup's texts and pictures from one stage and the reward its caller passes in. It only
 * presents: showing and hiding the popup stay with the menu that owns it.
 */
#include "screens/menus/story/StoryMissionPopup.h"

#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/story/StoryModeMenu.h"

REGISTER_COMPONENT(StoryMissionPopup);

void StoryMissionPopup::Fields(FieldList& fields) {
    fields.Add("MapLevelText", MapLevelText);
    fields.Add("NPCNameText", NPCNameText);
    fields.Add("MissionMap", MissionMap);
    fields.Add("RightCharacter", RightCharacter);
    fields.Add("RewardIcon", RewardIcon);
    fields.Add("RewardImageCharacter", RewardImageCharacter);
    fields.Add("RewardAmount", RewardAmount);
    fields.Add("EventTag", EventTag);
}

void StoryMissionPopup::Show(const StoryModeMission& stage, const RewardData& reward) {
    const GlobalInfo& looks = GlobalInfo::I();
    const ConfigFighterRecord& opponent = ConfigDataManager::Fighter(StoryModeMenu::OpponentOf(stage));
    // IDs count from 0, so the stage with ID 0 reads "STAGE 1".
    MapLevelText->SetText("STAGE " + std::to_string(stage.MissionID + 1));
    MissionMap->sprite = looks.MiniMap.at(stage.MapId);
    RightCharacter->sprite = opponent.avatar_full;
    NPCNameText->SetText(opponent.name);
    EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());

    // The popup is filled again for each stage, so both pictures are switched every time and none
    // is left over from the stage before.
    RewardIcon->SetActive(!reward.IsFighter());
    RewardImageCharacter->SetActive(reward.IsFighter());
    if (reward.IsFighter()) {
        // For a fighter the amount holds the fighter's ID, so it is looked up here and the name is
        // shown in place of a number.
        const ConfigFighterRecord& prize = ConfigDataManager::Fighter(reward.OriginAmount());
        RewardImageCharacter->sprite = prize.avatar_full;
        RewardAmount->SetText(prize.name);
    } else {
        RewardIcon->sprite = looks.RewardIcon.at(size_t(reward._Type));
        RewardAmount->SetNumber(reward.CurrentAmount());
    }
}
