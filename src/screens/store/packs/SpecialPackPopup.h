// Offers one of the three packs that hold a lasting perk. Pushed with an `eSpecialPackType`.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class PackCheckout;
class Text;

class SpecialPackPopup : public BaseUIMenu {
public:
    enum class eSpecialPackType { RemoveAds, x2Gold, x2Diamond };

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    Ref<Button> ButtonBack;
    // By type.
    std::vector<Ref<Object>> PromoImage;
    Ref<Text> TitleText, ContentText;
    Ref<PackCheckout> Checkout;
};
