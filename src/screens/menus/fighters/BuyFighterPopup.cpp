/*
 * Shows one fighter with its stats and offers either a price button or an ad button, depending on
 * the fighter's price type. Init reads the fighter and the decline action from the parameters, and
 * UpdateButton picks the button. A purchase, or the ad that completes the count, closes the popup
 * and announces the fighter, while declining closes it and then runs the caller's action.
 */
#include "screens/menus/fighters/BuyFighterPopup.h"

#include "app/GlobalInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/PopupParts.h"
#include "screens/menus/fighters/FighterStats.h"
#include "screens/menus/fighters/FighterUnlock.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(BuyFighterPopup);

void BuyFighterPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ContentText", ContentText);
    fields.Add("NameCharText", NameCharText);
    fields.Add("CharacterAvatar", CharacterAvatar);
    fields.Add("Stats", Stats);
    fields.Add("ButtonNo", ButtonNo);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("AdsButtonYes", AdsButtonYes);
    fields.Add("PriceText", PriceText);
    fields.Add("AdsPriceText", AdsPriceText);
    fields.Add("LoadingIconAds", LoadingIconAds);
}

void BuyFighterPopup::Awake() {
    BindGuardedButton(ButtonYes, this, &BuyFighterPopup::Yes);
    BindGuardedButton(AdsButtonYes, this, &BuyFighterPopup::WatchUnlockAd);
    BindGuardedButton(ButtonNo, this, &BuyFighterPopup::No, MenuSoundIndex::BACK);
}

void BuyFighterPopup::Init(const ScreenParams& initParams) {
    mNoCallback = OptionalAction(initParams, 1);
    mConfig = initParams.Has(0) ? &ConfigDataManager::Fighter(initParams.Get<int>(0)) : nullptr;
    // Runs even without a fighter: both unlock buttons are then hidden, which matters because
    // their handlers dereference mConfig. Only the way out is left.
    UpdateButton();
    if (!mConfig) {
        Log::Error("[BuyFighterPopup] Not enough params");
        return;
    }
    CharacterAvatar->sprite = mConfig->avatar_full;
    NameCharText->SetText(mConfig->name);
    ContentText->SetText(fmt::format("Do you want to unlock {}?", mConfig->name));
    Stats->Show(*mConfig);
}

void BuyFighterPopup::HandleSafeChoice() { ButtonNo->Press(); }

void BuyFighterPopup::UpdateButton() {
    const bool byAds = mConfig && mConfig->price_type == CurrencyType::ADS;
    AdsButtonYes->SetActive(byAds);
    ButtonYes->SetActive(mConfig && !byAds);
    if (!mConfig) return;
    AdsPriceText->SetText(FighterUnlock::AdCountLabel(*mConfig));
    const int price = mConfig->unlock_price;
    switch (mConfig->price_type) {
        case CurrencyType::ZENIE: PriceText->SetText(fmt::format("{} {}", GlobalInfo::IconGold4, price)); break;
        case CurrencyType::DIAMOND: PriceText->SetText(fmt::format("{} {}", GlobalInfo::IconDiamond5, price)); break;
        default: PriceText->SetNumber(price);
    }
}

void BuyFighterPopup::Yes() {
    // A purchase that does not go through leaves the popup open with the same offer.
    if (FighterUnlock::Purchase(*mConfig, UIIdentifier)) CloseOnFighter();
}

void BuyFighterPopup::No() {
    // The action is moved out of the member before Pop, so it runs after the popup has closed and
    // at most once for each Init.
    const Action followUp = std::exchange(mNoCallback, {});
    Pop();
    if (followUp) followUp();
}

void BuyFighterPopup::WatchUnlockAd() {
    FighterUnlock::WatchAdFor(*this, LoadingIconAds, mConfig->id, UIIdentifier, [this](bool unlocked) {
        // An ad that counts but is not the last moves the label on, say from 1/3 to 2/3, and the
        // popup stays open for the next one.
        UpdateButton();
        if (unlocked) CloseOnFighter();
    });
}

void BuyFighterPopup::CloseOnFighter() {
    Pop();
    FighterUnlock::Announce(mConfig->id);
}
