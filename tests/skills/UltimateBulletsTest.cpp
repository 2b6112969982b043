/*
 * Tests single bullets by the switches in their configuration: multi-hits, delayed hits, bursts,
 * curved flights, collisions with other bullets and rays. Spar sets up the fighters, Shoot
 * launches a bullet for one of them, and HitsWithin lets the given time pass and returns the hits
 * that landed in it. Successive calls of HitsWithin therefore cover successive stretches of time.
 * A reference to a bullet turns false once the bullet is gone, which is how the tests see that it
 * has ended.
 */
#include "engine/tween/Tween.h"
#include "skills/ultimates/bullets/UltimateSkillBulletMove.h"
#include "support/ScriptedUltimateTest.h"

namespace {

class UltimateBulletsTest : public ScriptedUltimateTest {
protected:
    // A bullet that goes by its own configuration. It hits, and flies if it has a speed.
    static Ref<Object> Shoot(float speed, std::string switches, std::string_view features = R"("CheckScale": {})",
                             Vec2 offset = {10, 5}, BaseCharacter& owner = Player()) {
        // The switches stand in front of fixed entries and need a separating comma; an empty
        // string must not bring one, or the JSON would be malformed.
        if (!switches.empty()) switches += ',';
        // The features follow a comma, so they must not be empty. The default is an empty
        // CheckScale block, which merely fills the place.
        return Launch(
            owner,
            fmt::format(R"({{"extends": "Skills/Mortar/Shell", "UltimateSkillBulletMove": {{"CheckStateManager": {{
            "CheckBasicState": {{{} "isStartRun": false, "isCheckHit": true}},
            "CheckMove": {{"isMove": true, "moveSpeed": {}, "percentMoveSlow": 1}}, {}}}}}, "CircleCollider": {{"radius": 4}}}})",
                        switches, speed, features),
            offset);
    }
};

TEST_F(UltimateBulletsTest, AMultiHitGrindsAtItsIntervalAndThenDealsTheFinalHit) {
    Spar();
    // With an interval of 0.2 s over 0.5 s the normal hits come 0, 0.2 and 0.4 s after contact,
    // and then the final hit ends the bullet.
    const Ref<Object> bullet =
        Shoot(200, "", R"("CheckMultiHit": {"isMultiHit": true, "timeToHit": 0.2, "durationToHit": 0.5})");
    EXPECT_EQ(HitsWithin(1.5), (Hits{Normal, Normal, Normal, Final}));
    EXPECT_FALSE(bullet);
}

TEST_F(UltimateBulletsTest, ACombosBulletGivesItsOwnerKiOnceHoweverOftenItHits) {
    const auto kiAfter = [this](const std::string& switches) {
        Spar();
        Player().SetKI(0);
        Shoot(200, switches, R"("CheckMultiHit": {"isMultiHit": true, "timeToHit": 0.2, "durationToHit": 0.5})");
        EXPECT_EQ(HitsWithin(1).size(), 4u);
        return Player().KI();
    };
    // The plain bullet gives the baseline, so that ki from other sources cancels out. The
    // difference has to be 5 for the whole bullet; if it were granted with each of the four hits,
    // it would be 20.
    const float plain = kiAfter("");
    EXPECT_NEAR(kiAfter(R"("isCombo4": true)") - plain, 5, 0.5f);
}

TEST_F(UltimateBulletsTest, ADelayedHitRidesOnTheFighterAndHitsAgain) {
    Spar();
    const Ref<Object> bullet = Shoot(200, "", R"("CheckDelayHit": {"isDelayHit": true, "durationDelayHit": 1})");
    EXPECT_EQ(HitsWithin(0.5), Hits{Normal});
    // Moves the fighter away from the place of contact, so the second hit can only land if the
    // bullet has come along. It is due a second after the first.
    Do("set p2.x 60");
    EXPECT_EQ(HitsWithin(0.6), Hits{});
    EXPECT_EQ(HitsWithin(0.4), Hits{Normal});
    EXPECT_FALSE(bullet);
}

TEST_F(UltimateBulletsTest, AGroundBurstHitsNothingOnItsWayDown) {
    Spar();
    const Ref<Object> bullet = Shoot(40, "", R"("CheckBulletExplosionOnGround": {"isBulletExplosionOnGround": true,
        "nameAnimExplosion": "burst", "explosionColliderSize": 10})",
                                     {60, 10});
    // Turned straight down, the bullet falls at 40 units a second. It may not hit during the fall;
    // only the burst on the ground does.
    bullet->SetRight({0, -1});
    EXPECT_EQ(HitsWithin(0.45), Hits{});
    EXPECT_EQ(HitsWithin(0.6), Hits{Normal});
    EXPECT_FALSE(bullet);
}

