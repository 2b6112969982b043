/*
 * Asks for a rating under an icon chosen for the platform. A no and the safe choice only close the
 * popup and save nothing, so the question can come up again.
 */
#include "screens/battle/results/RatePopup.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "screens/menus/common/MenuButtons.h"
#include "services/Settings.h"

REGISTER_COMPONENT(RatePopup);

void RatePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonNo", ButtonNo);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("IconRate", IconRate);
}

void RatePopup::Awake() {
    BindButton(ButtonNo, this, &RatePopup::No, MenuSoundIndex::BACK);
    BindButton(ButtonYes, this, &RatePopup::RateGame);
    const GlobalInfo& global = GlobalInfo::I();
    GlobalInfo::ChangeSpritePlatform(IconRate, global.spriteAsset_IOS.Icon_Rate, global.spriteAsset_Android.Icon_Rate);
}

void RatePopup::HandleSafeChoice() { ButtonNo->Press(); }

void RatePopup::RateGame() {
    // Saved on the press itself, before the store opens: whether the player then really rates the
    // game is not known here.
    GameData::I().SetRateStatus(true);
    Pop();
    const Settings& settings = Settings::Get();
    // Without a configured store page nothing opens, yet the yes is kept and the popup has closed.
    if (!settings.storePageUrl.empty())
        GetPlatform().device.OpenUrl(settings.storePageUrl + "?id=" + settings.applicationId);
}
