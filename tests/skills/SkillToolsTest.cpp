/*
 * Checks the helpers that skills share: holds on a fighter, curve formulas, hit spacing,
 * projectile placement, handler slots and fighter effects. Each test begins in a default duel and
 * mostly calls a helper directly instead of playing a whole ultimate. Where something is destroyed
 * or hidden, the game is stepped once before the result is checked, because the removal has to be
 * carried out first.
 */
#include "battle/effects/FighterEffectSpam.h"
#include "battle/effects/SpineFollow.h"
#include "battle/fighter/FighterPhysicController.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/assets/Resources.h"
#include "skills/common/BezierMove.h"
#include "skills/common/CombatSkill.h"
#include "skills/common/MultiHit.h"
#include "support/SkillTest.h"

namespace {

// Takes everything from the opponent that a skill can take.
class Grip : public CombatSkill {
public:
    void StartSkill(Ref<BaseCharacter> owner_) override {
        // The base class gets the owner first, since Opponent() is asked for right afterwards.
        CombatSkill::StartSkill(owner_);
        hold.DisableBody(Opponent());
        hold.SuspendGravity(Opponent());
        hold.Freeze(Opponent());
        hold.SetAnimationSpeed(Opponent(), 2);
    }
};

class SkillToolsTest : public SkillTest {
protected:
    // GoogleTest makes a new fixture object for each test, so each one gets its own duel, begun
    // before SetUp runs.
    SkillToolsTest() { Duel(); }

    // Walks the whole world and counts exact matches of the name; each comparison adds 0 or 1.
    static int CountNamed(std::string_view name) {
        int count = 0;
        World::I().Root().Walk(Search::All, [&](Object& object) { count += object.name == name; });
        return count;
    }
};

TEST_F(SkillToolsTest, ASkillThatIsRemovedGivesBackAllItTook) {
    const Ref<Object> skill = Object::Create("Grip");
    skill->AddComponent<Grip>()->StartSkill(Player());
    Do("wait 0.2");
    // Makes sure that the hold really took effect, or the checks after the removal would prove
    // nothing.
    ASSERT_TRUE(Npc().isPause);
    skill->Destroy();
    Game().Step();
    EXPECT_TRUE(Npc().bodyCollider->IsEnabled());
    EXPECT_FALSE(Npc().physicHandler->IsAirMovement);
    EXPECT_FALSE(Npc().isPause);
    // The product catches a leftover in either factor: a speed of 2 or a frozen 0 in one of them
    // would not give 1.
    EXPECT_EQ(Npc().Skeleton().timeScale * Npc().Skeleton().stateTimeScale, 1);
}

TEST_F(SkillToolsTest, PausingTheGameDoesNotFreeAFighterThatASkillHolds) {
    // The opponent owns the grip, so it is the player who is held. Pausing and resuming must not
    // release it, and pushing the stick afterwards must not move it at all.
    Object::Create("Grip")->AddComponent<Grip>()->StartSkill(Npc());
    const float start = X(Player());
    Do("tap PauseButton; wait 0.5; tap ButtonResume; wait 0.5; stick 1 0; wait 0.5");
    EXPECT_EQ(X(Player()), start);
}

TEST_F(SkillToolsTest, BezierCurvesPassThroughTheirMiddlesAndRunOnPastTheEnd) {
    using namespace BezierMove;
    // Halfway the weights are 1/4, 1/2 and 1/4, which gives x = 2 + 2 = 4 and y = 4.
    EXPECT_EQ(CalculateQuadraticBezier03Point(0.5f, {0, 0}, {4, 8}, {8, 0}), Vec2(4, 4));
    // The parameter is not clamped to 1. At 2 the weights are 1, -4 and 4, so x = -16 + 32 = 16
    // and y = -32.
    EXPECT_EQ(CalculateQuadraticBezier03Point(2, {0, 0}, {4, 8}, {8, 0}), Vec2(16, -32));
    // Here the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3 + 1 = 4 and y = 3 + 3 = 6.
    EXPECT_EQ(CalculateQuadraticBezier04Point(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}), Vec2(4, 6));
}

TEST_F(SkillToolsTest, AnUntouchableOwnerGetsItsBodyBackOnTimeOrOnRemovalUnlessDead) {
    // Launches the skill and returns it half a second into its one-second timer, with the body
    // still off. The three uses let the timer run out, remove the skill early, and remove it after
    // the owner has died.
    const auto vanish = [this] {
        const Ref<Object> skill = Launch(Player(), R"({"AutoDisableBodyCollider": {"timeToEnableBodyCollider": 1}})");
        Do("wait 0.5");
        EXPECT_FALSE(Player().bodyCollider->IsEnabled());
        return skill;
    };
    vanish();
    Do("wait 0.6");
    EXPECT_TRUE(Player().bodyCollider->IsEnabled());

    vanish()->Destroy();
    Game().Step();
    EXPECT_TRUE(Player().bodyCollider->IsEnabled());

    const Ref<Object> skill = vanish();
    Player().SetHP(0);
    skill->Destroy();
    Game().Step();
    EXPECT_FALSE(Player().bodyCollider->IsEnabled());
}

