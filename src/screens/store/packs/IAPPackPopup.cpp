/*
 * Presents one pack at a time, with the layout, texts and picture that suit it, and hands the
 * buying to Checkout. Init takes the pack from the parameters, the arrows replace it with the
 * neighbour in mPacks, and both end in UpdateUI, which repaints everything from mPackName.
 */
#include "screens/store/packs/IAPPackPopup.h"

#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/PopupParts.h"
#include "screens/store/packs/PackCheckout.h"
#include "screens/store/packs/PackPicture.h"
#include "screens/store/packs/RemoveAdsOfferView.h"

REGISTER_COMPONENT(IAPPackPopup);

namespace {
// These are positions in the pushed parameters, so their order is shared with every screen that
// pushes this popup, such as FirstPurchasePopup with a name and its identifier.
enum Param { PackParam, ParentParam, BackParam };
}

PackList IAPPackPopup::OfferedPacks() { return PackList({GameIAP::RemoveAdsPack02}); }

void IAPPackPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("PackNormal", PackNormal);
    fields.Add("PackRemoveAdsOld", PackRemoveAdsOld);
    fields.Add("PackRemoveAdsNew", PackRemoveAdsNew);
    fields.Add("TitleText", TitleText);
    fields.Add("ContentText", ContentText);
    fields.Add("PackImage", PackImage);
    fields.Add("Checkout", Checkout);
    fields.Add("RemoveAdsOffer", RemoveAdsOffer);
    fields.Add("ButtonBack", ButtonBack);
    fields.Add("NextPackButton", NextPackButton);
    fields.Add("PreviousPackButton", PreviousPackButton);
}

void IAPPackPopup::Awake() {
    BindGuardedButton(ButtonBack, this, &IAPPackPopup::Back, MenuSoundIndex::BACK);
    BindGuardedButton(NextPackButton, this, &IAPPackPopup::NextPack);
    BindGuardedButton(PreviousPackButton, this, &IAPPackPopup::PreviousPack);
    // Taking a pack closes the popup through Pop and not Back, so the action meant for "back" does
    // not run.
    Checkout->onTaken.Subscribe(this, &IAPPackPopup::Pop);
}

void IAPPackPopup::Init(const ScreenParams& initParams) {
    mPackName = initParams.Get<std::string>(PackParam);
    // Checkout uses this name as the location of its ads, and a pusher that gives none leaves it
    // as this popup.
    mParentMenu = initParams.GetOr<std::string>(ParentParam, UIIdentifier);
    mNoCallback = OptionalAction(initParams, BackParam);
    mPacks.Select(mPackName);
    UpdateUI();
    for (const Ref<Button>& arrow : {NextPackButton, PreviousPackButton}) arrow->SetActive(mPacks.HasSeveralUnowned());
}

void IAPPackPopup::HandleSafeChoice() { ButtonBack->Press(); }

void IAPPackPopup::UpdateUI() {
    const PackageInfo* package = GameIAP::I().FindPackage(mPackName);
    if (!package) throw std::runtime_error("there is no pack \"" + mPackName + '"');
    const bool removesAds = mPackName == GameIAP::RemoveAdsPack02;
    // The two-hour look belongs to the remove-ads pack alone, so exactly one of the three layouts
    // is shown below.
    const bool twoHours = removesAds && RemoveAdsOfferView::IsTwoHourLookDue();
    PackNormal->SetActive(!removesAds);
    PackRemoveAdsOld->SetActive(removesAds && !twoHours);
    PackRemoveAdsNew->SetActive(twoHours);
    TitleText->SetText(package->Title);
    ContentText->SetText(package->Description);
    PackImage->Show(mPackName);
    if (!twoHours) PackImage->PopIn();
    Checkout->Show(mPackName, UIIdentifier, mParentMenu);
    RemoveAdsOffer->SetActive(removesAds);
    RemoveAdsOffer->UpdateUI();
}

void IAPPackPopup::TurnPage(int direction) {
    mPacks.Step(direction);
    mPackName = mPacks.Current();
    UpdateUI();
}

void IAPPackPopup::Back() {
    Pop();
    // The action runs after the popup has closed, and from a local copy, so it stays whole even if
    // it opens this popup again and Init replaces mNoCallback.
    if (const Action action = mNoCallback) action();
}
