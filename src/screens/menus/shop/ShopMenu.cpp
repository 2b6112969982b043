/*
 * Builds the shop's cards and tiles in Awake and from then on only refreshes them. Init picks the
 * tab and hands it to OnTabChange, which switches the contents and then calls UpdateTabs. Store,
 * ownership and popup events are heard only between OnEnable and OnDisable, whereas changes of
 * fighter prices and earned fighters are subscribed to once, in Awake. The per-tab updates test
 * IsShowing first, so callers may call them whichever tab is open.
 */
#include "screens/menus/shop/ShopMenu.h"

#include "app/GameAds.h"
#include "app/ScreenIds.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/shop/ShopCharacterItem.h"
#include "screens/store/packs/RemoveAdsOfferView.h"
#include "screens/store/tiles/IAPStoreAdsItem.h"

REGISTER_COMPONENT(ShopMenu);

namespace {

// The positions of the two values in the ScreenParams that Init reads.
enum Param { TabParam, ScrollParam };

constexpr size_t TabCount = size_t(ShopMenu::eShopMenuType::NUM);
// A back target with fewer characters than this counts as none, which covers the empty name.
constexpr size_t ShortestScreenName = 3;

}  // namespace

Ref<ShopMenu> ShopMenu::Open(const ScreenParams& initParams) {
    const Ref<ShopMenu> shop = CanvasManager::Push(ScreenIds::UIMenuShop, initParams).As<ShopMenu>();
    if (shop) shop->SetBackMenu(ScreenIds::UIMenuMain);
    return shop;
}

void ShopMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ShopCharacterItemPrefab", ShopCharacterItemPrefab);
    fields.Add("PackItemPrefab", PackItemPrefab);
    fields.Add("BackButton", BackButton);
    fields.Add("TabButton", TabButton);
    fields.Add("TabContent", TabContent);
    fields.Add("ImageTabButton", ImageTabButton);
    // Tabs index these lists directly, so with four tabs there must be 4 buttons, 4 contents and 8
    // looks.
    fields.Check(TabButton.size() == TabCount && TabContent.size() == TabCount && ImageTabButton.size() == 2 * TabCount,
                 "each of the four tabs needs a button, a content and two looks");
    fields.Add("RemoveAdsPack02New", RemoveAdsPack02New);
    fields.Add("RemoveAdsPack02Old", RemoveAdsPack02Old);
}

template <class Tile>
std::vector<Ref<Tile>> ShopMenu::MoneyTiles() const {
    std::vector<Ref<Tile>> tiles;
    for (const eShopMenuType tab : {eShopMenuType::Gold, eShopMenuType::Diamond})
        std::ranges::copy(TabContent[size_t(tab)]->GetComponentsInChildren<Tile>(Search::All), back_inserter(tiles));
    return tiles;
}

void ShopMenu::Awake() {
    BindButton(BackButton, this, &ShopMenu::OnBack, MenuSoundIndex::BACK);
    for (size_t tab = 0; tab < TabCount; ++tab)
        BindButton(TabButton[tab], this, [this, tab] { OnTabChange(eShopMenuType(tab)); });
    CreateCards();
    mMoneyPack = MoneyTiles<IAPStoreItem>();
    for (const Ref<IAPStoreItem>& tile : mMoneyPack) tile->SetParentMenu(this);
    for (const Ref<IAPStoreAdsItem>& tile : MoneyTiles<IAPStoreAdsItem>()) tile->ParentLocation = "Shop_Money";
    mPackItems = IAPStoreItem::FillRow(*PackItemPrefab, this);
    // Not undone in OnDisable, so new prices also re-sort and redraw the cards of a disabled shop.
    GameRemoteConfig::EventOnFighterPricesChanged.Subscribe(this, &ShopMenu::RefreshHeroPrice);
    GameAds::EventOnFighterEarned.Subscribe(this, &ShopMenu::UpdateTabHeroes);
}

void ShopMenu::OnEnable() {
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &ShopMenu::UpdateTabs);
    GameData::EventOnPackOwnedUpdated.Subscribe(this, &ShopMenu::MoveOwnedPacksLast);
    // An ad watched in a pack's popup also counts on its tile.
    CanvasManager::EventOnMenuPopped.Subscribe(this, [this](BaseUIMenu&) { UpdateTabs(); });
}

void ShopMenu::OnDisable() {
    IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this);
    GameData::EventOnPackOwnedUpdated.Unsubscribe(this);
    CanvasManager::EventOnMenuPopped.Unsubscribe(this);
}

void ShopMenu::Init(const ScreenParams& initParams) {
    // Without a tab in the parameters, the one last shown stays.
    mCurrentMenu = initParams.GetOr(TabParam, mCurrentMenu);
    // A scroll position counts only together with a tab, and is clamped, so 1.4 becomes 1. The
    // size test keeps NUM from indexing past the contents.
    if (initParams.Has(TabParam) && initParams.Has(ScrollParam) && size_t(mCurrentMenu) < TabCount)
        TabContent[size_t(mCurrentMenu)]
            ->GetComponentInChildren<ScrollView>(Search::All)
            ->SetPosition(std::clamp(initParams.Get<float>(ScrollParam), 0.0f, 1.0f));

    const bool sellsPacks = GameRemoteConfig::I().ShowGameIAP;
    TabButton[size_t(eShopMenuType::Packs)]->SetActive(sellsPacks);
    for (const Ref<IAPStoreItem>& tile : mMoneyPack) tile->SetActive(sellsPacks);
    // With pack sales switched off the Packs tab has no visible button, so a request for it lands
    // on Heroes.
    OnTabChange(!sellsPacks && mCurrentMenu == eShopMenuType::Packs ? eShopMenuType::Heroes : mCurrentMenu);
}

