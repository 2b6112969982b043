// The part of UltimateSkillBulletMove that meets fighters and other skills.
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/physics/Collider.h"
#include "skills/ultimates/bullets/UltimateSkillBulletMove.h"

namespace {

constexpr float RayLength = 1000;
// How much deeper a sticking bullet reaches, so that its second hit still touches.
constexpr float StickDepth = 0.3f;
// Early enough in the run for a multi-hit's first contact to count.
constexpr double LongAgo = 0.5;

}  // namespace

void UltimateSkillBulletMove::SetUpHits() {
    UltimateCheckStateManager& config = *CheckStateManager.record;
    // Back to the stage before contact. HitMany moves on to TouchedStage, and PlayActionMultiHit
    // leaves it when the time is up.
    ResetAllIsNextPhase(State().isNextActionMultiHit);
    State().isMoveSlow = true;
    config.CheckMultiHit.lastHitTime = LongAgo;

    ResetAllIsNextPhase(State().isNextActionDelayHit);
    currentDelayHit = config.CheckDelayHit.isDelayHit;
    currentIsNormalMove = State().isNormalSkill;
    // An explosive bullet passes through everything until Explode switches hitting on.
    if (config.CheckBulletExplosionOnGround.isBulletExplosionOnGround) State().isCheckHit = false;
    isCombatEnemy = config.CheckCombatEnemy.isCombatEnemy;
}

void UltimateSkillBulletMove::ShapeCollider(Vec2 size, float radius, Vec2 offset) {
    if (const Ref<CircleCollider> circle = collider2D.As<CircleCollider>()) circle->radius = radius;
    if (const Ref<BoxCollider> box = collider2D.As<BoxCollider>()) box->size = size;
    if (collider2D) collider2D->offset = offset;
}

// The second half of a delayed hit. StickTo restarts the timer and enters TouchedStage; once
// durationDelayHit has passed, the hit check is armed again, and the bullet is removed after
// LingerSeconds.
void UltimateSkillBulletMove::PlayActionDelayHit() {
    float& timer = CheckTimeDelta.timeDeltaToHitCombatMultiEnemy;
    if (!Tick(timer, CheckStateManager->CheckDelayHit.durationDelayHit) || !State().isNextActionDelayHit[TouchedStage])
        return;
    State().isCheckHit = true;
    // currentDelayHit must be off before the second contact, or HitFighter would call StickTo
    // again and push the collider in by another StickDepth.
    State().isPlayAnimDelayHit = currentDelayHit = false;
    IsNextPhase(++cacheFlyIndex, timer, State().isNextActionDelayHit);
    Obj().Destroy(LingerSeconds);
}

// Ends the grinding: durationToHit after the first contact, the next contact becomes the final
// hit. Leaving TouchedStage makes this happen once.
void UltimateSkillBulletMove::PlayActionMultiHit() {
    if (!Tick(CheckTimeDelta.timeDeltaToHitCombatEnemy, CheckStateManager->CheckMultiHit.durationToHit) ||
        !State().isNextActionMultiHit[TouchedStage])
        return;
    currentFinalHit = true;
    // The timer restarted here is the one that PlayAnim reads, so the current animation gets its
    // full time again.
    IsNextPhase(++cacheCombatIndex, CheckTimeDelta.timeDeltaToAnimOnComplete, State().isNextActionMultiHit);
}

void UltimateSkillBulletMove::CheckHit() {
    // A turning bullet is tested as a ray along its heading. The others use their collider's box,
    // turned as the owner's body is and not as the bullet is.
    const SkillContacts contacts = CheckStateManager->CheckRotateAngle.isRotateAngle
                                       ? CastRay(Obj().Position(), Obj().Right(), RayLength)
                                       : CastBox(*collider2D, owner->bodyTrans->Rotation());
    for (const SkillContact& contact : contacts) {
        // A clash ends the check, so the contacts after it in this cast are not struck.
        if (Clash(contact)) return;
        if (contact.fighter) HitFighter(contact);
    }
}

bool UltimateSkillBulletMove::Clash(const SkillContact& contact) {
    const bool isBeam = contact.Obj().tag == SkillTag::Beam;
    const bool isBlast = contact.Obj().tag == SkillTag::Blast;
    // A normal move clashes with beams and blasts. Any other bullet clashes with beams alone, and
    // not even with those if isBulletOfCombat is set. So when a blast meets a beam, the blast
    // stops here and the beam flies on.
    if (currentIsNormalMove ? !isBeam && !isBlast : !isBeam || State().isBulletOfCombat) return false;

    HitFXOptions look = LookOf(Blow::Normal);
    look.isHitParentEnemy = false;
    SpawnPrefabsHitFX::SpawnHitFX(owner, hitHard, contact.point, look);
    // The object lingers after this, so moving and hitting are switched off now.
    Movement().isMove = State().isCheckHit = false;
    if (currentIsNormalMove)
        Obj().Destroy(LingerSeconds);
    else
        ReloadStateIde();
    return true;
}

