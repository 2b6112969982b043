/*
 * Shows how the current pack can be had and carries it out: by purchase, by a promotion paid in
 * ads, or by an offline offer paid in ads. Show sets the pack and the screens to report, and
 * UpdateUI picks one of the three buttons. Each press ends in Finish, directly or after an ad,
 * except that the first-purchase pack opens a popup instead. Finish repaints, and when the pack
 * was taken it also celebrates and raises the events.
 */
#include "screens/store/packs/PackCheckout.h"

#include <fmt/format.h>

#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/packs/PromoPackMain.h"

REGISTER_COMPONENT(PackCheckout);

namespace {

constexpr const char* Celebration = "UI/Store/Confetti";

std::string WatchText(int watched, int price) { return fmt::format("WATCH {}/{}", watched, price); }

// Null means that the pack has no offline offer, and UpdateUI then tries the other buttons.
const ConfigAdsPackIAPRecord* OfflineOffer(const std::string& packName) {
    return GlobalInfo::I().GetConfigAdsPackIAP().Find(packName);
}

bool CountPromotionAd(const std::string& packName, const std::string& location) {
    // The promotion counts ads for each pack by name, unlike the offline offer. The view is
    // recorded before the claim, so the ad just watched counts towards the price.
    GameData::I().OnWatchAdsPromoPack(packName);
    return GameData::I().ClaimAdsPromoPack(packName, location);
}

// One count serves every pack, and a grant does not reset it.
bool CountOfflineAd(const std::string& packName, const std::string& location) {
    GameData& player = GameData::I();
    player.SetCurrentWatchPackAds(Saturate(int64_t(player.CurrentWatchPackAds()) + 1));
    // With a price of 3, the first two ads from zero return false and the third goes on to unlock
    // the pack.
    if (player.CurrentWatchPackAds() < OfflineOffer(packName)->PriceADS) return false;
    GameIAP::I().UnlockPack(packName, location);
    return true;
}

}  // namespace

std::string DiscountText(int percent) { return fmt::format("-{}%", percent); }

void PackCheckout::Fields(FieldList& fields) {
    fields.Add("PackButton", PackButton);
    fields.Add("PackPrice", PackPrice);
    fields.Optional("PromoPercentText", PromoPercentText);
    fields.Optional("FakePromoPriceText", FakePromoPriceText);
    fields.Optional("PackAdsButton", PackAdsButton);
    fields.Optional("AdsPriceText", AdsPriceText);
    fields.Optional("PackAdsNewButton", PackAdsNewButton);
    fields.Optional("AdsPriceNewText", AdsPriceNewText);
    fields.Optional("ImageAds", ImageAds);
    // ShowPromotion and ShowOfflineOffer use these parts without a null check, so a template that
    // has the button must have them too.
    fields.Check(!PackAdsButton || AdsPriceText, "the promotion's button needs its text");
    fields.Check(!PackAdsNewButton || (AdsPriceNewText && ImageAds), "the offline button needs its text and its icon");
}

void PackCheckout::Awake() {
    BindGuardedButton(PackButton, this, &PackCheckout::BuyPack);
    BindGuardedButton(PackAdsButton, this, &PackCheckout::PackAds);
    BindGuardedButton(PackAdsNewButton, this, &PackCheckout::PackAdsNew);
}

void PackCheckout::Show(const std::string& packName, const std::string& takeScreen, const std::string& adScreen) {
    mPackName = packName;
    mTakeScreen = takeScreen;
    mAdScreen = adScreen;
    UpdateUI();
}

void PackCheckout::UpdateUI() {
    const PackageInfo* package = GameIAP::I().FindPackage(mPackName);
    if (!package) return;
    const ConfigAdsPackIAPRecord* offer = OfflineOffer(mPackName);
    // The order sets the priority: an active offline offer comes before the promotion, and buying
    // is what remains. A template without one of the ad buttons falls through to the next choice.
    if (PackAdsNewButton && offer && GameData::I().IsActivePackAds())
        ShowOfflineOffer(*offer);
    else if (PackAdsButton && !GameIAP::I().IsOwned(mPackName) && GameRemoteConfig::I().IsAdsPackAvailable(mPackName))
        ShowPromotion();
    else
        ShowBuyButton(*package);
}

void PackCheckout::ShowOnly(Ref<Button> button) {
    for (const Ref<Button>& each : {PackButton, PackAdsButton, PackAdsNewButton})
        if (each) each->SetActive(each == button);
}

