// A battle from the pre-battle screen to its result, in each mode.
#include <set>

#include "app/GameManager.h"
#include "battle/arena/CharacterIndicator.h"
#include "battle/arena/MapInfo.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "framework/ui/CanvasManager.h"
#include "support/BattleTest.h"

namespace {

using enum HitDataIndexName;
using enum StateID;
using BattleRules = BattleTest;

TEST_F(BattleRules, ABattleRunsFromThePreBattleScreenToAKnockOut) {
    // With -1 the game draws the opponent, which must not be the player's own fighter. At 0.9
    // seconds the pre-battle screen already names it, although no battle exists yet.
    Do("battle VERSUS 19 -1; wait 0.9");
    const int opponent = GameManager::I().P2FighterID[0];
    EXPECT_NE(opponent, 19);
    EXPECT_THAT(State()["texts"].Dump(), testing::HasSubstr(ConfigDataManager::Fighter(opponent).name));
    EXPECT_TRUE(State()["battle"].IsNull());

    Do("wait 0.6");
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("PreBattle"));
    EXPECT_EQ(Player().stateID(), NullStateID);
    EXPECT_FALSE(Battle().P1Indicator->Obj().IsActiveSelf());
    // A first match is a gentle one.
    EXPECT_EQ(Npc().maxHP, RoundToInt(0.3f * float(Npc().currentPowerData().maxHP)));
    EXPECT_FLOAT_EQ(Npc().damageMultiplier, 0.2f);

    EXPECT_EQ(Do("fight")["winner"].AsString(), "p1");
    EXPECT_EQ(GameData::I().GetMatchCount(), 1);
    EXPECT_EQ(GameData::I().GetWinCount(), 1);
    EXPECT_EQ(GameData::I().LastSelectFighter()[0], 19);
}

TEST_F(BattleRules, DamageGrowsEveryTwentySeconds) {
    Begin("VERSUS 0 0");
    EXPECT_TRUE(Battle().P2Indicator->Obj().IsActiveSelf());
    // Twenty apart is close enough for the first blow of the combo to land.
    Place(-10, 10);
    Await([] { return Battle().GlobalDamageModifier() == 2; }, 20);
    EXPECT_NEAR(Battle().FightTime(), 20, 0.2);
    Do("tap ATK-Button; wait 0.5");
    EXPECT_EQ(Lost(Npc()), 2 * Damage(Player(), ATK_COMBO_1));
    // With the 0.5 above, this takes the clock to about 40.5, just past the second step at 40.
    Do("wait 20");
    EXPECT_EQ(Battle().GlobalDamageModifier(), 3);
}

TEST_F(BattleRules, InTrainingTheOpponentStandsStillAndIsRefilled) {
    Begin("TRAINING 0 1", Opponent::Fighting);
    Place(-10, 10);
    // Longer than the 20 seconds after which other modes raise the damage; in training the
    // modifier stays at 1. The opponent is set to fight and still does not move.
    Do("wait 21");
    EXPECT_EQ(X(Npc()), 10);
    EXPECT_EQ(Battle().GlobalDamageModifier(), 1);
    // Struck with only 5 health left, the opponent ends up at full health and the battle stays
    // undecided.
    Do("set p2.hp 5; tap ATK-Button; wait 0.5");
    EXPECT_EQ(Npc().HP(), Npc().maxHP);
    EXPECT_FALSE(Battle().IsDecided());
}

TEST_F(BattleRules, BoostersAndTheStagesScalesSetTheStrengths) {
    Open("STORY 0 1");
    // A reference into the session, so these changes reach the battle. They have to be made
    // between Open and AwaitFight, before the fighters get their strengths.
    StoryModeMission& stage = Session::I().CurrentMission;
    stage.HPScale = 2;
    stage.DamageScale = 0.5f;
    stage.MapId = 4;
    for (const BoosterType booster : {BoosterType::HP, BoosterType::KI, BoosterType::POWER}) {
        GameData::I().GainBooster(booster, 1);
        GameData::I().UseBooster(booster);
    }
    AwaitFight();
    EXPECT_EQ(Battle().currentMap->Obj().name, "Volcano");
    EXPECT_EQ(Player().HP(), Player().currentPowerData().maxHP * 3 / 2);
    EXPECT_TRUE(Player().IsMaxKi());
    EXPECT_EQ(Npc().HP(), 2 * Npc().currentPowerData().maxHP);
    EXPECT_EQ(Npc().KI(), Npc().maxKI() / 2);

    // The power booster turns the player's 10 into 13.
    Npc().OnGetDame(10);
    EXPECT_EQ(Lost(Npc()), 13);
    // The stage's damage scale of 0.5 makes 12.5 of the opponent's 25.
    Player().OnGetDame(25);
    EXPECT_EQ(Lost(Player()), 12) << "halves round to even";

    const int health = Player().HP();
    ASSERT_TRUE(Player().PowerUpLevel());
    // With levels of 100 and 120 health the gain is 20. The boosted maximum becomes (360 + 20) / 2
    // = 190, while the health itself rises by just the 20.
    const int gain = Player().currentPowerData().maxHP - Player().previousPowerData().maxHP;
    EXPECT_EQ(Player().maxHP, (3 * Player().currentPowerData().maxHP + gain) / 2);
    EXPECT_EQ(Player().HP(), health + gain);
    // A fighter has two levels, so a second power-up is refused.
    EXPECT_FALSE(Player().PowerUpLevel());
}

