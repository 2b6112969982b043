// The part of BaseCharacter that deals blows and takes them.
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/BattleTutorial.h"
#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/states/GuardStates.h"
#include "battle/states/HitStates.h"
#include "engine/base/Random.h"

namespace {

using enum HitDataIndexName;

constexpr float CriticalHitSeconds = 1;
constexpr float CriticalHitDarkness = 0.5f;
constexpr float CriticalHitFadeSeconds = 0.3f;
constexpr float FullTurn = 360;

// This relies on the four combo steps standing next to each other in the enum.
bool IsComboHit(HitDataIndexName kind) { return kind >= ATK_COMBO_1 && kind <= ATK_COMBO_4; }

// Three comparisons rather than a range, because ULTIMATE_MOVE_0 is 6 while the other two are 13
// and 14. ULTIMATE_MOVE_LOSE is not among them, so the blow that ends a beam struggle is not
// counted as an ultimate.
bool IsUltimateHit(HitDataIndexName kind) {
    return kind == ULTIMATE_MOVE_0 || kind == ULTIMATE_MOVE_1 || kind == ULTIMATE_MOVE_2;
}

}  // namespace

// Gives the first entry with this index in the current power level's list, or null. The pointer
// leads into that vector, so it must not be kept across a change to the list.
HitData* BaseCharacter::GetHitData(HitDataIndexName kind) {
    std::vector<HitData>& hits = currentPowerData().hitDataList;
    const auto found = std::ranges::find(hits, kind, &HitData::index);
    return found == hits.end() ? nullptr : &*found;
}

HitData& BaseCharacter::RequireHitData(HitDataIndexName kind) {
    if (HitData* hit = GetHitData(kind)) return *hit;
    throw std::runtime_error(currentPowerData().fighterName + " has no hit " + std::string(EnumName(kind)));
}

void BaseCharacter::OnAnimationEvent() {
    SetHitDataIndex(stateID() == StateID::CounterStateID ? COUNTER_ATK : ATK_COMBO_1);
}

// Arms the attack box for one kind of blow. NONE is 0 and has no width, hence the minus one:
// ATK_COMBO_1 reads entry 0 and COUNTER_ATK, which is 12, reads entry 11. A list that is too
// short, or NONE itself, makes at() throw. The offset of half the width puts the near edge on the
// origin, so a width of 80 covers 0 to 80.
void BaseCharacter::SetHitDataIndex(HitDataIndexName kind) {
    currentHitDataIndex = kind;
    const float width = currentPowerData().ComboAtkSize.at(size_t(kind) - 1);
    mHitCollider->size.x = width;
    mHitCollider->offset = {width / 2, 0};
    mHitCollider->SetActive(true);
}

void BaseCharacter::hitOpponent(Vec2 position) {
    BaseCharacter& opponent = Opponent();
    // A super skill does not connect with an opponent who is in the middle of a combo step.
    if (stateID() == StateID::SuperSkillStateID && opponent.stateID() == StateID::AtkComboStateID) return;

    const bool inCombo = stateID() == StateID::AtkComboStateID;
    if (inCombo && IsComboHit(currentHitDataIndex)) {
        // The animation event arms ATK_COMBO_1 whichever step is playing, so the real step is
        // taken from the state's place in atkComboState: the third state gives step 2, and 1 + 2
        // is ATK_COMBO_3.
        const auto step = std::ranges::find(atkComboState, currentState) - atkComboState.begin();
        currentHitDataIndex = HitDataIndexName(int(ATK_COMBO_1) + step);
        if (IsComputer()) ++BattleManager::I().Battle_Enemy_combo;
    }

    const HitData& hit = RequireHitData(currentHitDataIndex);
    // Here canBreakBlock only picks what the attacker sees and hears. Whether the guard holds is
    // decided by hitType in the defender's OnGetHit.
    if (opponent.stateID() == StateID::BlockStateID && !hit.canBreakBlock) {
        currentState->ReloadState(AtkReloadParam(false, true));
        if (inCombo) {
            effectSpam->SpawnBlockFX(position);
            audioHandle->PlaySound(SoundIndex::HIT_3);
        }
    } else if (!opponent.WouldParry(hit)) {
        // WouldParry is asked before the blow is delivered, so a parried one shows no landed
        // effect and does not reload the combo step as a success.
        ShowLandedBlow(hit, position);
        if (inCombo) currentState->ReloadState(AtkReloadParam(true, false));
    }
    if (currentHitDataIndex == SUPER_ATK_PUSH) currentState->ReloadState({});
    // This stays last. A parry inside it strikes back at this fighter at once and can change
    // currentState, and the reloads above are meant for the state that dealt the blow.
    opponent.OnGetHit(hit, position);
}

void BaseCharacter::ShowLandedBlow(const HitData& hit, Vec2 position) {
    if (hit.hitFx) {
        const Vec2 offset{GlobalInfo::DistanceHitATK_X * (isFacingRight ? 1 : -1), GlobalInfo::DistanceHitATK_Y};
        effectSpam->SpawnPrefab(hit.hitFx)->SetPosition(position + GetOpDirection() + offset);
    }
    audioHandle->PlaySound(hit.hitSound);
}

