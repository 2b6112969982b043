/*
 * Plays out a blow on the fighter that took it. Entering and reloading both end in React, which
 * picks an animation and calls StartPush; ExcuseState then slides the body while the push decays,
 * and CheckNextState leaves for death or recovery. All of these steps read hitData, so it has to
 * be filled in before the state is entered or reloaded. The heavy reaction adds wall bounces,
 * smoke and a knock-down routine that shares mHitSpeed with the slide.
 */
#include "battle/states/HitStates.h"

#include "app/GlobalInfo.h"
#include "battle/Chance.h"

namespace {

constexpr int GhostOrderWhileHit = 0;
constexpr int GhostOrder = 2;
// Where a level lists its `ULTIMATE_MOVE_2`.
constexpr size_t StunHitPosition = 13;

// A heavy push varies between these shares of its speed.
constexpr float WeakestFirstPush = 0.8f;
constexpr float WeakestLaterPush = 0.5f;
constexpr float StrongestPush = 1.05f;
constexpr float WeakBounce = 0.5f;
constexpr float HitSmokeSpamCooldown = 0.2f;
// Faster than this a thrown body is falling, not sliding over the floor's bumps.
constexpr float FallingSpeed = 50;
// When the knock-down's animation reaches the floor, and the share of the slide that is left after it.
constexpr float FallSeconds = 0.37f;
constexpr float SlideAfterFall = 0.1f;

}  // namespace

void CharacterHitState::EnterState() {
    StopWalkSound();
    mParent.ghostEffect->SetSprSortingOrder(GhostOrderWhileHit);
    mParent.ForceFacingEnemy();
    React(true);
}

void CharacterHitState::ReloadState(const ReloadStateParam&) {
    // A dead fighter takes no new reaction, so the stun clock is not restarted and CheckNextState
    // can pass it on to deadState.
    if (mParent.isDead()) return;
    mParent.ForceFacingEnemy();
    React(false);
}

void CharacterHitState::CheckNextState() {
    // Death is tested before the stun time, so a fatal blow does not have to wait for the stun to
    // run out.
    if (mParent.isDead())
        mParent.ChangeState(mParent.deadState);
    else if (mRunStateTime > hitData.stunTime)
        Recover();
}

void CharacterHitState::ExitState() { mParent.ghostEffect->SetSprSortingOrder(GhostOrder); }

void CharacterHitState::StartPush(Vec2 speed) {
    mHitDirection = -mParent.GetOpDirection().x;
    mHitSpeed = speed;
    // Both moveTime and stunTime count from the latest blow, so a further one holds the fighter
    // for a full stun again.
    mRunStateTime = 0;
}

bool CharacterHitState::Slide() {
    // The step uses the speed from before this frame's friction. With friction 5 and a frame of
    // 0.02 s, a speed of 10 drops to 9 and then to 8.1. Once x is no longer positive the whole
    // vector is cleared, y included.
    Body().Move(PushStep());
    const bool moving = mHitSpeed.x > 0;
    mHitSpeed = moving ? mHitSpeed - mHitSpeed * hitData.friction * Time::Delta() : Vec2();
    return moving;
}

void CharacterHitNormalState::React(bool) {
    if (hitData.index == HitDataIndexName::ULTIMATE_MOVE_2) {
        mParent.PlayAnimation(StunAnimation(), true);
    } else {
        mParent.ClearAnimation();
        mParent.PlayAnimation(Random::Pick(AnimationIndex::HIT_NORMAL_0));
    }
    StartPush(hitData.pushVector);
    // The first step is taken at once and without friction. It must follow StartPush, which sets
    // the direction and speed that PushStep multiplies.
    Body().Move(PushStep());
}

std::string CharacterHitNormalState::StunAnimation() const {
    // The attacker's data names the stun pose, not the victim's. A list of 13 entries or fewer, or
    // an empty name, falls back to STUN.
    const std::vector<HitData>& hits = mParent.Opponent().currentPowerData().hitDataList;
    const bool hasOwn = hits.size() > StunHitPosition && !hits[StunHitPosition].ChangeAnimStun.empty();
    return hasOwn ? hits[StunHitPosition].ChangeAnimStun : AnimationIndex::STUN;
}

void CharacterHitNormalState::ExcuseState() {
    // With a moveTime of 0.2 and a stunTime of 0.5 the fighter slides for 0.2 s and is then held
    // in place for the other 0.3 s.
    if (mRunStateTime < hitData.moveTime) Slide();
    mRunStateTime += Time::Delta();
}

