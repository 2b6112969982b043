// The shop: a tab each for the fighters, gold, diamonds and packs. Its cards and tiles are made once.
// Pushed with nothing, for the tab last shown, or with a tab and optionally how far it is scrolled, from 0 to 1.
#pragma once

#include "screens/store/tiles/IAPStoreItem.h"

class Button;
class ShopCharacterItem;

class ShopMenu : public BaseUIMenu {
public:
    enum class eShopMenuType { Heroes, Gold, Diamond, Packs, NUM };

    // Pushes the shop so that it leads back to the main menu.
    static Ref<ShopMenu> Open(const ScreenParams& initParams = {});

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // Holds until the next "back".
    void SetBackMenu(std::string menuName) { mBackMenuName = std::move(menuName); }
    void OnTabChange(eShopMenuType newTab);
    void RefreshHeroPrice();
    // Each does nothing while its tab is hidden.
    void UpdateTabHeroes();
    void UpdateTabMoney(eShopMenuType tab);
    void UpdateTabMoney();
    void UpdateTabPack();

    // Each prefab stands in its tab's row.
    Ref<ShopCharacterItem> ShopCharacterItemPrefab;
    Ref<IAPStoreItem> PackItemPrefab;
    Ref<Button> BackButton;
    // By tab.
    std::vector<Ref<Button>> TabButton;
    std::vector<Ref<Object>> TabContent;
    // Two for each tab: its look while another is selected, and its look while it is.
    std::vector<Ref<Object>> ImageTabButton;
    // The remove-ads pack's tile with the two-hour offer, and without.
    Ref<Object> RemoveAdsPack02New, RemoveAdsPack02Old;

private:
    bool IsShowing(eShopMenuType tab) const { return mCurrentMenu == tab && IsLive(); }
    template <class Tile>
    std::vector<Ref<Tile>> MoneyTiles() const;
    void CreateCards();
    void SortCards();
    void UpdateTabs();
    void MoveOwnedPacksLast();
    void OnBack();

    eShopMenuType mCurrentMenu = eShopMenuType::Heroes;
    std::string mBackMenuName;
    // In the order shown.
    std::vector<Ref<ShopCharacterItem>> mShopItem;
    IAPStoreItem::Tiles mMoneyPack, mPackItems;
};
