/*
 * Drives pack offers through the places that show them: carousel, shop tiles, popups, roster and
 * ad gifts. Tests start with the "returning" command or with a remote configuration, then buy with
 * taps or earn with watched ads, and check ownership, balances and the labels on screen. Offer()
 * pushes a pack's popup directly, while OpenPacksTab() goes through the shop. TwoHourOfferTest
 * adds a constructor that earns the timed offer, so its tests begin with the offer running.
 */
#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/main/MainMenu_BigPromo.h"
#include "screens/store/packs/PromoPackMain.h"
#include "screens/store/packs/SpecialPackPopup.h"
#include "screens/store/tiles/IAPStoreItem.h"
#include "support/StoreScenario.h"

namespace {

enum FighterId { May = 23, Noon = 24, Prism = 31 };

struct PackOffersTest : StoreScenario {
    void OpenPacksTab() {
        Tap("ShopButton");
        Tap("PacksTab");
    }
    void Offer(const std::string& pack) {
        CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {pack, "MainMenu"});
        Do("wait 0.5");
    }
    static std::string CarouselTitle() {
        return CanvasManager::GetMenu("MainMenu")->Obj().GetComponentInChildren<PromoPackMain>()->TitleText->GetText();
    }
    void OpenBonus() { Do("open Popup/FirstPurchasePopup; wait 0.5"); }
};

TEST_F(PackOffersTest, APackTakenFromTheCarouselReadsAsOwnedEverywhere) {
    Do("returning");
    // Ten presses at most, so a missing pack ends in a failed check below instead of an endless
    // loop.
    for (int i = 0; i < 10 && CarouselTitle() != "Starter Pack"; ++i) Tap("NextPackButton");
    Tap("ClickPack");
    EXPECT_TRUE(Shows("1.98 USD"));
    Tap("PackButton");
    EXPECT_EQ(TopScreen(), "MainMenu");
    EXPECT_TRUE(Owns(May));

    Restart();
    Do("returning");
    // Ten looks with five seconds after each cover 50 seconds of the main menu, so the owned pack
    // has to stay away for more than the first moment.
    for (int page = 0; page < 10; ++page) {
        EXPECT_FALSE(Shows("Starter Pack"));
        Do("wait 5");
    }
    Offer("goldenpack");
    EXPECT_TRUE(Shows("5.70 USD")) << "an old price keeps its cents";
    Tap("ButtonBack");
    Offer("dcpack");
    Tap("IAPPackPopup/NextPackButton");
    EXPECT_TRUE(Shows("Double rewards"));
    Tap("IAPPackPopup/NextPackButton");
    EXPECT_TRUE(Shows("Fang, Thorn and Gale join your team."));
    Tap("ButtonBack");

    // The two routes are walked in order: the second goes back from the store menu that the first
    // opened. Both have to show the pack as owned with its price gone.
    for (const char* toPacks : {"open IAPStoreMenu", "back; wait 0.5; tap PacksTab"}) {
        Do(toPacks);
        Do("wait 0.5");
        EXPECT_TRUE(Shows("OWNED")) << toPacks;
        EXPECT_FALSE(Shows("1.98 USD")) << toPacks;
    }
}

TEST_F(PackOffersTest, NoScreenOffersTheFirstPackBonusWhichNothingGrants) {
    Do("returning");
    // A copy, so that adding the names found on the screens leaves the game's own list as it was.
    std::vector<std::string> offered = GlobalInfo::I().showPacks;
    for (const char* id : {"MainMenu", "ShopMenu", "IAPStoreMenu", "Popup/GoldIAPPopup", "Popup/DiamondIAPPopup"}) {
        Object& screen = CanvasManager::Push(id)->Obj();
        for (const auto& banner : screen.GetComponentsInChildren<MainMenu_BigPromo>(Search::All))
            offered.push_back(banner->PackName);
        for (const auto& tile : screen.GetComponentsInChildren<IAPStoreItem>(Search::All))
            offered.push_back(tile->PackName);
    }
    // Guards the check after it: if the search found no banners or tiles, the bonus would be
    // absent for the wrong reason. These three packs have to turn up first.
    EXPECT_THAT(offered, testing::IsSupersetOf({"removeads02", "x2gold", "diamondpack2"}));
    EXPECT_THAT(offered, testing::Not(testing::Contains(GameIAP::FirstPurchasePack)));
}

TEST_F(PackOffersTest, AnOwnedPacksTileGoesLastOnceTheShopIsTold) {
    Do("returning");
    OpenPacksTab();
    Tap("starterpack/PackButton");
    // Raised by hand after the purchase, because the order is promised only once this event has
    // gone out. The last child of the tile's parent is then the owned pack.
    GameData::EventOnPackOwnedUpdated.Raise();
    const Ref<Object> tile = CanvasManager::GetMenu("ShopMenu")->Obj().FindDeep("starterpack");
    EXPECT_EQ(tile->Parent()->Children().back(), tile);
}

