/*
 * Gathers the pack tiles once in Awake, through the GatherTiles of the store at hand, and repaints
 * them at each Init and at each refresh of the packs while the store is enabled. The stores differ
 * in where their tiles come from and where Back leads.
 */
#include "screens/store/TileStore.h"

#include "app/ScreenIds.h"
#include "data/packs/IAPManager.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/assets/Fields.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/store/tiles/IAPStoreAdsItem.h"

REGISTER_COMPONENT(MiniIAPPopup);
REGISTER_COMPONENT(IAPStoreMenu);

void TileStore::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("BackButton", BackButton);
}

void TileStore::Awake() {
    BindButton(BackButton, this, &TileStore::Back, MenuSoundIndex::BACK);
    mItems = GatherTiles();
}

void TileStore::OnEnable() { IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &TileStore::UpdateAllUI); }
void TileStore::OnDisable() { IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this); }

void TileStore::Init(const ScreenParams&) {
    // The ad tiles learn which screen they stand on before the repaint below.
    for (const Ref<IAPStoreAdsItem>& tile : Obj().GetComponentsInChildren<IAPStoreAdsItem>(Search::All))
        tile->ParentLocation = UIIdentifier;
    UpdateAllUI();
}

void TileStore::HandleSafeChoice() { BackButton->Press(); }

void TileStore::UpdateAllUI() {
    for (const Ref<IAPStoreItem>& tile : mItems) tile->UpdateUI();
}

void MiniIAPPopup::Init(const ScreenParams& initParams) {
    TileStore::Init(initParams);
    // This comes after the base has repainted the tiles, so at opening the remote switch has the
    // last word on whether they show.
    for (const Ref<IAPStoreItem>& tile : mItems) tile->SetActive(GameRemoteConfig::I().ShowGameIAP);
}

IAPStoreItem::Tiles MiniIAPPopup::GatherTiles() {
    const IAPStoreItem::Tiles tiles = Obj().GetComponentsInChildren<IAPStoreItem>(Search::All);
    // These tiles already stand in the template, so they are given their menu here, while
    // IAPStoreMenu passes it to FillRow.
    for (const Ref<IAPStoreItem>& tile : tiles) tile->SetParentMenu(this);
    return tiles;
}

void IAPStoreMenu::Fields(FieldList& fields) {
    TileStore::Fields(fields);
    fields.Add("DurableItemPrefab", DurableItemPrefab);
}

void IAPStoreMenu::Back() { GoTo(*this, ScreenIds::UIMenuShop); }
