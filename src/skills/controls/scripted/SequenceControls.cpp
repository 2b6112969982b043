/*
 * Plays a timed list of animations on the owner from one coroutine, which calls `OnAnimBegin` and
 * `OnAnimComplete` with the entry's index. The derived controls hang their teleports, strikes and
 * effects on those indices through their `Entry` enums, so the order of `AnimPlayList` in the data
 * has to match the enum. What they do to the fighters' bodies and poses goes through `hold` and is
 * released at later entries.
 */
#include "skills/controls/scripted/SequenceControls.h"

#include "battle/BattleManager.h"
#include "battle/arena/MapInfo.h"
#include "battle/camera/BattleCamera.h"
#include "battle/effects/FighterEffectSpam.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/HitboxArea.h"
#include "engine/assets/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "skills/multihit/DelayMultiHitSkill.h"

REGISTER_COMPONENT(TimeBreakControl);
REGISTER_COMPONENT(UltraInstictControl);

namespace {

// How far a strike reaches beyond the place where the opponent should stand, and how deep it lands.
constexpr float StrikeSlack = 15;
constexpr float StrikeDepth = 2;
constexpr std::string_view GlowSuffix = "white tex";

void AddMultiHit(FieldList& fields, std::string_view name, Template& multiHit) {
    fields.Add(name, multiHit);
    // `StickTo` uses the component without testing for it, so a template that lacks it is reported
    // here, with the fields.
    fields.Check(multiHit && multiHit.Root().GetComponent<DelayMultiHitSkill>(),
                 std::string(name) + " needs a DelayMultiHitSkill");
}

}  // namespace

void SequenceAnimData::Fields(FieldList& fields) {
    fields.Add("DelayTime", DelayTime);
    fields.Add("AnimName", AnimName);
    fields.Add("PlayTime", PlayTime);
}

void SequenceControl::Fields(FieldList& fields) {
    fields.Add("AnimPlayList", AnimPlayList);
    fields.Add("EnemyOffset", EnemyOffset);
}

void SequenceControl::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    StartRoutine(CRUpdateSkill());
}

// Entries run back to back: with a delay of 0.2 and a play time of 1, the first begins at 0.2 s
// and completes at 1.2 s, and the next one's delay counts from there. A time of 0 or less is not
// waited for.
Routine SequenceControl::CRUpdateSkill() {
    for (int id = 0; id < int(AnimPlayList.size()); ++id) {
        // The reference lives across the waits, so `AnimPlayList` must not change while the
        // routine runs.
        const SequenceAnimData& entry = AnimPlayList[id];
        if (entry.DelayTime > 0) co_await Seconds(entry.DelayTime);
        // The state may have ended in this very frame, by a blow to the owner or by a knock-out.
        if (Obj().IsDoomed()) break;
        // Comes before the animation, so that a jump made here is done when the new pose starts.
        OnAnimBegin(id);
        Play(entry.AnimName);
        if (entry.PlayTime > 0) co_await Seconds(entry.PlayTime);
        // The wait may have outlasted the state; a doomed control must not teleport or strike any
        // more.
        if (Obj().IsDoomed()) break;
        OnAnimComplete(id);
    }
}

void SequenceControl::Play(const std::string& animation) const { owner->PlayAnimation(animation); }

// `toMiddle` leads from the opponent towards the middle of the view. With the view at 0, the
// opponent at 200 and an offset of 60 it is -60: near is 140 and far is 260. If the arena ends at
// 250, the far side falls back to 140. The height is kept.
void SequenceControl::JumpTo(Side side) const {
    const float enemyX = Opponent().Obj().Position().x;
    const float toMiddle = BattleCamera::I().Obj().Position().x > enemyX ? EnemyOffset : -EnemyOffset;
    const MapInfo& arena = *BattleManager::I().currentMap;
    const float behind = enemyX - toMiddle;
    const bool goesBehind = side == Side::Far && behind > arena.left && behind < arena.right;
    owner->Obj().SetPosition({goesBehind ? behind : enemyX + toMiddle, owner->Obj().Position().y});
}

void SequenceControl::StickTo(BaseCharacter& fighter, const Template& multiHit, Vec2 position) const {
    Launch(SpawnAt(multiHit, position)).As<DelayMultiHitSkill>()->FollowHitTarget(fighter.Obj());
}

void TimeBreakControl::Fields(FieldList& fields) {
    SequenceControl::Fields(fields);
    AddMultiHit(fields, "NormalHitEffect", NormalHitEffect);
    fields.Add("HardHitEffect", HardHitEffect);
}

void TimeBreakControl::OnAnimBegin(int id) {
    // The body stays disabled through the teleport and is given back only when the strike that
    // follows completes.
    if (id == FirstVanish || id == SecondVanish) hold.DisableBody(*owner);
}