TEST_F(PackOffersTest, TheRostersTileTakesThePackOfTheFighterInFocus) {
    Do("returning");
    Tap("FightersButton");
    EXPECT_FALSE(CanPress("PackButton"));
    Tap("Noon");
    EXPECT_TRUE(Shows("High Noon Pack"));
    Tap("PackButton");
    EXPECT_TRUE(Owns(Noon));
    EXPECT_FALSE(Shows("High Noon Pack"));
}

TEST_F(PackOffersTest, WithEveryPackOwnedTheCarouselGoesAndTheBonusLeadsToTheShop) {
    Do("returning");
    OpenBonus();
    Tap("ButtonBuy");
    EXPECT_EQ(TopScreen(), "Popup/IAPPackPopup");
    Tap("ButtonBack");
    Offer("universalpack");
    Tap("PackButton");
    EXPECT_FALSE(CanPress("ClickPack"));

    OpenBonus();
    Tap("ButtonBuy");
    // The universal pack leaves a single pack to sell, so the popup opens on it and has no next
    // one to turn to. Once that is bought as well, the same bonus button leads to the shop
    // instead.
    EXPECT_TRUE(Shows("Double rewards")) << "the one pack left";
    EXPECT_FALSE(CanPress("NextPackButton"));
    Tap("PackButton");
    CloseReward();
    EXPECT_EQ(Diamonds(), 100);

    OpenBonus();
    Tap("ButtonBuy");
    EXPECT_EQ(TopScreen(), "ShopMenu");
    EXPECT_TRUE(Shows("OWNED"));
    Tap("BackButton");
    EXPECT_EQ(TopScreen(), "MainMenu");
}

TEST_F(PackOffersTest, TheRemotePromotionsAdsEarnAPackOnTheTileAndInThePopup) {
    StartWithRemote(R"({"ads_pack": "0;48;starterpack;2;civilpack;10"})");
    OpenPacksTab();
    // The skipped ad must not count, so one skipped and one whole ad read as 1/2. The second whole
    // ad is watched in the popup, which shows that tile and popup share one count.
    WatchAndSkip("starterpack/PackAdsButton");
    Watch("starterpack/PackAdsButton");
    EXPECT_TRUE(Shows("WATCH 1/2") && Shows("4 Ads") && Shows("17 Ads"));
    EXPECT_FALSE(Owns(May));

    Offer("starterpack");
    Watch("IAPPackPopup/PackAdsButton");
    EXPECT_TRUE(Owns(May));
    EXPECT_EQ(TopScreen(), "ShopMenu");
    EXPECT_TRUE(Shows("OWNED"));
    EXPECT_EQ(Events("ADS_PACK_PURCHASE").size(), 1u);
}

TEST_F(PackOffersTest, TheOfflineOffersAdsEarnItsPackOnceBackOnline) {
    Do("returning; network off; ads none; wait 4");
    GameData::I().SetRateStatus(true);
    // Each round clears the popup and menu layers first, so that what the previous win left open
    // does not stand in the way of the next battle. The offer is looked for after the third win.
    for (int win = 0; win < 3; ++win) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        CanvasManager::PopAllLayer(eUILayer::Menu);
        Do("battle VERSUS 0 1; wait 8; set p2.hp 0; until Popup/WinPopup; wait 4; tap ButtonNormal");
        CloseReward();
    }
    EXPECT_TRUE(Shows("WATCH 0/15"));
    Do("tap PackAdsNewButton; wait 2");
    EXPECT_TRUE(Shows("No Reward Ads"));
    Do("tap ButtonOk; network on; ads fill; wait 70");

    // Fourteen ads must not be enough and the fifteenth must be, matching the "WATCH 0/15" shown
    // above. The failed try without a network added nothing to the count.
    for (int ad = 0; ad < 14; ++ad) Watch("PackAdsNewButton");
    EXPECT_FALSE(Owns(Prism));
    Watch("PackAdsNewButton");
    EXPECT_TRUE(Owns(Prism));
    EXPECT_FALSE(IsOpen("Popup/IAPPackPopup"));

    CloseReward();  // the fighter for ten videos
    Do("open ShopMenu; wait 0.5");
    Tap("PacksTab");
    // Try instead of Tap, because the button may no longer react. The check is that no ad has
    // opened.
    Try("tap endgamepack/PackAdsNewButton");
    Do("wait 2");
    EXPECT_FALSE(CanPress("AdClose")) << "an owned pack asks for no more ads";
}