// Every blow arrives here, including the answer that Parry sends back.
void BaseCharacter::OnGetHit(const HitData& hit, Vec2 position) {
    BattleManager& battle = BattleManager::I();
    if (stateID() == StateID::BlockStateID)
        if (const Ref<BattleTutorial> tutorial = BattleTutorial::Running()) tutorial->SetBlockSuccess();
    // A shot that was still in flight must not fell the winner.
    if (stateID() == StateID::AssitJumpOutID || (battle.IsDecided() && !mIsDead)) return;

    if (IsComputer()) CountHitTaken(hit);
    // A normal or hard blow may be parried, then blocked, and is taken only if both fail. A broken
    // one skips both checks.
    switch (hit.hitType) {
        case HitType::Normal: OnGetNormalHit(hit, position); break;
        case HitType::Hard: OnGetHardHit(hit); break;
        case HitType::Broken: OnGetBrokenHit(hit); break;
    }
    if (hit.hitDirection != HitDirection::None) BattleCamera::I().Jolt();
    // This runs whichever way the blow was met, so blocked and parried ones are reported too.
    battle.Hud().OnHitCount(IsComputer());
}

void BaseCharacter::CountHitTaken(const HitData& hit) {
    BattleManager& battle = BattleManager::I();
    if (hit.index == NORMAL_MOVE) ++battle.Battle_Enemy_shot_skill;
    if (!IsUltimateHit(hit.index)) return;
    const int ultimate = Opponent().UltimateSkillId();
    // An ultimate that strikes several times counts once, as long as its id stays the same: after
    // some other id, hits from 7, 7 and 8 add two.
    if (std::exchange(mLastUltiHitId, ultimate) != ultimate) ++battle.Battle_Enemy_Ulti_skill;
}

// Changes nothing, because it is asked twice for one blow: by the attacker in hitOpponent and
// again in Parry.
bool BaseCharacter::WouldParry(const HitData& hit) const {
    return canCounterAtk && stateID() == StateID::CounterStateID && hit.canCounter;
}

void BaseCharacter::OnGetNormalHit(const HitData& hit, Vec2 position) {
    if (Parry(hit))
        ShowParry(position);
    else if (!Block(hit))
        TakeHit(hit, *hitNormalState);
}

void BaseCharacter::OnGetHardHit(const HitData& hit) {
    if (!Parry(hit) && !Block(hit)) TakeHit(hit, *hitHardState);
}

void BaseCharacter::OnGetBrokenHit(const HitData& hit) { TakeHit(hit, *hitNormalState); }

// A guarded blow costs no health. Its push and duration go to the block state, which is then
// reloaded.
bool BaseCharacter::Block(const HitData& hit) {
    if (stateID() != StateID::BlockStateID) return false;
    blockState->SetForce(hit.pushVector, hit.moveTime);
    blockState->ReloadState({});
    return true;
}

// The attacker takes this fighter's COUNTER blow through its own OnGetHit, and its whole reaction
// runs before the call returns. A power level without a COUNTER entry throws here.
bool BaseCharacter::Parry(const HitData& hit) {
    if (!WouldParry(hit)) return false;
    Opponent().OnGetHit(RequireHitData(COUNTER), {});
    // An answer that wins the fight has ended the stance.
    if (currentState == counterState) counterState->ReloadState({});
    return true;
}

void BaseCharacter::ShowParry(Vec2 position) {
    const Template& hitFx = RequireHitData(COUNTER).hitFx;
    if (!hitFx) return;
    const Ref<Object> effect = effectSpam->SpawnPrefab(hitFx);
    effect->SetRotation(Random::Cosmetic().Range(0.0f, FullTurn));
    effect->SetPosition(position + GetOpDirection());
}

void BaseCharacter::TakeHit(const HitData& hit, CharacterHitState& reaction) {
    // Read before the damage is dealt, so that nothing the damage does to currentState can alter
    // the choice below. A fighter already in this reaction restarts it instead of changing state.
    const bool wasReacting = currentState == &reaction;
    OnGetDame(hit.dame);
    reaction.hitData = hit;
    if (wasReacting)
        reaction.ReloadState({});
    else
        ChangeState(&reaction);
}

// During the tutorial and after the decision no health is lost, though TakeHit still plays the
// reaction. Rounding comes after all the factors: 40 with a multiplier of 0.2 and a modifier of
// 1.5 costs 12.
void BaseCharacter::OnGetDame(int dame) {
    const BattleManager& battle = BattleManager::I();
    if (Session::I().OnTutorial || battle.IsDecided()) return;
    SetHP(mHp - RoundToInt(Opponent().damageMultiplier * float(dame) * battle.GlobalDamageModifier()));
}

void BaseCharacter::CriticalHitCameraEffect() {
    BattleCamera& camera = BattleCamera::I();
    camera.StartSlowMotionFX(CriticalHitSeconds, true);
    camera.BlackEffect(CriticalHitDarkness, CriticalHitSeconds, CriticalHitFadeSeconds);
}
