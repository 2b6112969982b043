/*
 * Takes the owner through a list of phases, each a teleport to a place by the opponent, an
 * animation there and an optional damage object. A phase either jumps at once or first plays a
 * vanishing animation, whose end makes the jump. The end of the phase's `SkillAnimation` starts
 * the next one, so the chain is driven by the animator's callback and not by a step per frame.
 */
#include "skills/controls/scripted/TeleportSkillControl.h"

#include "app/AnimationIndex.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(TeleportSkillControl);

namespace {

constexpr float HastySpeed = 1.2f;

}  // namespace

void TeleportSkillPhase::Fields(FieldList& fields) {
    fields.Add("SkillAnimation", SkillAnimation);
    fields.Add("TargetPosition", TargetPosition);
    fields.Add("DamageObject", DamageObject);
    fields.Add("NeedTeleportIn", NeedTeleportIn);
    fields.Add("HitWhenTeleport", HitWhenTeleport);
}

void TeleportSkillControl::Fields(FieldList& fields) {
    fields.Add("bulletHit", bulletHit);
    fields.Add("timeToStartSound", timeToStartSound);
    fields.Add("timeToLoopSound", timeToLoopSound);
    fields.Add("timeToEndSound", timeToEndSound);
    fields.Add("PrepareAnim", PrepareAnim);
    fields.Add("isMightGuy", isMightGuy);
    fields.Add("isBulletHit", isBulletHit);
    fields.Add("TeleportPhases", TeleportPhases);
    fields.Check(!isBulletHit || bulletHit, "isBulletHit needs a bulletHit");
}

void TeleportSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    SetAnimationSpeed();
    if (isBulletHit) {
        const std::shared_ptr<TrackEntry> preparation = owner->Skeleton().SetAnimation(0, PrepareAnim, false);
        preparation->Complete.Subscribe(this, [this](TrackEntry&) { bulletHit.Instantiate(Opponent().Obj()); });
    }
    // Before the first phase, which may already jump.
    hold.DisableBody(*owner);
    StartPhase(0);
    owner->Animator().onAnimCompleteCallback.Subscribe(this, &TeleportSkillControl::OnAnimationComplete);
}

void TeleportSkillControl::StartPhase(size_t index) {
    // Stored even past the end of the list, which makes `OnAnimationComplete` ignore whatever
    // finishes after the last phase.
    mPhaseIndex = index;
    if (index >= TeleportPhases.size()) return;
    const TeleportSkillPhase& phase = TeleportPhases[index];
    if (!phase.NeedTeleportIn) {
        // Only a phase that jumps at once plays the sound sequence.
        Jump(phase, Destination(phase));
        StartRoutine(SequencePlaySound());
    } else {
        owner->PlayAnimation(isMightGuy ? AnimationHash(PrepareAnim) : AnimationIndex::TELEPORT_HIDE);
    }
    SetAnimationSpeed();
    // Counts from the start of the phase, vanishing included. The callback holds a reference into
    // `TeleportPhases`, so the list must not change while it waits.
    After(phase.DamageObject.timeCreate, [this, &phase] { SpawnProjectile(phase.DamageObject); });
}

void TeleportSkillControl::OnAnimationComplete(const std::string& animation) {
    if (mPhaseIndex >= TeleportPhases.size()) return;
    const TeleportSkillPhase& phase = TeleportPhases[mPhaseIndex];
    if (AnimationHash(animation) == AnimationIndex::TELEPORT_HIDE) {
        // Worked out only now, so it follows an opponent that moved during the vanishing.
        const Vec2 destination = Destination(phase);
        // Must come before the jump, as the swept box starts from where the body still is.
        if (phase.HitWhenTeleport) HitOnTheWayTo(destination);
        Jump(phase, destination);
    } else if (animation == phase.SkillAnimation) {
        StartPhase(mPhaseIndex + 1);
    }
}

Vec2 TeleportSkillControl::Destination(const TeleportSkillPhase& phase) const {
    // The direction's sign mirrors both parts: with the opponent at (300, 100) on the left and a
    // target of (-50, 20), the result is (350, 80).
    return Opponent().Obj().Position() + phase.TargetPosition * owner->GetOpDirection().x;
}

void TeleportSkillControl::HitOnTheWayTo(Vec2 destination) const {
    const Bounds body = owner->bodyCollider->WorldBounds();
    // The box spans the way between the two places: from x = 100 to 300 it is 200 wide around 200,
    // and as tall as the body.
    const Vec2 size{std::abs(destination.x - body.Center().x), body.Size().y};
    for (const SkillContact& contact : CastBox((body.Center() + destination) / 2.0f, size, owner->Obj().Rotation()))
        if (contact.fighter) Strike(contact, hitNormal, {});
}

void TeleportSkillControl::Jump(const TeleportSkillPhase& phase, Vec2 destination) const {
    owner->physicHandler->Teleport(destination);
    owner->PlayAnimation(phase.SkillAnimation);
}

void TeleportSkillControl::SpawnProjectile(const Projectile& bullet) {
    // A phase without a prefab spawns nothing and still runs its animation.
    if (bullet.prefab) Launch(SpawnFromOwner(bullet));
}

void TeleportSkillControl::SetAnimationSpeed() { hold.SetAnimationSpeed(*owner, isBulletHit ? HastySpeed : 1); }

// The three times are waits in a row: with 0.5, 1 and 0.2, the second sound starts at 0.5 s and
// stops at 1.5 s, and the last one plays at 1.7 s.
Routine TeleportSkillControl::SequencePlaySound() {
    PlaySound(SoundIndex::START_SKILL);
    co_await Seconds(timeToStartSound);
    owner->audioHandle->StopSound(SoundIndex::START_SKILL);
    PlaySound(SoundIndex::HIT_SKILL);
    co_await Seconds(timeToLoopSound);
    owner->audioHandle->StopSound(SoundIndex::HIT_SKILL);
    co_await Seconds(timeToEndSound);
    PlaySound(SoundIndex::HIT_SKILL_FINAL);
}