void UltimateSkillBulletMove::HitFighter(const SkillContact& contact) {
    // Each exchange in this method clears or sets its flag as it reads it, so that a bullet
    // touching over many frames does these things once. isCombo4 is tested first, which leaves
    // isEnablePlusKI untouched for other bullets.
    if (State().isCombo4 && std::exchange(isEnablePlusKI, false)) owner->RecoveryKI();
    if (!std::exchange(State().isTurnSkeleTimeScale, true)) {
        Opponent().Skeleton().timeScale = 1;
        Hub().eventCheckStayHold.Raise(true);
    }
    if (std::exchange(State().isBulletCheckHitEnemyControl, false)) Hub().eventCheckHitEnemy.Raise();
    if (currentDelayHit) StickTo(*contact.fighter);

    if (CheckStateManager->CheckMultiHit.isMultiHit)
        HitMany(contact);
    else
        HitOnce(contact);
    // A dead fighter ends the bullet at once, whatever the hit above decided about letting it live
    // on.
    if (!contact.fighter->isDead()) return;
    StopHitting();
    Obj().Destroy();
}

void UltimateSkillBulletMove::StickTo(BaseCharacter& fighter) {
    Movement().isMove = false;
    // As a child of the fighter the bullet is carried along until its second hit.
    Obj().SetParent(fighter.Obj());
    if (collider2D) collider2D->offset.x += StickDepth;
    IsNextPhase(++cacheFlyIndex, CheckTimeDelta.timeDeltaToHitCombatMultiEnemy, State().isNextActionDelayHit);
    State().isPlayAnimDelayHit = true;
}

// Called for each contact of a multi-hit. The first one slows the bullet and starts the clock, the
// following ones grind, and the one after currentFinalHit is set deals the final blow.
void UltimateSkillBulletMove::HitMany(const SkillContact& contact) {
    const UltimateCheckStateManager& config = *CheckStateManager.record;
    if (currentFinalHit) {
        Deal(contact, Blow::Final);
        StopHitting();
        if (!Rebound() && State().isHideMove && !config.CheckBulletExplosionOnGround.isBulletExplosionOnGround)
            Hub().eventHideCharacter.Raise();
        if (config.CheckKameha.isKameha || !State().isMoveThrough) Obj().Destroy();
        return;
    }
    if (std::exchange(State().isMoveSlow, false)) {
        IsNextPhase(++cacheCombatIndex, CheckTimeDelta.timeDeltaToHitCombatEnemy, State().isNextActionMultiHit);
        // A moveSpeed of 10 and a share of 0.2 leave 2 while it grinds. StopHitting restores the
        // 10.
        Movement().currentMoveSpeed = Movement().moveSpeed * config.CheckMultiHit.percentMoveSlow;
        if (!State().isMoveThrough && skeletonAnim) skeletonAnim->SetEmptyAnimation();
    }
    Grind(contact);
}

void UltimateSkillBulletMove::HitOnce(const SkillContact& contact) {
    const UltimateCheckStateManager& config = *CheckStateManager.record;
    const Blow blow = ArmedBlow();
    // Read from the configuration because currentDelayHit is already cleared at the second
    // contact.
    const bool sticks = config.CheckDelayHit.isDelayHit;
    HitFXOptions look = LookOf(blow);
    if (hitHard.index == HitDataIndexName::NORMAL_MOVE) look.shake = LookOf(Blow::Normal).shake;
    // A sticking bullet's final blow deals the stun data but keeps the final look.
    Deal(contact, blow == Blow::Final && sticks ? hitStun : HitOf(blow), look);
    StopHitting();

    // Rebound stands first because it also starts the new curve. A bullet that sticks, explodes or
    // passes through outlives its hit as well.
    if (Rebound() || sticks || config.CheckBulletExplosionOnGround.isBulletExplosionOnGround || State().isMoveThrough)
        return;
    // If nobody has taken the slot for hiding, the bullet is destroyed here like any other.
    if (State().isHideMove && blow == Blow::Final && Hub().eventHideCharacter.IsSet())
        Hub().eventHideCharacter.Raise();
    else
        Obj().Destroy();
}

// Also drops any slowing, both that of the set-up and that of a multi-hit.
void UltimateSkillBulletMove::StopHitting() {
    State().isCheckHit = false;
    Movement().currentMoveSpeed = Movement().moveSpeed;
}
