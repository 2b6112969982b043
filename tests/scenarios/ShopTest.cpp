/*
 * Works through the shop as a player would: fighter cards, currency popups, ad and free tiles, the
 * chest and the popups that suggest fighters. Most steps are taps and watched ads, checked against
 * balances, ownership and what the cards show. Where chance, prices or settings matter, a test
 * changes the shared tables or the remote configuration first and then opens the screen or raises
 * the event that makes it look again. Timed tiles are tested by skipping the clock.
 */
#include "app/GlobalInfo.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/ConfigFighter.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/shop/ShopCharacterItem.h"
#include "screens/menus/shop/ShopMenu.h"
#include "screens/menus/wheel/CasinoRewards.h"
#include "support/StoreScenario.h"

namespace {

enum FighterId { Cinder = 2, Lash = 8, Volt = 9, Shrike = 16, Ember = 19, Onyx = 20, Crown = 21, Heron = 26 };

struct ShopTest : StoreScenario {
    // Read from the open menu at each call, so the list follows the order the cards have at that
    // moment.
    static std::vector<Ref<ShopCharacterItem>> Cards() {
        return CanvasManager::GetMenu("ShopMenu")->Obj().GetComponentsInChildren<ShopCharacterItem>();
    }
    static ShopCharacterItem& Card(const std::string& name) {
        return *CanvasManager::GetMenu("ShopMenu")->Obj().FindDeep(name)->GetComponent<ShopCharacterItem>();
    }
    static bool ReadsUnlocked(const std::string& name) { return Card(name).UnlockedObject->IsActiveSelf(); }
};

TEST_F(ShopTest, APlayerShortOfACurrencyGetsSomeAndBuysTheFighter) {
    const struct {
        FighterId id;
        std::string name, popup, pack;
        int (*balance)();
        // What remains after the doubled pack and the purchase: 2000 - 300 = 1700 gold for Cinder,
        // and 160 - 60 = 100 diamonds for Volt.
        int left;
    } cases[] = {{Cinder, "Cinder", "Popup/GoldIAPPopup", "goldpack1", Gold, 2 * 1000 - 300},
                 {Volt, "Volt", "Popup/DiamondIAPPopup", "diamondpack1", Diamonds, 2 * 80 - 60}};
    Do("returning");
    Tap("ShopButton");
    for (const auto& each : cases) {
        // The same button does two things: with too little currency it opens the popup that sells
        // it, and after the pack is bought it buys the fighter.
        Tap(each.name + "/BuyButton");
        EXPECT_EQ(TopScreen(), each.popup);
        EXPECT_FALSE(Owns(each.id));
        Tap(each.pack + "/PackButton");
        CloseReward();
        Tap("BackButton");
        Tap(each.name + "/BuyButton");
        CloseReward();
        EXPECT_TRUE(Owns(each.id) && ReadsUnlocked(each.name));
        EXPECT_EQ(each.balance(), each.left);
    }
}

TEST_F(ShopTest, TheCardsUnlockFightersByAdsByLuckAndByAPack) {
    Do("returning");
    Tap("ShopButton");
    Watch("Lash/BuyButton");
    Watch("Lash/BuyButton");
    EXPECT_TRUE(Shows("2/3 Ads"));
    Watch("Lash/BuyButton");
    CloseReward();
    EXPECT_TRUE(Owns(Lash) && ReadsUnlocked("Lash"));

    // Changes the shared prize table in place, before the spin: fighters get the full chance and
    // all else gets none, so the draw cannot end on another kind of prize.
    for (CasinoRewardConfig& prize : *CasinoRewards::sCharacterFreeRandom)
        prize.chance = prize.type == RewardType::CHARACTER ? GameRemoteConfig::ChanceScale : 0;
    Watch("Ember/BuyButton");
    Do("wait 2");
    Tap("CloseButton");
    EXPECT_TRUE(Owns(Ember) && ReadsUnlocked("Ember"));

    Tap("Heron/BuyButton");
    Tap("PackButton");
    EXPECT_EQ(TopScreen(), "ShopMenu");
    // Volt is checked too, because Heron's pack brings both fighters.
    EXPECT_TRUE(Owns(Heron) && ReadsUnlocked("Heron") && ReadsUnlocked("Volt"));
}

TEST_F(ShopTest, TheAdTilePaysMoreEachTimeAndTenVideosEarnAFighter) {
    Do("returning");
    Tap("ShopButton");
    Tap("GoldTab");
    WatchAndSkip("AdsTile/PackButton");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Shows("50x2 Bonus"));
    // One entry for each video: the base rises from 50 to 75 to 100 and stays there. Each is
    // multiplied, so a multiple of 2 would pay 100, 150 and then 200 a time.
    for (const int row : {50, 75, 100, 100, 100, 100, 100, 100, 100, 100}) {
        const int expected = Gold() + row * GlobalInfo::ADSDoubleReward();
        // Checked before every video, the tenth included, so the fighter cannot have come early.
        EXPECT_FALSE(Owns(Shrike));
        Watch("AdsTile/PackButton");
        CloseReward();
        EXPECT_EQ(Gold(), expected);
    }
    // A second reward follows the tenth video's gold, the fighter, and has to be closed as well.
    CloseReward();
    EXPECT_FALSE(Shows("100x2 Bonus"));
    Tap("HeroesTab");
    EXPECT_TRUE(Owns(Shrike) && ReadsUnlocked("Shrike"));
}

