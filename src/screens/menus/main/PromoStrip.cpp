/*
 * Shows the first ShownBanners entries of PromoPack and drops those whose pack is no longer on
 * offer. Removal happens both every frame and when the packs are refreshed, by slightly different
 * tests, and goes through DropBanners. The list only shrinks here, so a dropped banner does not
 * come back.
 */
#include "screens/menus/main/PromoStrip.h"

#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "screens/menus/main/MainMenu_BigPromo.h"

REGISTER_COMPONENT(PromoStrip);

void PromoStrip::Fields(FieldList& fields) { fields.Add("PromoPack", PromoPack); }

void PromoStrip::Awake() {
    for (const Ref<MainMenu_BigPromo>& banner : PromoPack) banner->UpdateRandomColorBGTitle();
}

void PromoStrip::OnEnable() {
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &PromoStrip::UpdatePromoPackVisibility);
    StartRoutine(CRPromoPackThread());
}

void PromoStrip::OnDisable() { IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this); }

Routine PromoStrip::CRPromoPackThread() {
    while (true) {
        ShowBanners();
        // Without this wait the loop would never give control back.
        co_await NextFrame();
    }
}

void PromoStrip::ShowBanners() {
    DropBanners([](const std::string& name) {
        // The first-purchase pack goes when its bonus ends, not by ownership.
        return name == GameIAP::FirstPurchasePack ? !GameIAP::I().FirstPurchaseBonus() : GameIAP::I().IsOwned(name);
    });
    for (size_t i = 0; i < PromoPack.size(); ++i) {
        // Hidden banners are updated too, so their figures are current when they move up.
        PromoPack[i]->UpdateUI();
        PromoPack[i]->SetActive(i < ShownBanners);
    }
}

void PromoStrip::UpdatePromoPackVisibility() {
    DropBanners([](const std::string& name) {
        return GameIAP::I().IsOwned(name) || (name == GameIAP::RemoveAdsPack02 && GameIAP::I().IsRemoveAdsOffer());
    });
}

void PromoStrip::DropBanners(const std::function<bool(const std::string&)>& isTaken) {
    for (auto banner = PromoPack.begin(); banner != PromoPack.end();) {
        if (!isTaken((*banner)->PackName)) {
            ++banner;
            continue;
        }
        Object& dropped = (*banner)->Obj();
        // The first hidden banner inherits the place of a visible one. If ShownBanners were 2,
        // dropping A from A, B, C, D would put C where A stood; ShowBanners then makes it visible.
        // This must precede the erase, which shifts the indices.
        if (PromoPack.size() > ShownBanners && dropped.IsActiveSelf())
            PromoPack[ShownBanners]->Obj().SetSiblingIndex(dropped.SiblingIndex());
        dropped.SetAsLastSibling();
        dropped.SetActive(false);
        banner = PromoPack.erase(banner);
    }
}