TEST_F(SkillToolsTest, NormalHitsAreSpacedForEachTargetAndTheFinalOneIsNot) {
    using enum MultiHit::Due;
    // Two normal hits are allowed for each target before the final one. The second is refused
    // after 0.13 s and granted after 0.18 s. The player's touch in between uses neither the
    // opponent's interval nor its count, or the opponent's next touch would already be Final.
    MultiHit hits(2);
    EXPECT_EQ(hits.Touch(&Npc()), Normal);
    Do("wait 0.13");
    EXPECT_EQ(hits.Touch(&Npc()), Nothing);
    EXPECT_EQ(hits.Touch(&Player()), Normal);
    Do("wait 0.05");
    EXPECT_EQ(hits.Touch(&Npc()), Normal);
    EXPECT_EQ(hits.Touch(&Npc()), Final);
}

TEST_F(SkillToolsTest, AProjectileIsPlacedFromItsAnchorOrTheOpponentAndMirroredWithTheAnchor) {
    Projectile record;
    record.prefab = Resources::LoadTemplate("Skills/Shot");
    record.offset = {4, 2};
    const Ref<Object> anchor = Object::Create("Anchor");
    // Turns the anchor to the left, which flips the x of the offsets: 4 becomes -4.
    anchor->SetRight({-1, 0});
    const auto place = [&](const ProjectileOptions& options) {
        return SpawnPrefabsHitFX::SpawnProjectilesFX(Player(), record, anchor, options)->Position();
    };
    // The random offset takes the place of the record's own; added together they would give (-13,
    // 11).
    EXPECT_EQ(place({.randomOffset = Vec2(9, 9)}), Vec2(-9, 9));
    EXPECT_EQ(place({.moveOffsetSpawnY = 5}), Vec2(-4, 7)) << "the random offset does not stay on the record";
    EXPECT_EQ(place({.isOnEnemy = true}), Npc().bodyTrans->Position() + Vec2(-4, 2));

    const Ref<Object> stretched = SpawnPrefabsHitFX::SpawnProjectileScaleFX(Player(), record, anchor, 3, false, false);
    EXPECT_EQ(stretched->Position(), Vec2(-4, 2));
    EXPECT_FLOAT_EQ(stretched->LocalScale().x, 3 * stretched->LocalScale().y);
    EXPECT_FALSE(stretched->GetComponent<BaseSkill>()->IsStarted);
}

TEST_F(SkillToolsTest, AHubSlotCallsItsNewestHandlerWhileThatOneLives) {
    auto& slot = Player().CheckOwnerEvent->eventCheckHitEnemy;
    std::string calls;
    const Tracked older;
    // A slot holds one handler. Setting the newer one drops the older for good, so after the newer
    // owner's scope ends the second Raise calls nobody.
    slot.Set(older, [&] { calls += "older "; });
    {
        const Tracked newer;
        slot.Set(newer, [&] { calls += "newer "; });
        slot.Raise();
    }
    slot.Raise();
    EXPECT_EQ(calls, "newer ");
}

TEST_F(SkillToolsTest, WallBurstsComeAtMostEveryHalfSecond) {
    // Compares the count before and after, so bursts left from earlier calls do not matter.
    const auto burst = [] {
        const int before = CountNamed("WallBounce");
        Player().effectSpam->SpawnWallHitFX({}, {1, 0});
        return CountNamed("WallBounce") > before;
    };
    EXPECT_TRUE(burst());
    Do("wait 0.45");
    EXPECT_FALSE(burst());
    Do("wait 0.1");
    // The refused attempt at 0.45 s must not restart the interval; 0.55 s after the first burst
    // the next one is allowed.
    EXPECT_TRUE(burst());
}

TEST_F(SkillToolsTest, HidingTheAuraAlsoTakesAwayADashTrail) {
    Player().effectSpam->ShowDash(true, true);
    Player().effectSpam->ShowAura(true);
    Do("wait 1");
    EXPECT_EQ(CountNamed("DashTrail") + CountNamed("ChargeAura"), 2);
    // Only the aura is switched off here, yet the dash trail has to go with it.
    Player().effectSpam->ShowAura(false);
    Game().Step();
    EXPECT_EQ(CountNamed("DashTrail") + CountNamed("ChargeAura"), 0);
}

TEST_F(SkillToolsTest, AnEffectClingsToABoneUnlessThePathBreaksOff) {
    // The names form a path, one bone below the other. With an unknown first name the effect must
    // not skip ahead to handR, although that bone exists.
    for (const std::string first : {"chest", "nowhere"}) {
        const Ref<Object> effect =
            Launch(Player(), R"({"SpineFollow": {"FollowBoneName": [")" + first + R"(", "handR"]}})");
        effect->GetComponent<SpineFollow>()->Init(Player());
        EXPECT_EQ(effect->Parent()->name == "handR", first == "chest");
    }
}

}  // namespace