// Taken with the clock a day ahead, they wait no longer once it is set right.
TEST_F(ShopTest, TheFreeTilesRefillAfterTenHours) {
    Do("returning");
    Tap("ShopButton");
    Skip(24 * Hour);
    for (const std::string tab : {"DiamondTab", "GoldTab"}) {
        Tap(tab);
        Tap("FreeTile/PackButton");
        CloseReward();
    }
    // The tiles were claimed a day ahead, and the clock now goes back by that day. The wait must
    // read ten hours, not 34.
    Do(fmt::format("clock {}; wait 0.1", -24 * Hour));
    EXPECT_TRUE(Shows("10:00:00"));
    Skip(10 * Hour - 60);
    // One minute short of ten hours the tile must not pay, so the balances stay at a single claim
    // each.
    Try("tap FreeTile/PackButton");
    EXPECT_FALSE(Shows("CLAIM"));
    EXPECT_EQ(std::pair(Gold(), Diamonds()), std::pair(10, 5));

    Skip(60);
    EXPECT_TRUE(Shows("CLAIM"));
    Tap("BuySoftCurrencyButton");
    // The popup has its own copy of the free tile, hence the longer path. Both share one wait:
    // claiming here gives 10 + 10 = 20, and the shop's tile then adds nothing.
    Tap("GoldIAPPopup/FreeTile/PackButton");
    CloseReward();
    Tap("GoldIAPPopup/BackButton");
    Try("tap FreeTile/PackButton");
    EXPECT_EQ(Gold(), 20) << "the tile under the popup is spent too";
}

TEST_F(ShopTest, ItReopensOnItsLastTabUnlessPacksAreSwitchedOff) {
    Do("returning");
    Tap("ShopButton");
    Tap("PacksTab");
    Tap("BackButton");
    EXPECT_THAT(State()["screens"].Items(), testing::Not(testing::Contains(Json("ShopMenu"))));
    Tap("ShopButton");
    EXPECT_TRUE(Shows("No Ads Deluxe"));

    CanvasManager::Pop("ShopMenu");
    // The same tab opened with a second argument shows another pack, so it does not simply return
    // to where it was left.
    ShopMenu::Open({ShopMenu::eShopMenuType::Packs, 1.7f});
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Endless Boosters"));
    EXPECT_FALSE(Shows("No Ads Deluxe"));

    CanvasManager::Pop("ShopMenu");
    // Set while the shop is closed, so that the next opening has to pass over its last tab, now
    // switched off, and show the fighters.
    GameRemoteConfig::I().ShowGameIAP = false;
    ShopMenu::Open();
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Kestrel"));
    EXPECT_FALSE(CanPress("PacksTab"));
    Tap("GoldTab");
    EXPECT_FALSE(Shows("Pouch of Gold"));
}

