/*
 * Checks the rules behind the wheel without its screen: how a roll finds a sector, how the prizes
 * of a ten-spin are limited, what replaces a spent prize, and how far the milestone bar is filled.
 */
#include "screens/menus/wheel/CasinoRewards.h"

#include "data/player/GameData.h"
#include "framework/ads/AdsManager.h"
#include "screens/menus/wheel/CasinoMilestones.h"
#include "support/GameTest.h"

namespace {

using CasinoRewardsTest = GameTest;
using Sectors = CasinoRewards::TenSectors;

TEST_F(CasinoRewardsTest, ARollFallsOnItsSectorAndNeverOnOneWithoutAChance) {
    Start();
    // Chances add up from sector to sector, and a roll on a boundary belongs to the next one.
    // Sector 0 covers 0 to 1999 and sector 1 ends at 34999. Sector 2 has no chance, so 35000 goes
    // to sector 3.
    const std::pair<int, int> cases[] = {{0, 0}, {1999, 0}, {2000, 1}, {34999, 1}, {35000, 3}, {53900, 6}, {99999, 7}};
    for (const auto& [roll, sector] : cases)
        EXPECT_EQ(CasinoRewards::SectorAt(*CasinoRewards::sCharacterCasino, roll), sector) << roll;
    EXPECT_EQ(CasinoRewards::SectorAt(*CasinoRewards::sCurrencyCasino, 99999), 7);
}

TEST_F(CasinoRewardsTest, ATenSpinsExcessFallsFromEachPrizeToTheNext) {
    // Of six 2s one stays. Sector 6 already has its one, so the five others pass on to 0, which
    // keeps two, and then to 5, which takes three. The result follows this order, not that of the
    // input.
    EXPECT_EQ(CasinoRewards::Capped({2, 2, 2, 2, 2, 2, 6, 7, 7, 7}), (Sectors{2, 6, 0, 0, 5, 5, 5, 7, 7, 7}));
    EXPECT_EQ(CasinoRewards::Capped({4, 4, 4, 4, 4, 4, 4, 4, 4, 3}), (Sectors{4, 3, 3, 1, 1, 1, 1, 7, 7, 7}));
}

TEST_F(CasinoRewardsTest, SpentPrizesKeepTheirChanceUntilOnlyCurrenciesAreLeft) {
    StartWithRemote(R"({"casino_rate": "0;0;100000;0;0;0;0;0"})");
    AdsManager::I().PurchaseRemoveAds();
    CasinoRewards::ReplaceSpentRewards();
    // The replacement inherits the whole chance of the ad removal, so the roll still lands there.
    EXPECT_EQ(CasinoRewards::RandomReward(), 2);
    EXPECT_EQ(CasinoRewards::CurrentRewards()[2].type, RewardType::DIAMOND);
    EXPECT_EQ(CasinoRewards::CurrentRewards()[6].type, RewardType::CHARACTER);

    GameData::I().UnlockFighter(CasinoRewards::RewardCharacterID, FighterUnlockReason::REWARD, "test");
    CasinoRewards::ReplaceSpentRewards();
    CasinoRewards::RandomReward();
    // With both special prizes spent another table applies, and the remote chance of 100000 is
    // gone.
    EXPECT_EQ(CasinoRewards::CurrentRewards()[2].chance, 50);
    EXPECT_EQ(CasinoRewards::CurrentRewards()[6].amount(), 50);
}

TEST_F(CasinoRewardsTest, EachMilestoneTakesAQuarterOfTheBar) {
    // With milestones at 10, 30 and 80, 20 spins are one full quarter and half of the second:
    // 0.375. Beyond the last the bar stays full.
    const std::pair<int, float> cases[] = {{0, 0}, {9, 0.225f}, {20, 0.375f}, {80, 0.75f}, {999, 1}};
    for (const auto& [spins, fill] : cases) EXPECT_FLOAT_EQ(CasinoMilestones::Progress(spins), fill) << spins;
}

}  // namespace