void TimeBreakControl::OnAnimComplete(int id) {
    if (id == FirstVanish || id == SecondVanish) {
        TeleportToEnemy();
    } else if (id == FirstStrike) {
        const Ref<BaseCharacter> target = StrikeAhead(hitNormal);
        // The multi-hit effect needs a target that reels; one that was touched but is in no hit
        // state gets none.
        if (target && IsHitState(target->stateID())) StickTo(*target, NormalHitEffect, target->Obj().Position());
        hold.Release();
    } else if (id == LastStrike) {
        hold.Release();
        // Unlike the first strike, a touch is enough here, whatever state the target is in.
        if (StrikeAhead(hitHard))
            SpawnAt(HardHitEffect.prefab, owner->CalculatorSpawnPosition(HardHitEffect.offset),
                    owner->GetOpDirection());
    }
}

void TimeBreakControl::TeleportToEnemy() const {
    JumpTo(Side::Near);
    // The jump can bring the owner out on the opponent's other side, so the facing is renewed
    // after it.
    owner->UpdateFacingEnemy();
}

Ref<BaseCharacter> TimeBreakControl::StrikeAhead(const HitData& hit) const {
    const Vec2 direction = owner->GetOpDirection();
    // `JumpTo` leaves the owner `EnemyOffset` away, so the slack is what the opponent may have
    // moved since: with an offset of 60 the ray is 75 long.
    const auto found = Physics::Raycast(owner->Obj().Position(), direction, EnemyOffset + StrikeSlack, owner->opMask);
    const Ref<HitboxArea> hitbox = found ? found->Obj().GetComponent<HitboxArea>() : nullptr;
    if (!hitbox) return {};
    hitbox->parent->OnGetHit(hit, found->point + direction * StrikeDepth);
    return hitbox->parent;
}

void UltraInstictControl::Fields(FieldList& fields) {
    SequenceControl::Fields(fields);
    AddMultiHit(fields, "HitEffect", HitEffect);
    fields.Add("KameSkillData", KameSkillData);
    fields.Add("WhiteEffectTime", WhiteEffectTime);
    fields.Add("CustomHurtAnimation", CustomHurtAnimation);
}

void UltraInstictControl::StartSkill(Ref<BaseCharacter> owner_) {
    // The sprites belong to the owner and outlive this control, which is why `OnDestroy` has to
    // fade them out again.
    for (const Ref<SpriteRenderer>& each : owner_->AnimatorTransform().GetComponentsInChildren<SpriteRenderer>())
        if (each->Obj().name.ends_with(GlowSuffix)) mUltraWhiteEffects.push_back(each);
    SequenceControl::StartSkill(owner_);
}

void UltraInstictControl::LateUpdate() {
    if (!IsStarted) return;
    mUltraWhiteEffectTime += Time::Delta();
    // After 0.125 s of 0.5 the alpha is 0.25. A `WhiteEffectTime` of 0 never reaches the division
    // and gives the full glow at once.
    SetGlow(mUltraWhiteEffectTime < WhiteEffectTime ? mUltraWhiteEffectTime / WhiteEffectTime : 1);
}

void UltraInstictControl::OnDestroy() {
    SequenceControl::OnDestroy();
    // There is no owner if the control goes before it was started.
    if (owner) Spawner().ShowAura(false);
    SetGlow(0);
    if (mBeam) mBeam->Destroy();
}

void UltraInstictControl::OnAnimBegin(int id) {
    if (id == Lunge) hold.DisableBody(*owner);
    if (id == Pass) TeleportPassEnemy();
    if (id == Turn) owner->ForceFacingEnemy();
}

void UltraInstictControl::OnAnimComplete(int id) {
    // The two holds end apart: the owner's body comes back after the pass, while the opponent
    // keeps its forced pose until the beam.
    if (id == Pass) hold.Release(FighterHold::Kind::Body);
    if (id != Turn) return;
    hold.Release(FighterHold::Kind::Animation);
    // Kept so that `OnDestroy` can take the beam away together with the control.
    mBeam = SpawnFromOwner(KameSkillData);
    PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    Launch(mBeam);
}

// A name of one letter, or none, keeps the pose.
void UltraInstictControl::Play(const std::string& animation) const {
    if (animation.size() > 1) SequenceControl::Play(animation);
}

void UltraInstictControl::TeleportPassEnemy() {
    // The jump does not turn the owner; that waits for the Turn entry.
    JumpTo(Side::Far);
    BaseCharacter& enemy = Opponent();
    hold.ForceAnimation(enemy, CustomHurtAnimation);
    StickTo(enemy, HitEffect, enemy.bodyCollider->WorldBounds().Center());
}

void UltraInstictControl::SetGlow(float alpha) const {
    for (const Ref<SpriteRenderer>& each : mUltraWhiteEffects)
        if (each) each->color = Colors::White.WithAlpha(alpha);
}
