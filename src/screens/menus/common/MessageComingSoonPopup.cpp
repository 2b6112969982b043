#include "screens/menus/common/MessageComingSoonPopup.h"

#include <fmt/core.h>

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/story/StoryModeMenu.h"

REGISTER_COMPONENT(MessageComingSoonPopup);

void MessageComingSoonPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("FightNowButton", FightNowButton);
    fields.Add("FightNowText", FightNowText);
    fields.Add("ContentText", ContentText);
}

void MessageComingSoonPopup::Awake() { FightNowButton->onClick.Subscribe(this, &MessageComingSoonPopup::FightNow); }

void MessageComingSoonPopup::UpdateUI() {
    const std::vector<StoryModeMission>& stages = GlobalInfo::I().GetConfigStoryMode().Data;
    mIsComingSoon = GameData::I().GetStoryModeProgress() >= int(stages.size());
    FightNowText->SetText(mIsComingSoon ? "OK" : "Fight Now");
    if (mIsComingSoon) return ContentText->SetText("Coming soon");

    const std::string boss = ToUpper(ConfigDataManager::Fighter(stages.back().CharacterIds.at(0)).name);
    ContentText->SetText(
        fmt::format("Defeat <color=#E8C568> {} </color> to unlock <color=#E8C568>new world</color>", boss));
}

void MessageComingSoonPopup::FightNow() {
    if (mIsComingSoon)
        PlayMenuSound(MenuSoundIndex::CLICK);
    else
        StoryModeMenu::OnEventUpdateNextButtonStory.Raise();
    Pop();
}
