/*
 * Fills a fixed set of cards with the fighter records passed as parameters, the first record to
 * the first card and so on.
 */
#include "screens/menus/shop/SuggestCharacterPopup.h"

#include "data/tables/ConfigFighter.h"
#include "engine/assets/Fields.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/shop/ShopCharacterItem.h"

REGISTER_COMPONENT(SuggestCharacterPopup);

void SuggestCharacterPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("PromoItem", PromoItem);
    fields.Add("BackButton", BackButton);
}

void SuggestCharacterPopup::Awake() { BindButton(BackButton, this, &SuggestCharacterPopup::Pop, MenuSoundIndex::BACK); }

void SuggestCharacterPopup::Init(const ScreenParams& initParams) {
    // Opened with nothing, the popup leaves its cards as they were.
    if (initParams.Size() == 0) return;
    for (int i = 0; i < int(PromoItem.size()); ++i) {
        ShopCharacterItem& card = *PromoItem[i];
        // With two records and three cards, the third card is hidden and skipped; records beyond
        // the last card are ignored.
        card.SetActive(initParams.Has(i));
        if (!initParams.Has(i)) continue;
        // The card keeps this pointer, so the record must outlive its use there.
        card.SetData(*initParams.Get<const ConfigFighterRecord*>(i), *this);
        card.Tint(ShopCharacterItem::Tinting::Suggestion);
    }
}

void SuggestCharacterPopup::HandleSafeChoice() { BackButton->Press(); }
