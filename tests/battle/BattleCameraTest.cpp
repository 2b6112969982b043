/*
 * Checks how the battle camera frames the two fighters, respects the arena's end and darkens the
 * picture. The fixture begins a battle for each test, which then places the fighters and waits for
 * the camera to settle.
 */
#include "battle/camera/BattleCamera.h"

#include "battle/arena/MapInfo.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/BattleTest.h"

namespace {

class BattleCameraTest : public BattleTest {
protected:
    BattleCameraTest() { Begin(); }

    static BattleCamera& Rig() { return BattleCamera::I(); }
    static float Size() { return Rig().MainCamera().orthographicSize; }
};

TEST_F(BattleCameraTest, ItCentresOnTheFightersWidensWithTheirDistanceAndStopsAtTheArenasEnd) {
    Place(0, 40);
    Do("wait 3");
    EXPECT_NEAR(Rig().Obj().Position().x, 20, 0.01);
    EXPECT_NEAR(Size(), 52, 0.01);

    Place(-56, 96);
    Do("wait 3");
    // The first 52 units of distance do not widen the view, and beyond them each 500 add 18. At
    // 152 units that makes 52 + 18 * 100 / 500 = 55.6.
    EXPECT_NEAR(Size(), 52 + 18 * (152 - 52) / 500.0, 0.01);

    const float end = Battle().currentMap->right;
    Place(end - 40, end - 20);
    EXPECT_NEAR(Rig().Obj().Position().x + Rig().GetRight(), end, 0.01);
}

TEST_F(BattleCameraTest, ClosingInDoesNotBringTheWallsNearer) {
    Place(-20, 20);
    Do("wait 3");
    const float halfWidth = Rig().GetRight();
    Rig().StartSlowMotionFX(1, true);
    // Closing in takes the size to 0.8 of the resting 52, yet GetRight must keep the old half
    // width.
    EXPECT_FLOAT_EQ(Size(), 41.6f);
    EXPECT_NEAR(Rig().GetRight(), halfWidth, 0.02);
}

TEST_F(BattleCameraTest, APassingDarknessLiftsByItselfButDoesNotLiftAHeldOne) {
    Rig().BlackEffect(0.5f, 1, 0.3f);
    Do("wait 0.6");
    EXPECT_FLOAT_EQ(Rig().BlackFX->color.a, 0.5f);
    Do("wait 0.8");
    EXPECT_EQ(Rig().BlackFX->color.a, 0);

    Rig().StartBlackFX(0.8f, 0.3f);
    Rig().BlackEffect(0.5f, 1, 0.3f);
    Do("wait 2");
    EXPECT_FLOAT_EQ(Rig().BlackFX->color.a, 0.8f);
}

}  // namespace