void CharacterHitHardState::React(bool isFirstHit) {
    mParent.canBeTeleportAtk = true;
    const int animation = Random::Pick(AnimationIndex::HIT_HARD);
    // The random pick can be the DEAD animation on a living fighter. That makes the blow a
    // knock-down, which swaps the smoke and landing effects for a ground smash and a get-up.
    mIsKnockedDown = animation == AnimationIndex::DEAD;
    mIsLandingAwaited = true;
    mParent.PlayAnimation(animation);
    RunGhost();
    if (!isFirstHit) mParent.UpdateFacingEnemy();

    // A pushVector.x of 20 gives 16 to 21 on the first hit and 10 to 21 on later ones; y is not
    // varied.
    const float strength = Random::Range(isFirstHit ? WeakestFirstPush : WeakestLaterPush, StrongestPush);
    StartPush({hitData.pushVector.x * strength, hitData.pushVector.y});
    Body().GetHit(PushStep());
    mSmokeCooldown = HitSmokeSpamCooldown;
    if (mIsKnockedDown) {
        // An earlier routine is stopped first, or two of them would each smash the ground and each
        // cut the slide.
        mBreakGroundEffect.Stop();
        mBreakGroundEffect = mParent.StartRoutine(CRSpawnBreakGround(FallSeconds));
    }

    if (isFirstHit) mLastHitName = hitData.index;
    // Entered by one kind of blow and reloaded twice by the same kind, the count runs 1, 2, 3. A
    // blow of another kind sets it back to 1.
    mSameHitTime = !isFirstHit && hitData.index == mLastHitName ? mSameHitTime + 1 : 1;
    if (MayBeCritical(isFirstHit) && Chance(GlobalInfo::SlowFXChance)) BaseCharacter::CriticalHitCameraEffect();
}

bool CharacterHitHardState::IsFinisher() const {
    return hitData.index == HitDataIndexName::ATK_COMBO_4 || hitData.index == HitDataIndexName::SUPER_ATK_2;
}

// A first hit qualifies only as a finisher, a later one only as the second DASH_ATK of a visit
// that a DASH_ATK began. React has to update the count before it asks.
bool CharacterHitHardState::MayBeCritical(bool isFirstHit) const {
    if (!hitData.showSlowMotion) return false;
    return isFirstHit ? IsFinisher() : mLastHitName == HitDataIndexName::DASH_ATK && mSameHitTime == 2;
}

void CharacterHitHardState::ExcuseState() {
    ShowLandingOnFeet();
    if (mRunStateTime < hitData.moveTime) {
        // The bounce comes before Slide, so this frame's step already leads away from the wall.
        if (Body().IsHitWall()) BounceOffWall();
        if (Slide()) TrailSmoke();
    } else {
        StopGhost();
        if (mIsKnockedDown) GetUpInTime();
    }
    mRunStateTime += Time::Delta();
}

void CharacterHitHardState::BounceOffWall() {
    // In slow motion several frames see the same physics step, which is one bounce.
    Body().ClearHitWall();
    // The factor scales the direction itself and leaves mHitSpeed alone, so losses add up: 1
    // becomes -0.5 at the first wall and 0.25 at the second. A finisher keeps its full speed.
    mHitDirection *= IsFinisher() ? -1 : -WeakBounce;
    Effects().SpawnWallHitFX(mParent.Obj().Position(), {mHitDirection, 0});
}

void CharacterHitHardState::ShowLandingOnFeet() {
    if (!mIsLandingAwaited) return;
    // A landing takes two stages: a fast fall seen in the air, then contact with the ground. Small
    // hops never set mIsFalling and so show nothing.
    if (!Body().IsGrounded() && Body().Velocity().y < -FallingSpeed) {
        mIsFalling = true;
    } else if (Body().IsGrounded() && mIsFalling) {
        mIsFalling = mIsLandingAwaited = false;
        if (!mIsKnockedDown) Effects().SpawnLandingFX();
    }
}

void CharacterHitHardState::TrailSmoke() {
    // The cooldown also runs while the sliding body is in the air, so after a long flight smoke
    // appears on the first grounded frame of the slide.
    mSmokeCooldown -= Time::Delta();
    if (mSmokeCooldown > 0 || mIsKnockedDown || !Body().IsGrounded()) return;
    mSmokeCooldown = HitSmokeSpamCooldown;
    Effects().SpawnSmokeFX();
}

void CharacterHitHardState::GetUpInTime() {
    const std::string& getUp = Level().flourishes.getUp;
    if (getUp.empty() || mBreakGroundEffect) return;
    // Started when the stun left is no longer than the animation, so both end together: a stun of
    // 1.2 s and a get-up of 0.5 s start it at 0.7 s.
    if (hitData.stunTime - mRunStateTime <= mParent.Skeleton().GetDuration(getUp)) mParent.PlayFlourish(getUp);
}

Routine CharacterHitHardState::CRSpawnBreakGround(float delayTime) {
    // Waits for the later of the two: the delay has run out and the body is on the ground.
    for (float left = delayTime; left >= 0 || !Body().IsGrounded(); left -= Time::Delta()) co_await NextFrame();
    Effects().SpawnGroundSmashFX();
    // Slide reads the same mHitSpeed, so a remaining speed of 10 goes on as 1.
    mHitSpeed *= SlideAfterFall;
    Body().GetHit(PushStep());
}

void CharacterHitHardState::ExitState() {
    CharacterHitState::ExitState();
    mParent.canBeTeleportAtk = false;
    // React does not reset mIsFalling. Left set, it would make the next blow taken on the ground
    // show a landing at once.
    mIsFalling = mIsLandingAwaited = false;
    StopGhost();
}
