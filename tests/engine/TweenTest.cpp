/*
 * Checks tweens by running them on one object against the engine's clock and comparing position,
 * scale and completion count with values worked out by hand. The fixture owns the object and a
 * callback that counts completions. A test starts its tweens, lets time pass with Wait, then looks
 * at the object, so the waits within a test add up.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace {

struct TweenTest : EngineTest {
    float X() const { return object->Position().x; }

    Ref<Object> object = Object::Create("Mover");
    int completions = 0;
    Action count = [this] { ++completions; };
};

// Neighbouring samples lie 1/2000 apart and may differ by 0.04, which lets a steep curve pass but
// catches a jump where a curve changes from one formula to the next.
TEST(EaseTest, EveryCurveRunsUnbrokenFromZeroToOne) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (int step = 0; step < 2000; ++step)
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 2000), Eased(Ease(ease), float(step + 1) / 2000), 0.04f)
                << EnumName(Ease(ease));
}

TEST_F(TweenTest, ASpeedBasedMoveMeasuresItsWayAfterItsDelay) {
    Tween::MoveX(*object, 100, 50).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(count);
    Wait(0.25f);
    // Moved while the delay still runs, so the way left is 50, not 100. At 50 a second that takes
    // 1 s, and half a second into it x is 75.
    object->SetPosition({50, 0});
    Wait(0.75f);
    EXPECT_NEAR(X(), 75, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceLoopsOverTheSameGround) {
    const Tween sequence = Tween::Sequence(object)
                               .Append(Tween::MoveX(*object, 10, 1).SetEase(Ease::Linear))
                               .Join(Tween::Scale(*object, 3, 0.5f))
                               .AppendInterval(1)
                               .AppendCallback(count)
                               .SetLoops(Tween::Forever);
    Wait(1.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(object->LocalScale().x, 3);
    // A round lasts 2 s, the move and then the interval. At 4.5 s the third round is half a second
    // in, so x is 5 again and the callback has run at 2 s and 4 s.
    Wait(3);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(completions, 2);
    sequence.Kill();
    EXPECT_EQ(Tween::CountRunning(), 0);
}

TEST_F(TweenTest, JumpsShakesAndYoyosEndWhereTheyShould) {
    Tween::Jump(*object, {10, 0}, 4, 1, 1);
    Wait(0.5f);
    EXPECT_NEAR(object->Position().y, 4, 0.01f);
    Wait(0.5f);
    Tween::ShakePosition(*object, 1, {.strength = 3});
    Wait(0.1f);
    // The shake holds its full strength of 3 here, so the distance is known although the direction
    // is not.
    EXPECT_NEAR(Distance(object->Position(), {10, 0}), 3, 0.01f);
    Wait(0.9f);
    Tween::MoveX(*object, 99, 0.25f).SetLoops(2, Loop::Yoyo);
    Wait(0.5f);
    EXPECT_EQ(object->Position(), Vec2(10, 0));
}

TEST_F(TweenTest, OnlyAnUnscaledTweenMovesWhilePaused) {
    Time::SetScale(0);
    Tween::MoveX(*object, 10, 0.1f);
    Tween::DelayedCall(object, 0.1f, count).SetUnscaled();
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingOrLosingTheTargetSkipsTheCompletion) {
    Tween::MoveX(*object, 10, 1).OnComplete(count);
    Tween::CompleteAll(*object);
    EXPECT_EQ(X(), 10);
    // The tween is killed from inside its own update. The single completion expected below is the
    // one from CompleteAll.
    Tween::MoveX(*object, 20, 0.1f).OnUpdate([this] { Tween::KillAll(*object); }).OnComplete(count);
    Wait(1);
    Tween::MoveX(*object, 30, 0.1f).OnComplete(count);
    object->Destroy();
    Wait(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
