/*
 * Shows the bonus amount of the first-purchase pack and sends the player on to something to buy.
 * The popup sells nothing itself: its buy button opens the pack popup on an unowned pack, or the
 * packs page of the shop when none is left.
 */
#include "screens/store/packs/FirstPurchasePopup.h"

#include "app/ScreenIds.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/shop/ShopMenu.h"
#include "screens/store/packs/IAPPackPopup.h"

REGISTER_COMPONENT(FirstPurchasePopup);

void FirstPurchasePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonBack", ButtonBack);
    fields.Add("ButtonBuy", ButtonBuy);
    fields.Add("DescriptionText", DescriptionText);
    fields.Add("BonusAmountText", BonusAmountText);
}

void FirstPurchasePopup::Awake() {
    BindButton(ButtonBack, this, &FirstPurchasePopup::Pop, MenuSoundIndex::BACK);
    BindButton(ButtonBuy, this, &FirstPurchasePopup::OfferNextPack);
    // The template's own text stays if the pack is not found. A pack that is found must have at
    // least one reward, since `at` throws otherwise.
    if (const PackageInfo* bonus = GameIAP::I().FindPackage(GameIAP::FirstPurchasePack))
        BonusAmountText->SetText("+" + std::to_string(bonus->Rewards.at(0).Amount));
    DescriptionText->SetText(
        "Recruit <color=yellow>MAY</color> for <color=yellow>FREE</color> on your first\n"
        "recharge and claim fantastic rewards!");
}

void FirstPurchasePopup::HandleSafeChoice() { ButtonBack->Press(); }

void FirstPurchasePopup::OfferNextPack() {
    std::vector<std::string> packs = IAPPackPopup::OfferedPacks().Names();
    // After the shuffle, the first unowned name is a random pick among all the unowned ones.
    GameHelper::Shuffle(packs);
    const auto offer = std::ranges::find_if(packs, [](const std::string& name) { return !GameIAP::I().IsOwned(name); });
    if (offer != packs.end())
        CanvasManager::Push(ScreenIds::UIPopupIAPPack, {*offer, UIIdentifier});
    else
        ShopMenu::Open({ShopMenu::eShopMenuType::Packs, 0.0f});
    Pop();
}
