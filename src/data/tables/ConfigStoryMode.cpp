/*
 * Reads the story's stages and numbers them by position.
 */
#include "data/tables/ConfigStoryMode.h"

#include "engine/assets/Fields.h"

void StoryModeMission::Fields(FieldList& fields) {
    fields.Add("IsBoss", IsBoss);
    fields.Add("CharacterIds", CharacterIds);
    fields.Add("MapId", MapId);
    fields.Add("Reward", Reward);
    fields.Add("AlternativeReward", AlternativeReward);
    fields.Add("AILevel", AILevel);
    fields.Add("HPScale", HPScale);
    fields.Add("DamageScale", DamageScale);
    // Needed because the first id is taken as the opponent.
    fields.Check(!CharacterIds.empty(), "a stage needs an opponent");
}

void ConfigStoryMode::Fields(FieldList& fields) { fields.Required("Data", Data); }

// `MissionID` is not read from the asset, so this has to run after `Data` is filled, and again if
// its order changes.
void ConfigStoryMode::SetID() {
    for (size_t i = 0; i < Data.size(); ++i) Data[i].MissionID = int(i);
}