struct TwoHourOfferTest : PackOffersTest {
    // Googletest builds a new fixture for each test, so this runs before every body below. The
    // first ad is watched on the tile and the other two in the popup: at 2/3 the offer is still
    // off, and the third ad starts it. Closing the popup leaves the tests on the packs tab.
    TwoHourOfferTest() {
        StartWithRemote(R"({"show_2hrs_ads_offer": "status;On;0"})");
        OpenPacksTab();
        Watch("TwoHrsAdsButton");
        Offer("removeads02");
        Watch("IAPPackPopup/TwoHrsAdsButton");
        EXPECT_TRUE(Shows("Watch 2/3 ADS"));
        EXPECT_FALSE(IsRunning());
        Watch("IAPPackPopup/TwoHrsAdsButton");
        Tap("ButtonBack");
    }
    static bool IsRunning() { return GameIAP::I().IsRemoveAdsOffer(); }
};

TEST_F(TwoHourOfferTest, ItDoublesRewardsUntilItsTimeIsUp) {
    EXPECT_TRUE(Shows("Watch again to refill") && Shows("Watch 0/3 ADS"));
    Tap("GoldTab");
    Tap("FreeTile/PackButton");
    CloseReward();
    // The free tile pays 10 gold without the offer, so 20 shows the doubling.
    EXPECT_EQ(Gold(), 20);
    Tap("PacksTab");
    // Checks both sides of the end: still on with up to a minute left, off once the full two hours
    // have passed. That minute also leaves room for the time the taps above took.
    Skip(2 * Hour - 60);
    EXPECT_TRUE(IsRunning());
    Skip(60);
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Shows("Get all booster for Free\nin 2 Hours"));
}

TEST_F(TwoHourOfferTest, ItEndsAfterARestartThoughNoScreenShowsIt) {
    Restart();
    Do("returning");
    EXPECT_TRUE(IsRunning());
    Skip(2 * Hour);
    EXPECT_FALSE(IsRunning());
}

TEST_F(TwoHourOfferTest, ItIsNotCutShortForAPlayerWhoseAdsAreRemoved) {
    AdsManager::I().PurchaseRemoveAds();
    // A purchase and a removal of ads both fall inside the offer's time, and neither may end it
    // early: it has to be on after one hour and off after two.
    Tap("starterpack/PackButton");
    Skip(Hour);
    EXPECT_TRUE(IsRunning());
    Skip(Hour);
    // Both parts must be false: the offer is over, and it has not left the pack owned.
    EXPECT_FALSE(IsRunning() || GameIAP::I().IsOwned(GameIAP::RemoveAdsPack02));
}

TEST_F(TwoHourOfferTest, ItsEndBringsNoBannerOntoTheMainMenu) {
    Tap("BackButton");
    Skip(2 * Hour);
    EXPECT_FALSE(IsRunning() || CanPress("AdBanner"));
}

TEST_F(PackOffersTest, ASpecialPackGivesItsPerk) {
    Do("returning");
    CanvasManager::Push(GlobalInfo::UIPopupSpecialPack, {SpecialPackPopup::eSpecialPackType::x2Diamond});
    Do("wait 0.5");
    Tap("PackButton");
    EXPECT_TRUE(GameIAP::I().IsDoubleDiamond());
    EXPECT_EQ(TopScreen(), "MainMenu");
}

TEST_F(PackOffersTest, TheAdGiftsOpenOneAfterAnother) {
    Do("returning; open Popup/AdsGiftPopup; wait 0.5");
    // Neither a tap on the second gift before its turn nor a skipped ad on the first may pay,
    // hence the zero below.
    Try("tap Gift2/UseButton");
    WatchAndSkip("Gift1/UseButton");
    EXPECT_EQ(Gold(), 0);
    // The loop variable is a std::string so that the button's path can be added to it; the list
    // itself holds plain literals.
    for (const std::string gift : {"Gift1", "Gift2", "Gift3"}) {
        Watch(gift + "/UseButton");
        CloseReward();
    }
    EXPECT_EQ(std::pair(Gold(), Diamonds()), std::pair(550, 25));
    EXPECT_FALSE(CanPress("UseButton"));
}

TEST_F(PackOffersTest, TheDiamondPopupPaysForAWholeAdAndClosesEitherWay) {
    Do("returning; open Popup/AdsDiamondPopup; wait 0.5");
    EXPECT_THAT(State()["texts"].Dump(), testing::Not(testing::HasSubstr("Bonus")));
    WatchAndSkip("ButtonYes");
    EXPECT_EQ(TopScreen(), "MainMenu");
    EXPECT_EQ(Diamonds(), 0);

    Do("open Popup/AdsDiamondPopup; wait 0.5");
    Watch("ButtonYes");
    CloseReward();
    EXPECT_EQ(TopScreen(), "MainMenu");
    EXPECT_EQ(Diamonds(), 20) << "the day's first video counts four times";
    // Counts the whole ad only; the skipped one before it left no trace.
    EXPECT_EQ(GameData::I().GetPurchaseTime("AdsItemPack_DIAMOND"), 1);
}

}  // namespace