TEST_F(ShopTest, NewPricesSortTheCardsAgainAndRecolourOnlySome) {
    Do("returning");
    Tap("ShopButton");
    const auto& tints = GlobalInfo::I().HeroBackgroundColor;
    EXPECT_EQ(Card("Kestrel").MaskImageBG->color, tints[0]);
    // An ASSERT, since the checks below mean nothing if the prices are refused. The entry that
    // starts with 2 is Cinder's and moves it to diamonds.
    ASSERT_TRUE(GameRemoteConfig::UpdateCharacterPriceV2("2;DIAMOND;900;3;DAILY_GIFT;0"));
    // The update alone is not what the open shop is tested on: the cards are read after this event
    // has been raised.
    GameRemoteConfig::EventOnFighterPricesChanged.Raise();
    EXPECT_EQ(Card("Cinder").Config().price_type, CurrencyType::DIAMOND);
    EXPECT_EQ(Card("Cinder").MaskImageBG->color, tints[2]);
    EXPECT_EQ(Card("Pike").MaskImageBG->color, tints[1]);
    // The count makes sure that sorting neither lost nor doubled a card, which the order check
    // alone would not notice.
    EXPECT_EQ(Cards().size(), 32u);
    EXPECT_TRUE(std::ranges::is_sorted(Cards(), {}, [](const auto& card) { return card->Config().SortPriority; }));
}

TEST_F(ShopTest, ASuggestedFighterIsUnlockedOnItsCardInBothLayouts) {
    Do("returning");
    // The popup's name is asked for at each call, because it changes with IsShowRank: the same
    // lambda opens the plain layout first and the ranked one later.
    const auto suggest = [this] {
        CanvasManager::Push(GlobalInfo::UIPopupSuggestCharacter(),
                            {&ConfigDataManager::Fighter(Lash), &ConfigDataManager::Fighter(Volt)});
        Do("wait 0.5");
    };
    suggest();
    EXPECT_EQ(CanvasManager::GetCurrentMenu()->Obj().GetComponentsInChildren<ShopCharacterItem>().size(), 2u);
    Watch("Lash/BuyButton");
    Tap("BackButton");

    GameRemoteConfig::I().IsShowRank = true;
    suggest();
    EXPECT_EQ(TopScreen(), "Popup/SuggestCharacterRankPopup");
    // The ad watched in the first layout still counts in the second, so two more are enough.
    EXPECT_TRUE(Shows("1/3 Ads"));
    Watch("Lash/BuyButton");
    Watch("Lash/BuyButton");
    CloseReward();
    EXPECT_TRUE(Shows("UNLOCKED"));
}

// The story map under a defeat's suggestions is left for the map or the modes, not kept beneath them.
TEST_F(ShopTest, ASuggestionsWayToItsFighterLeavesTheScreenBeneath) {
    const std::pair<FighterId, const char*> cases[] = {{Onyx, "StoryModeMenu_New"}, {Crown, "GameModeMenu"}};
    Do("returning");
    for (const auto& [fighter, way] : cases) {
        // Puts the story map beneath the popup first, so that there is a screen to leave.
        GoTo(*CanvasManager::GetCurrentMenu(), GlobalInfo::UIMenuStoryMode);
        CanvasManager::Push(GlobalInfo::UIPopupSuggestCharacter(), {&ConfigDataManager::Fighter(fighter)});
        Do("wait 0.5");
        Tap(ConfigDataManager::Fighter(fighter).name + "/BuyButton");
        Tap("ButtonYes");
        // Compares the whole list of screens, so anything still open under the destination fails
        // the test.
        EXPECT_EQ(State()["screens"].Dump(), fmt::format(R"(["{}"])", way));
    }
}

TEST_F(ShopTest, TheCommonChestComesBackAfterADay) {
    Do("returning");
    // The chest is built straight from its template onto the canvas, without opening the shop.
    Resources::LoadTemplate("UI/Shop/Chest").Instantiate(CanvasManager::UICanvas()->Obj());
    Tap("Chest/FreeButton");
    EXPECT_TRUE(CanPress("AdsButton"));
    EXPECT_TRUE(Shows("Next free 24:00:00"));
    Skip(24 * Hour);
    EXPECT_TRUE(Shows("x1 remain"));
}

}  // namespace
