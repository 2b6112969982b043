/*
 * Paints the diamonds and the two-hour offer from the remote config, which holds the state of
 * both. UpdateUI may be called repeatedly, and a press of the ad button hands it on as the
 * callback that repaints the view.
 */
#include "screens/store/packs/RemoveAdsOfferView.h"

#include <fmt/format.h>

#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(RemoveAdsOfferView);

// All three conditions must hold. The threshold is inclusive: with an index of 3, a count of 2 is
// too few and a count of 3 is enough.
bool RemoveAdsOfferView::IsTwoHourLookDue() {
    const GameRemoteConfig& remote = GameRemoteConfig::I();
    return remote.StatusShowButton2HrsAdsOffer &&
           GameData::I().CounterShowPackAdsOffer() >= remote.IndexShowButton2HrsAdsOffer &&
           !GameIAP::I().IsOwned(GameIAP::RemoveAdsPack02);
}

void RemoveAdsOfferView::Fields(FieldList& fields) {
    fields.Optional("RewardDiamondText", RewardDiamondText);
    fields.Optional("AmountDiamondAdsPackText", AmountDiamondAdsPackText);
    fields.Optional("TwoHrsAdsButton", TwoHrsAdsButton);
    fields.Optional("TwoHrsAdsText", TwoHrsAdsText);
    fields.Optional("StatusExperienceText", StatusExperienceText);
    fields.Optional("RefillText", RefillText);
}

void RemoveAdsOfferView::Awake() { BindGuardedButton(TwoHrsAdsButton, this, &RemoveAdsOfferView::TwoHrsAds); }

void RemoveAdsOfferView::UpdateUI() {
    GameRemoteConfig& remote = GameRemoteConfig::I();
    const int diamonds = remote.CurrentPriceDiamondPackRemoveAdsOffer();
    if (RewardDiamondText) RewardDiamondText->SetText(fmt::format("{}\nDiamonds", diamonds));
    if (AmountDiamondAdsPackText) AmountDiamondAdsPackText->SetText(fmt::format("<size=20>{}</size>", diamonds));
    if (TwoHrsAdsButton) TwoHrsAdsButton->SetActive(remote.StatusShowButton2HrsAdsOffer);
    if (TwoHrsAdsText)
        TwoHrsAdsText->SetText(fmt::format("Watch {}/{} ADS", remote.CounterAdsBuyAdsOffser(),
                                           GameRemoteConfig::MaxCounterAdsBuyAdsOffer));
    if (!StatusExperienceText) return;
    // It is what ends the offer, so it must outlast this screen.
    mStatus.Stop();
    // The earlier run is stopped first, or each repaint would add another routine writing to the
    // same texts. RefillText may still be null here.
    mStatus = remote.StartRoutine(remote.CheckDuration2HrsAdsOffer(StatusExperienceText, RefillText));
}

void RemoveAdsOfferView::TwoHrsAds() {
    // One ad run at a time: a further press is dropped while the handle of the last one still
    // holds.
    if (mAd) return;
    // The ad can end after this view is gone, so the callback keeps a Ref and tests it instead of
    // using a bare `this`.
    const Action repaint = [view = Ref<RemoveAdsOfferView>(this)] {
        if (view) view->UpdateUI();
    };
    // This method is reached only through TwoHrsAdsButton, so the optional button needs no null
    // check here.
    mAd = StartRoutine(GameRemoteConfig::I().ShowAds2Hrs(TwoHrsAdsButton->GetComponent<AdCountdown>(),
                                                         Obj().GetComponentInParents<BaseUIMenu>(),
                                                         GameIAP::RemoveAdsPack02, repaint));
}