TEST_F(BattleRules, AShotInFlightCannotFellTheWinner) {
    Begin("VERSUS 0 0");
    // Far enough apart that the shot is still on its way when the opponent's blow ends the fight.
    // Both have 1 health, so the shot would be deadly if it still counted.
    Place(-50, 50);
    Do("set p1.hp 1; set p2.hp 1; tap KI-Button; wait 0.2");
    Strike(Npc(), ATK_COMBO_1);
    Do("wait 1.5");
    EXPECT_TRUE(Player().isDead());
    EXPECT_FALSE(Npc().isDead());
    EXPECT_EQ(Npc().currentState, Npc().winState);
    EXPECT_EQ(GameData::I().GetWinCount(), 0);
}

TEST_F(BattleRules, TheOneReviveOpensTheBattleAgain) {
    Begin();
    // Away from the starting places, so that the revive can be seen to put both fighters back at
    // -30 and 30.
    Place(60, 80);
    Do("set p2.hp 30; set p1.hp 0; until Popup/LosePopup");
    // Reborn is called directly here, so the popup has to be closed by hand.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    Battle().Reborn();
    EXPECT_EQ(Player().HP(), Player().maxHP / 2);
    EXPECT_EQ(Npc().HP(), 30);
    EXPECT_EQ(X(Player()), -30);
    EXPECT_EQ(X(Npc()), 30);
    Await(Player(), IdleStateID);

    // A second call must change nothing. Were it to work, the health would go to half the maximum
    // instead of staying at 100.
    Do("set p1.hp 100");
    Battle().Reborn();
    EXPECT_EQ(Player().HP(), 100);
    EXPECT_EQ(Do("fight")["winner"].AsString(), "p1");
}

TEST_F(BattleRules, SurvivalReplacesTwoOpponentsAndEndsWithTheThird) {
    Begin("SURVIVAL 0 1");
    // Starts with the player's fighter and the first opponent, so an insert fails if a replacement
    // repeats either of them or one met since.
    std::set<int> met{0, 1};
    for (int round = 0; round < 2; ++round) {
        const Ref<BaseCharacter> beaten = Npc();
        // An odd amount of Ki marks the player, who has to be carried over unchanged while the
        // opponent is replaced.
        Do("set p1.ki 7; set p2.hp 0; wait 1.1");
        EXPECT_FALSE(Battle().IsDecided());
        EXPECT_TRUE(met.insert(Npc().CharacterId).second);
        EXPECT_EQ(Npc().HP(), Npc().maxHP);
        EXPECT_EQ(Player().KI(), 7);
        Do("wait 3");
        // The reference turns false once the beaten fighter has been removed, which takes longer
        // than the arrival of the next one.
        EXPECT_FALSE(beaten);
    }
    Do("set p2.hp 0");
    EXPECT_TRUE(Battle().IsDecided());
    EXPECT_EQ(Battle().GetDefeatNumber(), 3);
}

TEST_F(BattleRules, APauseHoldsBothFighters) {
    Begin("VERSUS 0 1", Opponent::Fighting);
    Battle().OnPause();
    // The stick is still held when the battle resumes, which is why the player moves right below
    // without a new command.
    Do("stick 1 0; wait 3");
    EXPECT_EQ(X(Player()), -30);
    EXPECT_EQ(X(Npc()), 30);
    Battle().OnResume();
    Do("wait 0.3");
    EXPECT_GT(X(Player()), -25);
}

