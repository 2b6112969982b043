// The price of a pack and the one way it can be taken now: by its buy button, by the ads of the remote promotion,
// or by the ads of the offline offer. The pack popups and the store's tiles all take their packs through it.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Text;
struct ConfigAdsPackIAPRecord;
struct PackageInfo;

class PackCheckout : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    // The two screen identifiers are where a take and an ad are reported to have happened.
    void Show(const std::string& packName, const std::string& takeScreen, const std::string& adScreen);

    // The pack has just been granted, by any of the three ways.
    Event<> onTaken;

    Ref<Button> PackButton;
    Ref<Text> PackPrice;
    // All that follow may be absent. These two are shown and hidden by their parents: the badge, and the price
    // before the discount.
    Ref<Text> PromoPercentText, FakePromoPriceText;
    // The promotion's button, then the offline offer's. Each carries its own countdown.
    Ref<Button> PackAdsButton, PackAdsNewButton;
    Ref<Text> AdsPriceText, AdsPriceNewText;
    Ref<Object> ImageAds;

private:
    void UpdateUI();
    void ShowOnly(Ref<Button> button);
    void ShowDiscount(int percent, const std::string& priceBefore = {});
    void ShowBuyButton(const PackageInfo& package);
    void ShowPromotion();
    void ShowOfflineOffer(const ConfigAdsPackIAPRecord& offer);

    void BuyPack();
    void PackAds();
    void PackAdsNew();
    // `count` notes one ad watched for the pack, and answers whether that has earned it.
    void WatchForPack(Button& button, bool (*count)(const std::string& packName, const std::string& location));
    void Finish(bool taken);

    std::string mPackName, mTakeScreen, mAdScreen;
};

// "-50%"
std::string DiscountText(int percent);
