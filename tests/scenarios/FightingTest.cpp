// The moves of a fight, played through the touch controls.
#include "battle/camera/BattleCamera.h"
#include "battle/fighter/FighterPhysicController.h"
#include "battle/states/UltimateState.h"
#include "engine/assets/Resources.h"
#include "support/BattleTest.h"

namespace {

using enum HitDataIndexName;
using enum StateID;
using Fighting = BattleTest;

TEST_F(Fighting, AllFourStepsOfTheComboConnectInEveryStyle) {
    for (const int fighter : {0, 1, 4, 10}) {
        SCOPED_TRACE(fighter);
        // A new battle for each fighter, so the health, the energy and the combo counts start
        // afresh.
        Begin(fmt::format("VERSUS {} 12", fighter));
        Place(-10, 10);
        const float ki = Player().KI();
        PlayCombo();
        Await(Npc(), HitHardStateID);
        Await(Player(), IdleStateID);
        // The loss must equal the sum of the whole combo, so a step that misses or hits twice is
        // noticed.
        EXPECT_EQ(Lost(Npc()), Player().currentPowerData().TotalDamage);
        EXPECT_EQ(Player().KI(), ki + 20);
        EXPECT_THAT(Battle().Battle_Combo, testing::Each(1));
    }
}

TEST_F(Fighting, APressBeforeTheBlowQueuesNothingAndAMissEarnsNothing) {
    Begin();
    const float ki = Player().KI();
    // Both taps come before the first blow lands, so just the first step is counted. The fighters
    // start too far apart for it to hit, hence no energy and no damage.
    Do("tap ATK-Button; tap ATK-Button; wait 1");
    EXPECT_THAT(Battle().Battle_Combo, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(Player().KI(), ki);
    EXPECT_EQ(Lost(Npc()), 0);
}

TEST_F(Fighting, TheGuardTakesAPushInPlaceOfDamageUnlessItIsBroken) {
    Begin();
    Place(-10, 10);
    Do("down BLOCK-Button; wait 0.1");
    Npc().ChangeState(Npc().atkComboState[0]);
    Do("wait 0.3");
    EXPECT_EQ(Player().stateID(), BlockStateID);
    EXPECT_EQ(Lost(Player()), 0);
    // The guard began at -10, so a place left of -11 shows that the blow pushed it back.
    EXPECT_LT(X(Player()), -11);

    // Changes the opponent's own hit data and strikes while the button is still held: the guard
    // breaks and the full damage counts.
    Npc().RequireHitData(ATK_COMBO_1).hitType = HitType::Broken;
    Strike(Npc(), ATK_COMBO_1);
    EXPECT_EQ(Player().stateID(), HitNormalStateID);
    EXPECT_EQ(Lost(Player()), Damage(Npc(), ATK_COMBO_1));
}

TEST_F(Fighting, TheGuardWaitsAfterAnAttackUnlessTheFighterWalks) {
    Begin();
    Do("tap ATK-Button; wait 0.1");
    Await(Player(), IdleStateID);
    // Both standing fighters count toward the one second.
    Do("down BLOCK-Button; wait 0.4");
    // After 0.4 seconds the two have stood for 0.8 together, short of one second. The next wait
    // makes it 0.55 each and 1.1 together, and the guard comes up.
    EXPECT_EQ(Player().stateID(), IdleStateID);
    Do("wait 0.15");
    EXPECT_EQ(Player().stateID(), BlockStateID);

    // Just over half a second after a new attack, walking backwards lets the guard come up at
    // once.
    Do("up BLOCK-Button; tap ATK-Button; wait 0.5; stick -1 0; down BLOCK-Button; wait 0.1");
    EXPECT_EQ(Player().stateID(), BlockStateID);
}

TEST_F(Fighting, AnyTiltWalksAtFullSpeedUntilTheOpponentsBodyIsInTheWay) {
    Begin();
    const float start = X(Player());
    Do("stick 0.4 0; wait 0.5");
    // Half a second at full speed covers half of moveSpd.x, although the stick is tilted by just
    // 0.4.
    EXPECT_NEAR(X(Player()) - start, Player().currentPowerData().moveSpd.x / 2, 1.5);
    Do("wait 2");
    // The two stop when their bodies touch, which puts their centres one full body width apart.
    EXPECT_NEAR(X(Npc()) - X(Player()), Player().physicHandler->PhysicCollider().size.x, 0.01);
}

TEST_F(Fighting, AJumpRisesAbout30UnitsAndCannotBeSteered) {
    Begin();
    const Vec2 start = Player().Obj().Position();
    // The stick goes left in mid-air, and the height is read a quarter of a second after the
    // start. Landing on the starting point shows that the steering did nothing.
    Do("stick 0 1; wait 0.1; stick -1 0; wait 0.15");
    EXPECT_NEAR(Player().Obj().Position().y - start.y, 30, 2);
    Do("stick 0 0; wait 0.3");
    EXPECT_TRUE(Player().physicHandler->IsGrounded());
    EXPECT_NEAR(Distance(Player().Obj().Position(), start), 0, 0.01);
}

TEST_F(Fighting, AShotCostsKiAndHurtsButTwoShotsCancel) {
    Begin("VERSUS 0 0");
    Place(-50, 50);
    const float ki = Player().KI();
    Do("tap KI-Button; wait 1.5");
    EXPECT_EQ(Player().KI(), ki - 15);
    EXPECT_EQ(Lost(Npc()), Damage(Player(), NORMAL_MOVE));

    // The opponent gets just the 15 a shot costs. Its loss stays at that of the first shot, so the
    // second one never arrived.
    Do("set p2.ki 15; tap KI-Button");
    Npc().ChangeState(Npc().normalSkillState);
    Do("wait 2");
    EXPECT_EQ(Lost(Npc()), Damage(Player(), NORMAL_MOVE));
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(Fighting, TooLittleKiRefusesTheShotAndTheUltimateAndTellsTheHud) {
    Begin();
    std::vector<bool> refusals;
    Battle().Hud().eventNotEnougtKI.Subscribe(&Battle(), [&](bool isPlayer) { refusals.push_back(isPlayer); });
    // One short of the 15 a shot costs, so both buttons are refused and each refusal is reported
    // once, for the player.
    Do("set p1.ki 14; tap KI-Button; tap ULTIMATE-Button");
    EXPECT_EQ(Player().stateID(), IdleStateID);
    EXPECT_THAT(refusals, testing::ElementsAre(true, true));
}

TEST_F(Fighting, AReturningShotHoldsItsThrowerUntilItIsBackOrGone) {
    Begin();
    NormalMoveData& move = Player().currentPowerData().normalMoveData;
    // Edits the live numbers of the current level, so the next shot uses them. The effect thrown
    // in place of the bullet can then be found by its name and destroyed.
    move.bulletReturnBack = true;
    move.projectile.prefab = Resources::LoadTemplate("FX/ChargeAura");
    const auto throwAndWait = [this] {
        Do("tap KI-Button; wait 1");
        EXPECT_EQ(Player().stateID(), NormalSkillStateID);
    };
    throwAndWait();
    Battle().Obj().Scene()->FindChild("ChargeAura")->Destroy();
    // The thrower must be free within a tenth of a second once the thing it threw is gone; the
    // second throw ends by the flag instead.
    Await(Player(), IdleStateID, 0.1);

    throwAndWait();
    Player().isTakeShield = true;
    Await(Player(), IdleStateID, 0.1);
}

TEST_F(Fighting, APowerUpGivesTheStatesTheNewLevelsNumbers) {
    Begin();
    // The next level is altered before the fighter reaches it. 50 less 40 leaves 10, and a second
    // at speed 10 leads from the start at -30 to -20, so values kept from the old level would fail
    // both checks.
    CharacterInfo& next = Player().levelPowerInfo[1];
    next.normalMoveData.kiCost = 40;
    next.moveSpd.x = 10;
    Player().PowerUpLevel();
    Do("set p1.ki 50; tap KI-Button; wait 1; stick 1 0; wait 1");
    EXPECT_EQ(Player().KI(), 10);
    EXPECT_NEAR(X(Player()), -20, 0.5);
}

TEST_F(Fighting, ChargingFollowsAComboAndAFullPoolThenTransforms) {
    Begin();
    // Held with no combo before it, the button does nothing. It stays down, so the charge begins
    // as soon as the combo below has ended.
    Do("down CHARGE-Button; wait 0.5");
    EXPECT_EQ(Player().stateID(), IdleStateID);
    PlayCombo();
    Await(Player(), ChargeEnergyStateID);
    Await([] { return Player().IsMaxKi(); });
    Do("up CHARGE-Button; set p1.hp 400; set p1.x -60; wait 0.2");
    // Filling the pool does not transform the fighter by itself; that takes another combo and
    // charge.
    EXPECT_EQ(Player().currentPowerLevel, 0);

    const int lost = Lost(Player());
    PlayCombo();
    Do("down CHARGE-Button");
    Await(Player(), ChargeEnergyStateID);
    Do("wait 0.1");
    EXPECT_EQ(Player().KI(), Player().maxKI() - 100);
    EXPECT_GT(Player().maxHP, Player().previousPowerData().maxHP);
    // The new level has more health in all, but what was lost before must be neither healed nor
    // added to.
    EXPECT_EQ(Lost(Player()), lost);
    EXPECT_EQ(Player().Skeleton().SkinName(), "Kestrel2");
    // The old body must be gone, or two skeletons would be drawn on top of each other.
    EXPECT_THAT(Player().Obj().GetComponentsInChildren<SkeletonAnimation>(Search::All), testing::SizeIs(1));

    Do("tap ATK-Button");
    EXPECT_EQ(Player().stateID(), SuperSkillStateID);
}

TEST_F(Fighting, TheFinisherBouncesTheOpponentOffTheWall) {
    Begin();
    Place(140, 160);
    PlayCombo();
    Await(Npc(), HitHardStateID);
    Await(Npc(), IdleStateID);
    // Every blow drove it to the right, so only the wall can have sent it back past where it stood.
    EXPECT_LT(X(Npc()), 160);
}

TEST_F(Fighting, TheCounterStanceParriesAndStrikesBack) {
    Begin();
    Place(-10, 10);
    Npc().ChangeState(Npc().counterState);
    Do("tap ATK-Button");
    Await(Player(), HitHardStateID);
    EXPECT_EQ(Lost(Npc()), 0);
    // The parry and the blow that follows it each do their own damage.
    EXPECT_EQ(Lost(Player()), Damage(Npc(), COUNTER) + Damage(Npc(), COUNTER_ATK));
}

TEST_F(Fighting, TheFourthStepMayThrowSomethingInPlaceOfItsBlow) {
    Begin();
    CharacterInfo& level = Player().currentPowerData();
    level.isSpawnProjectileCombo4 = true;
    level.projectileCombo4.prefab = Resources::LoadTemplate("Skills/Shot");
    // Enters the last step directly, without the three before it. The loss below is that of a shot
    // and not that of the fourth blow.
    Player().ChangeState(Player().atkComboState.back());
    Do("wait 1");
    EXPECT_EQ(Lost(Npc()), Damage(Player(), NORMAL_MOVE));
}

TEST_F(Fighting, AnUltimateCountsOnceAndHeedsOnlyItsOwnSkill) {
    Begin();
    Do("tap ULTIMATE-Button; wait 0.2");
    // Flipping the lowest bit gives an id that is sure to differ from the fighter's own, and a
    // message for that skill must not end this one.
    Player().currentState->ReloadState(SuperSkillReloadParam(Player().UltimateSkillId() ^ 1, true, false, false));
    EXPECT_EQ(Player().stateID(), UltimateSkillStateID);
    Await(Player(), IdleStateID);
    EXPECT_THAT(Lost(Npc()), testing::AllOf(testing::Ge(250), testing::Le(350)));
    EXPECT_EQ(Battle().Battle_Ulti_skill, 1);
    EXPECT_EQ(Battle().Battle_Enemy_Ulti_skill, 1);
}

TEST_F(Fighting, TappingWinsABeamStruggle) {
    Begin("VERSUS 0 0");
    Place(-60, 60);
    Npc().TryUltimate();
    Do("tap ULTIMATE-Button");
    Await([] { return Player().ultimateSkillState->IsStruggling(); });
    Do("wait 4");
    EXPECT_THAT(State()["texts"].Dump(), testing::HasSubstr("TAP FAST!"));
    // Ends when the ultimate does. At 0.12 seconds a tap, the limit of 100 gives it about 12
    // seconds.
    for (int tap = 0; tap < 100 && Player().stateID() == UltimateSkillStateID; ++tap) Do("tap ATK-Button; wait 0.12");
    EXPECT_THAT(State()["texts"].Dump(), testing::Not(testing::HasSubstr("TAP FAST!")));
    EXPECT_GT(Lost(Npc()), 200);
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(Fighting, AShortHitListPlaysTheStandardStun) {
    Begin();
    // A copy, taken before the animation is changed and the list is cut, so it stays valid
    // afterwards. The new animation can then come just from the attacker's list, not from the hit
    // passed in.
    const HitData stun = Player().RequireHitData(ULTIMATE_MOVE_2);
    Player().RequireHitData(ULTIMATE_MOVE_2).ChangeAnimStun = "skill/shocked";
    Npc().OnGetHit(stun, {});
    EXPECT_EQ(Npc().Skeleton().AnimationName(), "skill/shocked");
    // Cuts the list off before this hit, so its animation cannot be looked up and the standard one
    // must play.
    Player().currentPowerData().hitDataList.resize(4);
    Npc().OnGetHit(stun, {});
    EXPECT_EQ(Npc().Skeleton().AnimationName(), "basic_anim/stun");
}

TEST_F(Fighting, ADashShovesTheOpponentAndATeleportLandsBesideThem) {
    Begin();
    Place(-10, 10);
    Player().ChangeState(Player().dashState);
    Await(Player(), IdleStateID);
    EXPECT_GT(X(Npc()), 25);

    Do("wait 0.1");
    Place(-60, 0);
    Player().ChangeState(Player().teleportState);
    Await([] { return X(Player()) > -59; });
    // The opponent stands near 0 and the fighter may appear on either side, so the distance is
    // compared without its sign.
    EXPECT_NEAR(std::abs(X(Player())), 16, 3.2);
    Await(Player(), IdleStateID);
    EXPECT_GT(Lost(Npc()), 0);
}

TEST_F(Fighting, ForcedStatesComeInTheirOrder) {
    Begin();
    Player().SwitchToMultipleState({Player().jumpInState, Player().jumpOutState});
    EXPECT_EQ(Player().stateID(), AssitJumpInID);
    Await(Player(), AssitJumpOutID);
    Strike(Npc(), ATK_COMBO_1);
    // The blow lands while the fighter is jumping out, when it cannot be hurt.
    EXPECT_EQ(Lost(Player()), 0);
    Await(Player(), NullStateID);
    EXPECT_FALSE(Player().physicHandler->IsEnabled());
}

TEST_F(Fighting, SlowMotionOutlastsAPauseAndNeverTheBattle) {
    Begin();
    BaseCharacter::CriticalHitCameraEffect();
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // A pause sets the scale to 0. The slow motion must not run out meanwhile and start the game
    // again; once its own scale is back, it ends as usual.
    Time::SetScale(0);
    Do("wait 2");
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(0.2f);
    Do("wait 0.6");
    EXPECT_EQ(Time::Scale(), 1);

    BaseCharacter::CriticalHitCameraEffect();
    // The battle goes away in the middle of the slow motion, and the normal speed must return
    // without it.
    Battle().Unload();
    Do("wait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fighting, TheWallsKeepAFleeingFighterInTheViewAndInTheArena) {
    Begin();
    Do("stick -1 0");
    const BattleCamera& camera = BattleCamera::I();
    // Checked every second on the way, so leaving the view for a while is noticed and not just
    // where the fighter ends up. After seven seconds it must be at the wall.
    for (int second = 0; second < 7; ++second) {
        Do("wait 1");
        EXPECT_GT(X(Player()), camera.Obj().Position().x + camera.GetLeft());
        EXPECT_LT(X(Npc()), camera.Obj().Position().x + camera.GetRight());
    }
    EXPECT_TRUE(Player().physicHandler->IsHitWall());
}

}  // namespace
