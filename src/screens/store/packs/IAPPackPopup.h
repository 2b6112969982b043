// Offers one pack, and lets the player page through the others that are not yet owned. It closes once one is taken.
// Pushed with the pack's name, then optionally the pushing screen's identifier and an action for after "back".
#pragma once

#include "framework/ui/BaseUIMenu.h"
#include "screens/store/packs/PackList.h"

class Button;
class PackCheckout;
class PackPicture;
class RemoveAdsOfferView;
class Text;

class IAPPackPopup : public BaseUIMenu {
public:
    // The packs that it pages through.
    static PackList OfferedPacks();

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // The layouts: any pack's, and the remove-ads pack's without and with the two-hour offer.
    Ref<Object> PackNormal, PackRemoveAdsOld, PackRemoveAdsNew;
    Ref<Text> TitleText, ContentText;
    Ref<PackPicture> PackImage;
    Ref<PackCheckout> Checkout;
    Ref<RemoveAdsOfferView> RemoveAdsOffer;
    Ref<Button> ButtonBack, NextPackButton, PreviousPackButton;

private:
    void UpdateUI();
    void NextPack() { TurnPage(1); }
    void PreviousPack() { TurnPage(-1); }
    void TurnPage(int direction);
    void Back();

    PackList mPacks = OfferedPacks();
    // It need not be one of `mPacks`.
    std::string mPackName;
    std::string mParentMenu;
    Action mNoCallback;
};