TEST_F(UltimateBulletsTest, AReturningBulletEndsAtItsOwnerAndAFlungOneFarAway) {
    Spar();
    const Ref<Object> returning = Shoot(200, "", R"("CheckMoveBezierReturnBack": {"isMoveBezierReturnBack": true,
        "percentMoveBezierDistancePos2": 0.5, "MinMaxBezierPosY": 40})");
    // The owner's flag serves as the signal that the flight is over, and the bullet has to be at
    // the owner's body by then.
    Await([] { return Player().isTakeShield; });
    EXPECT_EQ(returning->Position(), Player().bodyTrans->Position());

    // Has to be cleared by hand, or the second wait would end at once on the flag of the first
    // bullet.
    Player().isTakeShield = false;
    const Ref<Object> flung = Shoot(200, "", R"("CheckMoveBezierForce": {"isMoveBezierForce": true,
        "percentMoveBezierDistancePos2": 0.5, "MinMaxBezierPosY": 60, "MinMaxMoveBezierForceDistanceEnemy": 15})");
    Await([] { return Player().isTakeShield; });
    EXPECT_LT(flung->Position().y, -290);
    EXPECT_LT(flung->Position().x, X(Npc()));
}

TEST_F(UltimateBulletsTest, ALostBulletIsKeptForItsFirstSecond) {
    Spar();
    // Fired 60 units above its owner at 2000 units a second, the bullet misses and is soon far
    // away. It still has to exist at 0.95 s and be gone by 1.2 s.
    const Ref<Object> bullet = Shoot(2000, "", R"("CheckScale": {})", {0, 60});
    Do("wait 0.95");
    EXPECT_TRUE(bullet);
    Do("wait 0.25");
    EXPECT_FALSE(bullet);
}

TEST_F(UltimateBulletsTest, WhatStopsABulletDependsOnItsKind) {
    const std::string shot = R"("isNormalSkill": true)", combat = R"("isBulletOfCombat": true)";
    const struct {
        // The player's bullet and the one it meets. The rule depends on both: a bullet without
        // switches passes a normal skill's bullet but is stopped by one of combat.
        std::string own, other;
        bool isStopped;
    } cases[] = {{shot, shot, true}, {shot, combat, true}, {"", combat, true}, {"", shot, false}, {combat, "", false}};
    for (const auto& [own, other, isStopped] : cases) {
        SCOPED_TRACE(own + " meets " + other);
        Spar();
        // The opponent's bullet has no speed and waits in the path as an obstacle. No hit within
        // half a second means that the player's bullet was stopped.
        Shoot(0, other, R"("CheckScale": {})", {30, 5}, Npc());
        Shoot(200, own);
        EXPECT_EQ(HitsWithin(0.5).empty(), isStopped);
    }
}

TEST_F(UltimateBulletsTest, ARaySweepsDownOnEitherSideWithOneTweenAndGoesWhenItsOwnerIsHit) {
    for (const float x : {-50.0f, 50.0f}) {
        Spar(x, -x);
        // Counted after Spar, so that tweens begun while setting up the duel are already included.
        const int tweens = Tween::CountRunning();
        const Ref<Object> ray =
            Shoot(0, R"("isMoveThrough": true)", R"("CheckKameha": {"isKameha": true, "durationToKameha": 9},
            "CheckRotateAngle": {"isRotateAngle": true, "isUp": true, "isTGLoops": true, "endAngle": 80, "durationRotateAngle": 0.3})");
        EXPECT_EQ(HitsWithin(0.4), Hits{});
        // The ray still points upwards here, which is why nothing has been hit yet.
        EXPECT_GT(ray->Right().y, 0);
        // Two dozen have been started by now. The battle screen runs a few of its own.
        EXPECT_LT(Tween::CountRunning(), tweens + 8);
        EXPECT_EQ(HitsWithin(1), Hits{Normal});
        // The opponent strikes the ray's owner. The ray's own duration of 9 s is far from over, so
        // only the strike can have ended it.
        Strike(Npc(), HitDataIndexName::ATK_COMBO_1);
        Do("wait 0.05");
        EXPECT_FALSE(ray);
    }
}

}  // namespace
