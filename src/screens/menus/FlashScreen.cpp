#include "screens/menus/FlashScreen.h"

#include "data/remote/GameRemoteConfig.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(FlashScreen);

void FlashScreen::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("LoadingText", LoadingText);
    fields.Optional("CheatChoosePlatform", CheatChoosePlatform);
    fields.Optional("ShowRankText", ShowRankText);
}

void FlashScreen::Awake() {
    if (!CheatChoosePlatform) return;
    CheatChoosePlatform->SetActive(false);
    CheatChoosePlatform->Destroy();
}

void FlashScreen::UpdateStateShowRank() {
    if (ShowRankText) ShowRankText->SetText(GameRemoteConfig::I().IsShowRank ? "Show Rank: On" : "Show Rank: Off");
}

void FlashScreen::Pop() { CanvasManager::PopSelf(*this, /*destroy=*/true); }
