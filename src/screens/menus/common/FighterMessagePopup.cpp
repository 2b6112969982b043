#include "screens/menus/common/FighterMessagePopup.h"

#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FighterMessagePopup);

void FighterMessagePopup::Fields(FieldList& fields) {
    MessagePopup::Fields(fields);
    fields.Add("CharacterAvatar", CharacterAvatar);
    fields.Add("NameCharText", NameCharText);
}

void FighterMessagePopup::Init(const ScreenParams& initParams) {
    MessagePopup::Init(initParams);
    CharacterAvatar->SetActive(false);
}

void FighterMessagePopup::SetCharacter(int fighterId) {
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(fighterId);
    if (!fighter) return;
    CharacterAvatar->sprite = fighter->avatar_full;
    NameCharText->SetText(fighter->name);
    CharacterAvatar->SetActive(true);
}
