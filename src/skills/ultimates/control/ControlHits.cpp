// The part of UltimateControlSkill that strikes with its own collider.
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "skills/ultimates/control/UltimateControlSkill.h"

namespace {

// The reach that the first contact adds, so that the next test still touches.
constexpr float ContactBite = 0.1f;

}  // namespace

// Closes a multi-hit grind. Tick stands first in the test, so it is called whether or not the
// touched stage is set; only when both agree does currentFinalHit turn the next Damage into the
// blow that ends the move.
void UltimateControlSkill::DurationMultiHit() {
    if (!Tick(CheckTimeDelta.timeDeltaToHitCombatMultiEnemy, CheckStateManager->CheckMultiHit.durationToHit) ||
        !State().isNextActionDelayHit[TouchedStage])
        return;
    currentFinalHit = true;
    NextMultiHitStage();
}

// The index is raised before the call, and HitCombatEnemy in Step works on the same
// cacheCombatIndex.
void UltimateControlSkill::NextMultiHitStage() {
    IsNextPhase(++cacheCombatIndex, CheckTimeDelta.timeDeltaToHitCombatMultiEnemy, State().isNextActionDelayHit);
}

void UltimateControlSkill::CheckHit() {
    if (!collider2D) return;
    for (const SkillContact& contact : CastBox(*collider2D, owner->bodyTrans->Rotation())) {
        if (!contact.fighter) continue;
        // A first touch that TouchFirst keeps for the phases ends this frame's test. isHitOnEnemy
        // is set by then, so the next frame goes straight to Damage, provided that isCheckHit is
        // still on.
        if (!State().isHitOnEnemy && !TouchFirst()) return;
        Damage(contact);
        ThrowDebris();
        // The flag keeps later hits from waking the opponent again; the first one cuts the freeze
        // short.
        if (!std::exchange(State().isTurnSkeleTimeScale, true)) Thaw(true);
        if (contact.fighter->isDead()) {
            ReloadStateIde();
            State().isCheckHit = false;
        }
    }
}

bool UltimateControlSkill::TouchFirst() {
    UltimateCheckBasicState& state = State();
    const UltimateCheckMultiHit& multiHit = CheckStateManager->CheckMultiHit;
    state.isHitOnEnemy = true;
    if (state.isFirstFire) Movement().isMove = false;
    if (multiHit.isMultiHit) {
        Movement().currentMoveSpeed *= multiHit.percentMoveSlow;
        NextMultiHitStage();
    }
    collider2D->offset.x += ContactBite;

    const bool hasClosedIn = !state.isFirstFire && (state.isDash || state.isPullEnemy);
    if (state.isDash) owner->audioHandle->StopSound(SoundIndex::WALK);
    if (isRunThrough) {
        state.isPlayAnimOnHitEnemy = true;
    } else if (state.isFirstPrepare || state.isTeleport || hasClosedIn) {
        // A single hit stops here, shuts the collider test and restarts the phase clock. A
        // multi-hit does the reverse: it keeps moving and testing while the phases stand still,
        // until the final blow.
        Movement().isMove = state.isCheckHit = multiHit.isMultiHit;
        state.isPlayAnim = !multiHit.isMultiHit;
        PhaseTimer() = 0;
        state.isPlayAnimOnHitEnemy = true;
    } else if (state.isDash) {
        state.isCheckHit = false;
        // On the last phase NextPhaseIndex gives that phase itself, so its animation counts as
        // played and only plusTimeOnCompleteUltimateSkill is left to wait.
        PhaseTimer() = ControlStates[NextPhaseIndex()].CheckNameAnim.durationOfAnim;
    } else {
        return true;
    }
    return false;
}

void UltimateControlSkill::Damage(const SkillContact& contact) {
    if (!CheckStateManager->CheckMultiHit.isMultiHit) {
        Deal(contact, ArmedBlow());
        State().isCheckHit = false;
    } else if (currentFinalHit) {
        // The blow is dealt before ReloadStateIde, which gives up the hold on the opponent and
        // removes this object.
        Deal(contact, Blow::Final);
        Movement().currentMoveSpeed = Movement().moveSpeed;
        ReloadStateIde();
        State().isCheckHit = false;
    } else {
        Grind(contact);
    }
}

void UltimateControlSkill::ThrowDebris() {
    const UltimateCheckSpamEffect& debris = CheckStateManager->checkSpamEffect;
    if (!debris.isSpawnFX || !debris.PrefabEffect) return;
    // With LengthToSpawn 5, a hit under isFinalHit throws five pieces and another hit one.
    // TurnAround sets that flag in a run-through; currentFinalHit has no say here.
    for (int left = State().isFinalHit ? debris.LengthToSpawn : 1; left > 0; --left) {
        SpawnPrefabsHitFX::SpawnHitFXPhysic(debris.PrefabEffect, owner);
        Hub().eventSpamEffect.Raise(debris);
    }
}
