/*
 * Fills a banner from the pack named in PackName and opens that pack's offer on a press. Title and
 * discount are read once, in Awake, while UpdateUI can be called again whenever the diamond figure
 * may have changed. Most parts are optional, so each method checks for those it paints.
 */
#include "screens/menus/main/MainMenu_BigPromo.h"

#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/store/packs/PackCheckout.h"

REGISTER_COMPONENT(MainMenu_BigPromo);

void MainMenu_BigPromo::OpenOffer(const std::string& packName) {
    // The first-purchase pack has a popup of its own, which takes no parameters; the others share
    // one that needs the pack's name and the main menu's identifier as location.
    if (packName == GameIAP::FirstPurchasePack)
        CanvasManager::Push(GlobalInfo::UIPopupFirstPurchase);
    else
        CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {packName, GlobalInfo::UIMenuMain});
}

void MainMenu_BigPromo::Fields(FieldList& fields) {
    fields.Add("PackName", PackName);
    fields.Add("BuyButton", BuyButton);
    fields.Optional("PackNameUIText", PackNameUIText);
    fields.Optional("PromotionHolder", PromotionHolder);
    fields.Optional("PromoPercentText", PromoPercentText);
    fields.Optional("ContentDiamondText", ContentDiamondText);
    fields.Optional("AmountDiamondText", AmountDiamondText);
    fields.Optional("BG_Title", BG_Title);
}

void MainMenu_BigPromo::Awake() {
    BindButton(BuyButton, this, &MainMenu_BigPromo::OnBuy);
    // PackName must be filled in by now, as nothing here reads the title again. An unknown pack
    // leaves the title empty.
    const PackageInfo* pack = GameIAP::I().FindPackage(PackName);
    if (PackNameUIText) PackNameUIText->SetText(pack ? pack->Title : "");
    // The discount needs both its holder and its text; with either missing, neither is touched.
    if (!PromotionHolder || !PromoPercentText) return;
    const int percentOff = GameIAP::GetPackPercentOff(PackName);
    // A discount of 0 hides the holder, so the text set below is not seen.
    PromotionHolder->SetActive(percentOff > 0);
    PromoPercentText->SetText(DiscountText(percentOff));
}

void MainMenu_BigPromo::UpdateUI() {
    const int diamonds = GameRemoteConfig::I().CurrentPriceDiamondPackRemoveAdsOffer();
    if (ContentDiamondText) ContentDiamondText->SetText(fmt::format("{}\nDiamonds", diamonds));
    if (AmountDiamondText) AmountDiamondText->SetNumber(diamonds);
}

void MainMenu_BigPromo::UpdateRandomColorBGTitle() {
    // A banner without a title image, or an empty colour list, keeps its colour.
    const std::vector<Color>& colors = GlobalInfo::I().Colors;
    // The list's last colour is never drawn.
    if (BG_Title && !colors.empty()) BG_Title->color = colors[Random::Cosmetic().Range(0, int(colors.size()) - 1)];
}