void ShopMenu::HandleSafeChoice() { BackButton->Press(); }

void ShopMenu::OnTabChange(eShopMenuType newTab) {
    mCurrentMenu = newTab;
    for (size_t tab = 0; tab < TabCount; ++tab) {
        const bool selected = tab == size_t(newTab);
        TabButton[tab]->interactable = !selected;
        TabContent[tab]->SetActive(selected);
        // The looks lie in pairs: Diamond is tab 2, so entry 4 is its unselected look and entry 5
        // its selected one.
        ImageTabButton[2 * tab]->SetActive(!selected);
        ImageTabButton[2 * tab + 1]->SetActive(selected);
    }
    if (size_t(newTab) >= TabCount) Log::Error("TODO");
    UpdateTabs();
}

void ShopMenu::CreateCards() {
    Object& prefab = ShopCharacterItemPrefab->Obj();
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        if (!fighter.IsValid()) continue;
        const Ref<ShopCharacterItem> card = Instantiate(prefab, prefab.Parent())->GetComponent<ShopCharacterItem>();
        card->SetData(fighter, *this);
        // Tint reads the record that SetData has just bound, so it cannot come earlier.
        card->Tint(ShopCharacterItem::Tinting::NewCard);
        mShopItem.push_back(card);
    }
    // The template shares the row with its copies and would otherwise show as a card of its own.
    prefab.SetActive(false);
    SortCards();
}

void ShopMenu::SortCards() {
    const auto priority =
        GameRemoteConfig::I().IsShowRank ? &ConfigFighterRecord::SortPriorityRank : &ConfigFighterRecord::SortPriority;
    // Lower priorities come first, and equal ones keep their present order: 5, 2, 5 puts the 2 in
    // front and leaves the two 5s as they were.
    std::ranges::stable_sort(mShopItem, {}, [priority](const auto& card) { return card->Config().*priority; });
    // Sorting the vector does not move the objects; giving out places from 0 upwards makes the row
    // match it.
    for (int place = 0; place < int(mShopItem.size()); ++place) mShopItem[place]->Obj().SetSiblingIndex(place);
}

// Binds each card to the record it already has, so that price, route and background are read
// afresh. The NewPrices tint skips routes that start at NewCard, such as DAILY_GIFT, and these
// keep the colour from CreateCards.
void ShopMenu::RefreshHeroPrice() {
    SortCards();
    for (const Ref<ShopCharacterItem>& card : mShopItem) {
        card->SetData(card->Config(), *this);
        card->Tint(ShopCharacterItem::Tinting::NewPrices);
    }
}

// At most one of these has work to do, since a single tab is current.
void ShopMenu::UpdateTabs() {
    UpdateTabHeroes();
    UpdateTabMoney();
    UpdateTabPack();
}

void ShopMenu::UpdateTabHeroes() {
    if (!IsShowing(eShopMenuType::Heroes)) return;
    for (const Ref<ShopCharacterItem>& card : mShopItem) card->UpdateProgressADS02();
}

// The tab only decides whether to refresh at all: mMoneyPack holds the gold and diamond tiles
// together, and all of them are updated.
void ShopMenu::UpdateTabMoney(eShopMenuType tab) {
    if (!IsShowing(tab)) return;
    for (const Ref<IAPStoreItem>& tile : mMoneyPack) tile->UpdateUI();
}

void ShopMenu::UpdateTabMoney() {
    UpdateTabMoney(eShopMenuType::Gold);
    UpdateTabMoney(eShopMenuType::Diamond);
}

void ShopMenu::UpdateTabPack() {
    if (!IsShowing(eShopMenuType::Packs)) return;
    for (const Ref<IAPStoreItem>& tile : mPackItems) tile->UpdateUI();
    // Exactly one of the two looks is active after this.
    const bool twoHours = RemoveAdsOfferView::IsTwoHourLookDue();
    RemoveAdsPack02New->SetActive(twoHours);
    RemoveAdsPack02Old->SetActive(!twoHours);
}

// Each owned tile goes to the end in turn, so owned ones keep the order of mPackItems: from A, B,
// C, D with A and C owned comes B, D, A, C. The vector itself is not reordered.
void ShopMenu::MoveOwnedPacksLast() {
    for (const Ref<IAPStoreItem>& tile : mPackItems)
        if (GameIAP::I().IsOwned(tile->PackName)) tile->Obj().SetAsLastSibling();
}

void ShopMenu::OnBack() {
    // Takes the name and empties it in one step, so a later visit without SetBackMenu falls back
    // to the main menu.
    const std::string target = std::exchange(mBackMenuName, {});
    if (target.size() >= ShortestScreenName && !CanvasManager::IsSpecificUIShown(target))
        CanvasManager::Push(target);
    else if (!CanvasManager::IsSpecificUIShown(ScreenIds::UIMenuMain))
        CanvasManager::Push(ScreenIds::UIMenuMain);
    // Comes last, so that the destination has been pushed before the shop closes.
    Pop();
}
