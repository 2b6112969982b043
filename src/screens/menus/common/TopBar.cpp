/*
 * Mirrors the two currency balances from GameData into texts. The bar listens to the change events
 * between OnEnable and OnDisable and reads the balance afresh at each event, so it holds no amount
 * of its own. The store buttons are bound once in Awake and share OpenStore.
 */
#include "screens/menus/common/TopBar.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(TopBar);

namespace {

void OpenStore(const char* popup) {
    // The click is heard even when the input lock keeps the store from opening.
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (!*GlobalInfo::IsLockInput) CanvasManager::Push(popup);
}

}  // namespace

void TopBar::Fields(FieldList& fields) {
    fields.Add("SoftCurrencyText", SoftCurrencyText);
    fields.Add("HardCurrencyText", HardCurrencyText);
    fields.Optional("BuySoftCurrencyButton", BuySoftCurrencyButton);
    fields.Optional("BuyHardCurrencyButton", BuyHardCurrencyButton);
}

void TopBar::Awake() {
    // The store buttons are optional fields, so a bar may have just the amounts.
    if (BuySoftCurrencyButton) BuySoftCurrencyButton->onClick.Subscribe(this, OpenGoldPopup);
    if (BuyHardCurrencyButton) BuyHardCurrencyButton->onClick.Subscribe(this, OpenDiamondPopup);
}

void TopBar::OnEnable() {
    // The event's arguments are ignored, since the handler asks GameData for the balance.
    GameData::EventOnSoftCurrencyChanged.Subscribe(this, [this](auto...) { UpdateSoftCurrency(); });
    GameData::EventOnHardCurrencyChanged.Subscribe(this, [this](auto...) { UpdateHardCurrency(); });
    // Changes made while the bar was hidden raised no handler here, so the texts are refreshed at
    // each showing.
    UpdateSoftCurrency();
    UpdateHardCurrency();
}

void TopBar::OnDisable() {
    GameData::EventOnSoftCurrencyChanged.Unsubscribe(this);
    GameData::EventOnHardCurrencyChanged.Unsubscribe(this);
}

void TopBar::UpdateSoftCurrency() { SoftCurrencyText->SetNumber(GameData::I().GetSoftCurrency()); }
void TopBar::UpdateHardCurrency() { HardCurrencyText->SetNumber(GameData::I().GetHardCurrency()); }
void TopBar::OpenGoldPopup() { OpenStore(GlobalInfo::UIPopupGoldIAP); }
void TopBar::OpenDiamondPopup() { OpenStore(GlobalInfo::UIPopupDiamondIAP); }
