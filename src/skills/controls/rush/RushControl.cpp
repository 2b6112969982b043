/*
 * Runs a straight dash at the opponent, stepped once a frame through the stages Preparing, Rushing
 * and Striking. The stage begins as Rushing, so only a control that calls `Prepare` is held back.
 * Each rushing frame ends in one of three ways: a touch goes to `Connect`, a limit of time or view
 * goes to `OnMiss`, or the owner moves on. `Connect` deals the first hit and hands a reeling
 * target to the derived control's `BeginStrike`.
 */
#include "skills/controls/rush/RushControl.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "battle/fighter/HitboxArea.h"
#include "engine/assets/Fields.h"

namespace {

// How far inside the view's edge a rush gives up.
constexpr float EdgeMargin = 20;

}  // namespace

void RushControl::Fields(FieldList& fields) {
    fields.Add("PrepareAnim", PrepareAnim);
    fields.Add("DashAnim", DashAnim);
    fields.Add("DetectOffset", DetectOffset);
    fields.Add("DashSpeed", DashSpeed);
    fields.Add("DashTime", DashTime);
    fields.Add("BrokenAtFirst", BrokenAtFirst);
    fields.Add("AdditionNormalDamageObject", AdditionNormalDamageObject);
    fields.Optional("RushEffect", RushEffect);
}

void RushControl::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    // Taken once, so the rush keeps its line even if the opponent gets behind the owner.
    mMoveDirection = owner->GetOpDirection();
}

void RushControl::LateUpdate() {
    if (!RushEffect || !owner) return;
    RushEffect->SetPosition(owner->Obj().Position());
    RushEffect->SetActive(mStage == Stage::Rushing);
}

void RushControl::Prepare(Action onPrepared) {
    mStage = Stage::Preparing;
    owner->PlayAnimation(PrepareAnim);
    WhenAnimationEnds(PrepareAnim, [this, onPrepared] {
        mStage = Stage::Rushing;
        onPrepared();
    });
}

void RushControl::PrepareAndDash(bool keepsPose) {
    // Here the stage is still Rushing from its initial value, so the dash starts at once and
    // `keepsPose` has no effect.
    if (PrepareAnim.empty()) return owner->PlayAnimation(DashAnim, true);
    Prepare([this, keepsPose] {
        if (!keepsPose) owner->PlayAnimation(DashAnim, true);
    });
}

// There is one slot for the name and the action: a second call would replace the wait that
// `Prepare` has set.
void RushControl::WhenAnimationEnds(const std::string& animation, Action action) {
    mAwaitedAnimation = animation;
    mOnAwaited = std::move(action);
    owner->Animator().onAnimCompleteCallback.Subscribe(this, &RushControl::OnAnimComplete);
}

void RushControl::OnAnimComplete(const std::string& animation) {
    if (animation == mAwaitedAnimation) mOnAwaited();
}

void RushControl::Step() {
    // Once its state has let it go, the owner's next state must hear nothing from it.
    if (!IsStarted || Obj().IsDoomed()) return;
    // Preparing matches neither branch, so the owner stays put until the callback in `Prepare`
    // changes the stage.
    if (mStage == Stage::Rushing)
        Rush();
    else if (mStage == Stage::Striking && owner->AnimatorNormalizedTime() >= 1)
        EndStrike();
}

void RushControl::Rush() {
    // Tested before the frame's time is added: with a `DashTime` of 0.5 and frames of 0.25 s, two
    // frames rush and the third misses.
    if (DashTime > 0 && mTimer >= DashTime) return OnMiss();
    mTimer += Time::Delta();
    if (const auto found = Physics::Raycast(owner->Obj().Position(), mMoveDirection, DetectOffset, owner->opMask))
        return Connect(*found);
    Advance(mMoveDirection.x * DashSpeed * Time::Delta());
    if (IsAtViewEdge()) OnMiss();
}

void RushControl::Advance(float distance) { owner->physicHandler->Move({distance, 0}); }

void RushControl::Connect(const CastHit& found) {
    Ref<BaseCharacter> target = Opponent();
    if (const Ref<HitboxArea> hitbox = found.Obj().GetComponent<HitboxArea>()) {
        target = hitbox->parent;
        // A copy, so that `hitNormal` keeps its own type for the later blows.
        HitData first = hitNormal;
        if (BrokenAtFirst && first.hitType == HitType::Normal) first.hitType = HitType::Broken;
        target->OnGetHit(first, found.point);
    }
    // A knock-out has ended the owner's state already.
    if (Obj().IsDoomed()) return;
    // A touch alone is not enough: a target that the hit did not put into a hit state counts as a
    // miss.
    if (!IsHitState(target->stateID())) return OnMiss();
    mStage = Stage::Striking;
    BeginStrike(target, found.point);
}

bool RushControl::IsAtViewEdge() const {
    const BattleCamera& camera = BattleCamera::I();
    const float fromMiddle = owner->Obj().Position().x - camera.Obj().Position().x;
    // The product is positive only on the side that the rush heads for. Running left, 285 from the
    // middle with the edge at 300: -285 * -1 = 285 > 280, a miss.
    return fromMiddle * mMoveDirection.x > camera.GetRight() - EdgeMargin;
}

void RushControl::SpawnProjectile(const Projectile& bullet) {
    if (bullet.prefab) Launch(SpawnFromOwner(bullet))->SetHitDataIndex(hitNormal.index, hitHard.index);
}