void PackCheckout::ShowDiscount(int percent, const std::string& priceBefore) {
    const auto show = [percent](Ref<Text> text, const std::string& content) {
        if (!text) return;
        // The parent is switched and not the text alone, so whatever frames the discount goes with
        // it. Zero percent hides it.
        text->Obj().Parent()->SetActive(percent > 0);
        text->SetText(content);
    };
    show(PromoPercentText, DiscountText(percent));
    show(FakePromoPriceText, priceBefore);
}

void PackCheckout::ShowBuyButton(const PackageInfo& package) {
    // The first-purchase pack is never shown as owned or locked here, because its button only
    // leads to the popup that explains the bonus.
    const bool isBonus = mPackName == GameIAP::FirstPurchasePack;
    const bool owned = !isBonus && GameIAP::I().IsOwned(mPackName);
    ShowOnly(PackButton);
    SetInteractable(*PackButton, !owned);
    PackPrice->SetText(isBonus ? "GO" : owned ? "OWNED" : package.DisplayPrice);
    ShowDiscount(owned ? 0 : GameIAP::GetPackPercentOff(mPackName),
                 fmt::format("{:.2f} {}", GameIAP::I().GetFakePrice(mPackName), package.Currency));
}

void PackCheckout::ShowPromotion() {
    // `at` throws for a pack without a price, so UpdateUI comes here only after IsAdsPackAvailable
    // has accepted the pack.
    const int price = GameRemoteConfig::I().AdsPackPrice.at(mPackName);
    const int percent = GameIAP::GetPackPercentOff(mPackName);
    ShowOnly(PackAdsButton);
    AdsPriceText->SetText(WatchText(GameData::I().GetAdsPromoPackWatched(mPackName), price));
    // The price before the discount is worked back from the current one: 6 ads at 40 percent off
    // give 6 / 60 * 100, shown as "10 Ads". The percentage must stay below 100.
    ShowDiscount(percent, fmt::format("{:.0f} Ads", float(price) / float(100 - percent) * 100));
}

void PackCheckout::ShowOfflineOffer(const ConfigAdsPackIAPRecord& offer) {
    const GameIAP& packs = GameIAP::I();
    // While the remove-ads offer runs, its pack counts as owned here, so it cannot be earned with
    // ads at the same time.
    const bool owned = packs.IsOwned(mPackName) || (mPackName == GameIAP::RemoveAdsPack02 && packs.IsRemoveAdsOffer());
    // The count is shared by the packs and may exceed this one's price: 5 watched at a price of 3
    // shows as 3/3.
    const int watched = std::clamp(GameData::I().CurrentWatchPackAds(), 0, offer.PriceADS);
    ShowOnly(PackAdsNewButton);
    SetInteractable(*PackAdsNewButton, !owned);
    AdsPriceNewText->SetText(owned ? "         OWNED" : WatchText(watched, offer.PriceADS));
    ImageAds->SetActive(!owned);
    ShowDiscount(0);
}

void PackCheckout::BuyPack() {
    if (mPackName == GameIAP::FirstPurchasePack)
        CanvasManager::Push(GlobalInfo::UIPopupFirstPurchase);
    else
        Finish(GameIAP::I().TakePack(mPackName, {}, mTakeScreen));
}

void PackCheckout::PackAds() { WatchForPack(*PackAdsButton, CountPromotionAd); }
void PackCheckout::PackAdsNew() { WatchForPack(*PackAdsNewButton, CountOfflineAd); }

void PackCheckout::WatchForPack(Button& button, bool (*count)(const std::string&, const std::string&)) {
    // The callbacks keep copies of the names, so the ad counts for the pack it was started for
    // even if Show has since moved on to another.
    const std::string pack = mPackName;
    const std::string location = "adspack_" + mAdScreen;
    WatchAd(*this, button.GetComponent<AdCountdown>(),
            {.location = location,
             .itemType = GameTracking::ADSPACK_PARAM,
             .onAsking = [=] { GameTracking::TrackAdsPackRequest(pack, location); },
             .onShown = [=] { GameTracking::TrackAdsPackImpression(pack, location); },
             .onEarned = [=, this] { Finish(count(pack, location)); }});
}

void PackCheckout::Finish(bool taken) {
    // The repaint comes before the check, since an ad that did not complete the price has still
    // raised the count on the button.
    UpdateUI();
    if (!taken) return;
    // On the canvas itself, since a popup closes once its pack is taken.
    Resources::LoadTemplate(Celebration)
        .Instantiate(CanvasManager::UICanvas()->Obj())
        ->SetPosition(PackButton->Obj().Position());
    PromoPackMain::eventUpdateUIPromoPackMain.Raise();
    // IAPPackPopup closes itself on this event, so it is raised last, after the button's position
    // has been read for the confetti.
    onTaken.Raise();
}