TEST_F(BattleRules, ThePlayersFighterCanBeReplacedInPlace) {
    Begin();
    Battle().ChangePlayer(12);
    // The new fighter has to obey the stick, so the controls must have passed to it as well.
    Do("wait 0.1; stick 1 0; wait 0.3");
    EXPECT_EQ(Player().CharacterId, 12);
    EXPECT_GT(X(Player()), -25);
}

TEST_F(BattleRules, LoadingABattleUnloadsTheOneBefore) {
    Begin();
    Begin("VERSUS 2 3");
    EXPECT_EQ(Player().CharacterId, 2);
    // Counts the whole world, so a fighter left over from the first battle would make it more than
    // two.
    EXPECT_THAT(World::I().Root().GetComponentsInChildren<BaseCharacter>(Search::All), testing::SizeIs(2));
}

TEST_F(BattleRules, ContentThatDoesNotMatchTheTablesIsAnErrorAndLeadsBack) {
    const auto expectAbandoned = [this](const char* problem) {
        // Declared before the listener, so that it outlives it; the callback writes to this string
        // by reference.
        std::string errors;
        const Tracked listener;
        Log::Written.Subscribe(listener, [&](Log::Level, const std::string& line) { errors += line; });
        Do("wait 2");
        EXPECT_THAT(errors, testing::HasSubstr(problem));
        EXPECT_FALSE(BattleManager::IsInstanceValid());
        EXPECT_FALSE(CanvasManager::IsSpecificUIShown("PreBattle"));
        EXPECT_TRUE(CanvasManager::IsSpecificUIShown("MainMenu"));
    };
    Open("VERSUS 0 99");
    expectAbandoned("99");
    Open("STORY 0 1");
    Session::I().CurrentMission.MapId = 6;
    expectAbandoned("there is no arena 6");
    // Alters the loaded table itself and is not undone, so this case has to come last. The
    // opponent's first level exists and its second does not.
    ConfigDataManager::configFighter->GetRecord(1)->level_data = "Reed,Nobody";
    Open("VERSUS 0 1");
    expectAbandoned("CharacterInfo/Nobody");
}

TEST_F(BattleRules, EveryLevelOfEveryFighterIsComplete) {
    Begin();
    for (const ConfigFighterRecord& record : ConfigDataManager::configFighter->records) {
        std::vector<CharacterInfo> levels;
        for (const std::string& name : record.GetLevelData()) {
            SCOPED_TRACE(name);
            // The reference is good only until the next level is added, as the vector may move its
            // contents when it grows.
            const CharacterInfo& level = levels.emplace_back(CharacterInfo::Load(name));
            EXPECT_EQ(level.skinConfigs, name);
            ASSERT_EQ(level.hitDataList.size(), size_t(ULTIMATE_MOVE_LOSE));
            // The list holds one entry per move in the order of the enum, which starts at 1: entry
            // 0 must carry index 1. The combo sum below depends on this order.
            for (size_t i = 0; i < level.hitDataList.size(); ++i) EXPECT_EQ(size_t(level.hitDataList[i].index), i + 1);
        }
        ASSERT_EQ(levels.size(), 2u);
        int combo = 0;
        for (int step = 0; step < GameConfig::MAX_ATK_COMBO; ++step) combo += levels[0].hitDataList[step].dame;
        EXPECT_EQ(combo, levels[0].TotalDamage) << record.name;
        // The second level must have more health, or a power-up would give none.
        EXPECT_GT(levels[1].maxHP, levels[0].maxHP) << record.name;
        EXPECT_EQ(record.ConfigHp, levels[0].maxHP) << record.name;
    }
}

TEST_F(BattleRules, HardBeatsTheSimplePlayerClearlyMoreOftenThanEasy) {
    constexpr int Fights = 10;
    const auto countLosses = [this](GameDifficult difficulty) {
        int losses = 0;
        for (int fight = 0; fight < Fights; ++fight) {
            Open("VERSUS 0 0");
            GameData::I().SetDifficulty(GameMode::VERSUS, difficulty);
            // The comparison adds 1 for a fight won by the opponent and 0 otherwise.
            losses += Do("fight")["winner"].AsString() == "p2";
        }
        return losses;
    };
    const int onEasy = countLosses(GameDifficult::EASY);
    EXPECT_LE(onEasy, 2);
    // The margin leaves room for luck in only ten fights. If easy costs the player 1 of them, hard
    // has to cost at least 5.
    EXPECT_GE(countLosses(GameDifficult::HARD), onEasy + 4);
}

}  // namespace
