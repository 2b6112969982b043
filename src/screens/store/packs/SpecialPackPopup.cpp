/*
 * Turns the pushed type into a pack name, fills in the picture and texts for it and leaves the
 * taking to the checkout. A granted pack closes the popup just as the back button does.
 */
#include "screens/store/packs/SpecialPackPopup.h"

#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/store/packs/PackCheckout.h"

REGISTER_COMPONENT(SpecialPackPopup);

namespace {
// The order must follow `eSpecialPackType`, which Init uses as the index: x2Gold is 1 and so picks
// x2GoldPack. PromoImage relies on the same order.
constexpr std::array PackOfType{GameIAP::RemoveAdsPack, GameIAP::x2GoldPack, GameIAP::x2DiamondPack};
}

void SpecialPackPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonBack", ButtonBack);
    fields.Add("PromoImage", PromoImage);
    fields.Add("TitleText", TitleText);
    fields.Add("ContentText", ContentText);
    fields.Add("Checkout", Checkout);
}

void SpecialPackPopup::Awake() {
    BindButton(ButtonBack, this, &SpecialPackPopup::Pop, MenuSoundIndex::BACK);
    Checkout->onTaken.Subscribe(this, &SpecialPackPopup::Pop);
}

void SpecialPackPopup::Init(const ScreenParams& initParams) {
    const size_t type = size_t(initParams.Get<eSpecialPackType>(0));
    // A type outside the table makes at() throw instead of reading past its end.
    const std::string packName = PackOfType.at(type);
    for (size_t i = 0; i < PromoImage.size(); ++i) PromoImage[i]->SetActive(i == type);
    if (const PackageInfo* package = GameIAP::I().FindPackage(packName)) {
        TitleText->SetText(package->Title);
        ContentText->SetText(package->Description);
    }
    Checkout->Show(packName, UIIdentifier, UIIdentifier);
}

void SpecialPackPopup::HandleSafeChoice() { ButtonBack->Press(); }
