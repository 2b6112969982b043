/*
 * Checks where the main menu leads and what it offers: the way to a fight, the promo bonus, the
 * pack popup and the row of pack banners. The tests change the player's data directly and then
 * read the menu as the player would see it. Changes made behind the menu's back show once it
 * refreshes, so the tests call its update, wait a moment or leave and return before they look.
 */
#include "screens/menus/main/MainMenu.h"

#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/remote/GameRemoteConfig.h"
#include "screens/menus/common/Navigation.h"
#include "support/MenuScenario.h"

namespace {

class MainMenuTest : public MenuScenario {
protected:
    static MainMenu& Menu() { return *CanvasManager::GetMenu("MainMenu").As<MainMenu>(); }
    static void Take(const char* pack) { GameIAP::I().TakePack(pack, {}, "test"); }

    // The short wait lets the menu catch up with a pack just taken. Hidden banners are left out,
    // and the names keep the order of the children.
    std::vector<std::string> Banners() {
        Do("wait 0.1");
        std::vector<std::string> names;
        for (const Ref<Object>& banner : Menu().Obj().FindDeep("PromoPack")->Children())
            if (banner->IsActiveSelf()) names.push_back(banner->name);
        return names;
    }
};

TEST_F(MainMenuTest, FightLeadsToTheMapOrToTheModesAndBack) {
    Begin();
    Player().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::HARD);
    Do("back; wait 0.3; tap StartButton");
    EXPECT_EQ(State()["screens"].Dump(), R"(["StoryModeMenu_New"])");
    // Going to the map has put the tournament's difficulty back from HARD to MEDIUM.
    EXPECT_EQ(Player().GetDifficulty(GameMode::TOURNAMENT), GameDifficult::MEDIUM);
    Do("wait 0.3; back; until MainMenu 1");

    Quit();
    Begin(R"("new_ad_image": true)");
    // Set while the game runs: the next tap on StartButton already follows it, to the modes
    // instead of the map.
    GameRemoteConfig::I().IsUnlockTournament = false;
    EXPECT_FALSE(CanPress("CasinoButton"));
    Do("tap StartButton");
    EXPECT_EQ(State()["screens"].Dump(), R"(["GameModeMenu"])");
}

TEST_F(MainMenuTest, AScreenThatIsMissingLeavesTheMenuOpen) {
    Begin();
    EXPECT_FALSE(GoTo(Menu(), "FusionMenu"));
    EXPECT_EQ(TopScreen(), "MainMenu");
}

TEST_F(MainMenuTest, ThePromoBonusOffersEachKindInTurnAndComesBack) {
    Begin();
    // The rows stand in the order in which the menu prefers its offers. Each action uses up the
    // offer on show, which uncovers the next row.
    const struct {
        const char* caption;
        Action useUp;
    } kinds[] = {
        {"Daily Gift", [] { DailyTaskManager::I().ClaimDailyReward(1); }},
        {"Free Coin ", [] { Player().UseFreeZenie(); }},
        {"Free Diamond ", [] { Player().UseFreeDiamond(); }},
        {"Free Diamond ", [] { MainMenu::SetCurrentBonusPromoStatus(MainMenu::PromoBonusType::AdsDiamond, false); }},
        {"Free Fighters", [] { Unlock(MainMenu::HasPromoFreeChar()); }},
        {"Super Gift",
         [] {
             while (Player().CanClaimAdsGift()) Player().ClaimOneAdsGift();
         }},
        {"Starter Pack", [] { Take(GameIAP::STARTER_Pack); }},
    };
    int icon = 0;
    for (const auto& kind : kinds) {
        EXPECT_TRUE(Shows(kind.caption)) << kind.caption;
        // The picture's number goes up with each row, so the two diamond offers, alike in caption,
        // are told apart as Bonus3 and Bonus4.
        EXPECT_TRUE(IsShowing(fmt::format("Bonus{}", ++icon))) << kind.caption;
        kind.useUp();
        // Closes whatever the action has opened before the menu is asked to choose again.
        CanvasManager::PopAllLayer(eUILayer::Popup);
        Menu().UpdatePromoBonus();
    }
    EXPECT_FALSE(IsShowing("PromoBonusButton"));

    Do(fmt::format("clock {}; tap FightersButton; tap BackButton", GameData::FreeZenieCooldownTime));
    EXPECT_TRUE(Shows("Free Coin "));
}

TEST_F(MainMenuTest, EveryThirdVisitOffersAPack) {
    Begin();
    std::string offers;
    for (int visit = 1; visit <= 6; ++visit) {
        Do("tap FightersButton; tap BackButton");
        offers += IsOpen("Popup/IAPPackPopup") ? 'x' : '.';
        // An offer left open would stand over the menu and take the next visit's taps.
        CanvasManager::PopAllLayer(eUILayer::Popup);
    }
    EXPECT_EQ(offers, "..x..x");
}

TEST_F(MainMenuTest, ATakenPacksBannerGivesItsPlaceToTheNextInLine) {
    Begin();
    EXPECT_THAT(Banners(), testing::ElementsAre("starterpack", "removeads02", "endgamepack", "universalpack"));
    Take(GameIAP::RemoveAdsPack02);
    // The newcomer takes the second place, where the taken pack stood, and the other three stay
    // where they were.
    EXPECT_THAT(Banners(), testing::ElementsAre("starterpack", "avengerpack", "endgamepack", "universalpack"));
}

}  // namespace
