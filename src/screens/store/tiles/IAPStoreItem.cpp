/*
 * Builds a row of pack tiles from a prefab and paints each from its pack's data. A tile needs its
 * parent menu before UpdateUI, which passes that menu's identifier to the PackCheckout on the same
 * object. UpdateUI also works out the first-take bonus and repaints the remove-ads part where the
 * tile has one.
 */
#include "screens/store/tiles/IAPStoreItem.h"

#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/packs/NormalPacks.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/store/packs/PackCheckout.h"
#include "screens/store/packs/PackPicture.h"
#include "screens/store/packs/RemoveAdsOfferView.h"
#include "screens/store/tiles/TileTexts.h"

REGISTER_COMPONENT(IAPStoreItem);

IAPStoreItem::Tiles IAPStoreItem::FillRow(IAPStoreItem& prefab, Ref<BaseUIMenu> parentMenu) {
    const Ref<Object> row = prefab.Obj().Parent();
    for (const std::string name : NormalPacks) {
        const Ref<Object> tile = Instantiate(prefab.Obj(), row);
        tile->name = name;
        // Each copy takes the prefab's index and pushes the prefab one further, which keeps the
        // order of the list: with the prefab at 2, the first copy lands at 2 and the second at 3.
        tile->SetSiblingIndex(prefab.Obj().SiblingIndex());
        tile->GetComponent<IAPStoreItem>()->SetPackName(name, parentMenu);
    }
    prefab.SetActive(false);
    Tiles tiles = row->GetComponentsInChildren<IAPStoreItem>(Search::All);
    // The prefab sits in the same row and so is found by the search, but it is only a template and
    // must not be repainted as a pack.
    std::erase(tiles, Ref<IAPStoreItem>(prefab));
    // The row may also hold tiles that were placed there beforehand. The copies have their menu
    // already, but those do not.
    for (const Ref<IAPStoreItem>& tile : tiles) tile->SetParentMenu(parentMenu);
    return tiles;
}

void IAPStoreItem::Fields(FieldList& fields) {
    fields.Add("PackName", PackName);
    fields.Optional("PackUIText", PackUIText);
    fields.Optional("ContentText", ContentText);
    fields.Optional("PackIcon", PackIcon);
    fields.Optional("PackImage", PackImage);
    fields.Optional("RewardAmount", RewardAmount);
    fields.Optional("FirstTimeBonus_Text", FirstTimeBonus_Text);
    fields.Optional("FirstTimeBonus_Amount", FirstTimeBonus_Amount);
    fields.Add("isPackResouresCurrency", isPackResouresCurrency);
    fields.Optional("EventTag", EventTag);
}

void IAPStoreItem::SetPackName(const std::string& newPackName, Ref<BaseUIMenu> parentMenu) {
    mParentMenu = parentMenu;
    PackName = newPackName;
    // Nothing in this class shows the tile again, so one hidden here stays hidden until other code
    // turns it on.
    if (PackName == GameIAP::FirstPurchasePack && !GameIAP::I().FirstPurchaseBonus()) SetActive(false);
}

void IAPStoreItem::UpdateUI() {
    if (EventTag) EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
    const PackageInfo* package = GameIAP::I().FindPackage(PackName);
    // An unknown pack leaves the texts, picture and checkout as they were; only the event tag
    // above has been refreshed.
    if (!package) return;
    if (PackIcon) PackIcon->sprite = package->Icon;
    if (PackImage) PackImage->Show(PackName);
    if (PackUIText) PackUIText->SetText(package->Title);
    if (ContentText) ContentText->SetText(package->Description);
    // Only the first reward is told on the tile. The check is needed because front() on an empty
    // list is undefined.
    if (!package->Rewards.empty()) ShowAmount(package->Rewards.front().Amount);
    GetComponent<PackCheckout>()->Show(PackName, mParentMenu->UIIdentifier, mParentMenu->UIIdentifier);
    if (const Ref<RemoveAdsOfferView> offer = GetComponent<RemoveAdsOfferView>()) offer->UpdateUI();
}

void IAPStoreItem::ShowAmount(int amount) {
    // The bonus holds until the first recorded purchase of this pack. A tile without
    // FirstTimeBonus_Text never counts as having one, so its RewardAmount stays at the plain
    // amount.
    const bool hasBonus = FirstTimeBonus_Text && GameData::I().GetPurchaseTime(PackName) < 1;
    if (FirstTimeBonus_Text) FirstTimeBonus_Text->Obj().Parent()->SetActive(hasBonus);
    if (FirstTimeBonus_Amount && isPackResouresCurrency) {
        FirstTimeBonus_Amount->Obj().Parent()->Parent()->SetActive(hasBonus);
    } else if (FirstTimeBonus_Amount) {
        FirstTimeBonus_Amount->SetActive(hasBonus);
        FirstTimeBonus_Amount->SetText(TileTexts::Bonus(amount));
    }
    if (!RewardAmount) return;
    // Just these two packs are written as gold; the amount of any other is written as diamonds, so
    // a new gold pack has to be added here.
    const bool isGold = PackName == GameIAP::GoldPack01 || PackName == GameIAP::GoldPack02;
    RewardAmount->SetText(TileTexts::Amount(SaturatedProduct(amount, hasBonus ? GlobalInfo::IAPBonusMultiplier : 1),
                                            isGold ? RewardType::ZENIE : RewardType::DIAMOND));
}
