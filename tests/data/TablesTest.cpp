/*
 * Looks up rows in a small hand-made table, then checks that the tables the game ships with agree
 * with one another: an id, name or path given in one has to lead to something in another. The
 * fixture starts the game first, because these tests read static tables and singletons instead of
 * building their own.
 */
#include <set>

#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

TEST(DataTable, FindsRowsByIdAndRefusesABadRange) {
    const ConfigBattleMap table{{{1, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {4, "e"}}};
    std::string names;
    // Rows that share an id lie side by side and come back in table order, so id 2 gives "b", "c"
    // and "d".
    for (const ConfigBattleMapRecord* row : table.GetRecords(2)) names += row->name;
    EXPECT_EQ(names, "bcd");
    EXPECT_EQ(table.GetRecord(2)->name, "b");
    EXPECT_EQ(table.GetRecord(3), nullptr);
    // A miss returns the complement of the index where the id would belong: 3 would go before the
    // 4 at index 4, hence ~4, which is -5.
    EXPECT_EQ(table.BinarySearch(0, 5, 3), ~4);
    // The arguments are a start, a count and an id, and 2 + 4 runs past the five rows.
    EXPECT_THROW(table.NormalSearch(2, 4, 1), std::invalid_argument);
}

class ShippedTables : public GameTest {
protected:
    ShippedTables() { Start(); }
    static const ConfigFighter& Roster() { return *ConfigDataManager::configFighter; }
    // A fighter reward carries the fighter's id in its amount. 0 is a valid id, so the amount is
    // looked up in the roster instead of compared with 0.
    static void ExpectSound(const RewardData& reward) {
        if (reward.IsFighter())
            EXPECT_TRUE(Roster().GetRecord(reward._Amount));
        else
            EXPECT_GT(reward._Amount, 0);
    }
};

TEST_F(ShippedTables, EveryFighterHasItsLevelsAndStatsThatFitTheBars) {
    ASSERT_EQ(Roster().Count(), 32);
    // An id has to equal the row's position, so the ids run from 0 to 31 with no gaps.
    for (int id = 0; const ConfigFighterRecord& fighter : Roster().records) {
        SCOPED_TRACE(fighter.name);
        EXPECT_EQ(fighter.id, id++);
        for (const std::string& level : fighter.GetLevelData())
            EXPECT_TRUE(Resources::Exists("CharacterInfo/" + level));
        EXPECT_GT(fighter.ConfigHp, Roster().MinHp);
        EXPECT_GT(fighter.ConfigDmg, Roster().MinDmg);
        EXPECT_LT(fighter.ConfigKi, Roster().MinKi + Roster().DeltaKi);
    }
}

TEST_F(ShippedTables, EveryFighterCanBeEarnedByItsRoute) {
    // Collects pairs of route and fighter id, and only the daily gift and real money are ever
    // added. A fighter listed under WIN, COMING_SOON or FUSION therefore fails the check below, so
    // those lists have to be present but empty.
    std::set<std::pair<CurrencyType, int>> sources;
    for (const RewardData& gift : GlobalInfo::I().GetConfigDailyReward().OriginReward)
        if (gift.IsFighter()) sources.emplace(CurrencyType::DAILY_GIFT, gift._Amount);
    // A fighter given only in the first purchase pack does not count as sold.
    for (const ActivePackageInfo& group : GameIAP::I().ActivePackages())
        for (const RewardInfo& reward : group.CurrentActivePackage().Rewards)
            if (reward.Name == GameIAP::Reward_Character && group.Name() != GameIAP::FirstPurchasePack)
                sources.emplace(CurrencyType::REAL_MONEY, ConfigDataManager::Fighter(reward.Amount).id);

    using enum CurrencyType;
    const auto& byRoute = *ConfigDataManager::fightertypeList;
    for (const CurrencyType route : {DAILY_GIFT, REAL_MONEY, WIN, COMING_SOON, FUSION})
        for (const ConfigFighterRecord* fighter : byRoute.at(route))
            EXPECT_TRUE(sources.contains({route, fighter->id})) << fighter->name;
    // For a story fighter unlock_price is a stage number counted from 1: a price of 6 points at
    // Data[5], whose reward must be that fighter.
    for (const ConfigFighterRecord* fighter : byRoute.at(STORY_MAP))
        EXPECT_EQ(GlobalInfo::I().GetConfigStoryMode().Data.at(fighter->unlock_price - 1).Reward._Amount, fighter->id);
    EXPECT_EQ(byRoute.at(TOURNAMENT).size(), 1u);
    for (const ConfigFighterRecord& fighter : Resources::Load<ConfigFighter>("DataTable/ConfigFighterCN").records)
        EXPECT_NE(fighter.price_type, REAL_MONEY);
}

TEST_F(ShippedTables, EveryStageNamesWhatExists) {
    const GlobalInfo& info = GlobalInfo::I();
    for (const ConfigStoryMode* story : {&info._ConfigStoryMode_Android, &info._ConfigStoryModeNew}) {
        ASSERT_EQ(story->Data.size(), 72u);
        for (const StoryModeMission& stage : story->Data) {
            SCOPED_TRACE(stage.MissionID);
            // Bosses have the ids 5, 11, 17 and so on.
            EXPECT_EQ(stage.IsBoss, stage.MissionID % 6 == 5);
            // Comparing two booleans checks both directions: a boss stage gives its own first
            // fighter as the reward, and an ordinary stage does not.
            EXPECT_EQ(stage.IsBoss, stage.Reward == RewardData(RewardType::CHARACTER, stage.CharacterIds[0]));
            EXPECT_TRUE(Roster().GetRecord(stage.CharacterIds[0]));
            EXPECT_TRUE(Resources::Exists("Map/" + ConfigDataManager::configBattleMap->records.at(stage.MapId).prefab));
            EXPECT_TRUE(info.MiniMap.at(stage.MapId));
            EXPECT_GT(ConfigDataManager::configAI->GetAiLevel(stage.AILevel).size(), 1u);
            ExpectSound(stage.Reward);
            ExpectSound(stage.AlternativeReward);
        }
    }
}

TEST_F(ShippedTables, TheLastTaskCountsAllTheOthers) {
    for (const char* path : {"DataTable/ConfigDailyMission", "DataTable/ConfigDailyMissionNew"}) {
        const ConfigDailyMission tasks = Resources::Load<ConfigDailyMission>(path);
        EXPECT_EQ(tasks.records.back().id, DailyMission::Claim);
        // With eight tasks the last one's target would be 7, as it does not count itself.
        EXPECT_EQ(tasks.records.back().target, tasks.Count() - 1);
        for (const ConfigDailyMissionRecord& task : tasks.records) ExpectSound(task.reward_info);
    }
}

TEST_F(ShippedTables, EveryPackThatIsNamedExists) {
    using P = GameIAP;
    std::vector<std::string> names{
        P::THUNDER_Pack,    P::STARTER_Pack,  P::COMMON_Pack,      P::GOLDEN_Pack,   P::SUPER_Pack,  P::ENDGAME_Pack,
        P::REVENGER_Pack,   P::CIVIL_Pack,    P::DC_Pack,          P::UNIVERSE_Pack, P::SWEET_Pack,  P::GoldPack01,
        P::GoldPack02,      P::DiamondPack01, P::DiamondPack02,    P::RemoveAdsPack, P::BoosterPack, P::x2GoldPack,
        P::RemoveAdsPack02, P::x2DiamondPack, P::FirstPurchasePack};
    for (const std::string& name : GlobalInfo::I().showPacks) names.push_back(name);
    for (const ConfigAdsPackIAPRecord& row : GlobalInfo::I().GetConfigAdsPackIAP().Data)
        names.push_back(row.PackageName);
    for (const std::string& name : names) EXPECT_TRUE(GameIAP::I().FindPackage(name)) << name;
}

TEST_F(ShippedTables, SortKeysGoByRouteThenPriceOrByRank) {
    ConfigFighterRecord fighter{.rank = RankType::S};
    std::vector<int> keys;
    for (const auto& [route, price] :
         {std::pair{CurrencyType::ZENIE, 0}, {CurrencyType::ZENIE, 500}, {CurrencyType::Invalid, 9}}) {
        fighter.price_type = route;
        fighter.unlock_price = price;
        fighter.UpdateUIInfo(3);
        keys.push_back(fighter.SortPriority);
    }
    // One record serves the three passes. A price of 0 leaves just the argument 3; a price of 500
    // gives 80000000 + 500 * 1000 + 3 = 80500003; the Invalid route leaves the key of the pass
    // before.
    EXPECT_THAT(keys, ElementsAre(3, 80500003, 80500003));
    fighter.UpdateUIInfoRank(2);
    fighter.UpdateUIInfoRank(5, std::array{1, 1});
    EXPECT_EQ(fighter.SortPriorityRank, 40000002);
}

TEST_F(ShippedTables, ARewardShowsTheFirstTierThatHoldsItsAmount) {
    const GlobalInfo& info = GlobalInfo::I();
    const Ref<Image> image = Object::Create("Reward")->AddComponent<Image>();
    // A bound belongs to its own tier, so 500 is still tier 1 and 501 is tier 2. 5000 exceeds the
    // last bound, 1000, and stays in the last tier.
    for (const auto& [amount, tier] : {std::pair{0, 0}, {500, 1}, {501, 2}, {5000, 2}}) {
        GlobalInfo::GetIconRewardCurrency(*image, amount, {100, 500, 1000}, info.IconRewardGold, info.sizeGold);
        EXPECT_EQ(image->sprite, info.IconRewardGold[tier]);
    }
    for (const RewardType currency : {RewardType::ZENIE, RewardType::DIAMOND})
        EXPECT_NO_THROW(info.GetIconRewardCurrency(*image, currency, 1000000));
}

}  // namespace
