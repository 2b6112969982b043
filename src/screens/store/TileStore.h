// The two stores that are nothing but tiles: the popup for a player short of gold or diamonds, and the full screen
// of packs. Both repaint their pack tiles whenever the owned packs change.
#pragma once

#include "screens/store/tiles/IAPStoreItem.h"

class Button;

class TileStore : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    void UpdateAllUI();

    Ref<Button> BackButton;

protected:
    virtual IAPStoreItem::Tiles GatherTiles() = 0;
    virtual void Back() { Pop(); }

    IAPStoreItem::Tiles mItems;
};

// Sells through whichever tiles its template holds.
class MiniIAPPopup : public TileStore {
public:
    void Init(const ScreenParams& initParams) override;

private:
    IAPStoreItem::Tiles GatherTiles() override;
};

// Has a tile for each normal pack, and leads back to the shop.
class IAPStoreMenu : public TileStore {
public:
    void Fields(FieldList& fields) override;

    Ref<IAPStoreItem> DurableItemPrefab;

private:
    IAPStoreItem::Tiles GatherTiles() override { return IAPStoreItem::FillRow(*DurableItemPrefab, this); }
    void Back() override;
};
