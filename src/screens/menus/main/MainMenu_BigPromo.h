// One banner of the main menu's strip: it names a pack and its discount, and opens that pack's offer.
#pragma once

#include <string>

#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class Text;

class MainMenu_BigPromo : public BaseUIComp {
public:
    // Opens a pack's offer on behalf of the main menu.
    static void OpenOffer(const std::string& packName);

    void Fields(FieldList& fields) override;
    void Awake() override;

    // Repaints the diamonds that come with the remove-ads offer.
    void UpdateUI();
    void UpdateRandomColorBGTitle();
    void OnBuy() { OpenOffer(PackName); }

    std::string PackName;
    Ref<Button> BuyButton;
    // A banner may leave out any of these.
    Ref<Text> PackNameUIText, PromoPercentText, ContentDiamondText, AmountDiamondText;
    Ref<Object> PromotionHolder;
    Ref<Image> BG_Title;
};
