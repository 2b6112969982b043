/*
 * Moves owner and globe together in two parts: first a tween carries the owner along `MoveData`,
 * then `Step` drives the dive by hand. `CompleteMove` switches from one to the other when the
 * chosen leg is done. In both parts the owner is moved first and the globe is placed after it by a
 * fixed offset. Hits are checked only in the dive, and `Land` closes it with the big one.
 */
#include "skills/controls/scripted/EnergyGlobeControl.h"

#include "engine/assets/Fields.h"
#include "skills/controls/scripted/CarryAlong.h"

REGISTER_COMPONENT(EnergyGlobeControl);

namespace {

// Legs count from 0, so this is the second.
constexpr int LegBeforeDive = 1;
// The heights at which the dive aims, and at which it is over.
constexpr float AimHeight = 1;
// Higher than the aim, so that a dive from above it is sure to cross this height.
constexpr float LandingHeight = 5;

}  // namespace

void EnergyGlobeControl::Fields(FieldList& fields) {
    fields.Add("ExplodePrefab", ExplodePrefab);
    fields.Add("BeginEffect", BeginEffect);
    fields.Add("AttackEffect", AttackEffect);
    fields.Add("SmallHitNum", SmallHitNum);
    fields.Add("MoveData", MoveData);
    fields.Add("MoveSpeed", MoveSpeed);
}

void EnergyGlobeControl::Awake() {
    mHitCollider = GetComponent<Collider>();
    mHitCollider->SetEnabled(false);
    BeginEffect->SetActive(false);
    AttackEffect->SetActive(false);
}

void EnergyGlobeControl::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    // Measured before the path moves the owner, so it keeps the placing that the globe was spawned
    // with.
    mOffsetWithOwner = Obj().Position() - owner->Obj().Position();
    mSmallHits = MultiHit(SmallHitNum);
    BeginEffect->SetActive(true);
    mMoveSeq = CarryAlong(*owner, MoveData, [this](int step) { CompleteMove(step); });
}

void EnergyGlobeControl::OnDestroy() {
    CombatSkill::OnDestroy();
    // The tween's callback holds this control, and the tween would go on moving the owner after
    // the skill.
    mMoveSeq.Kill();
}

void EnergyGlobeControl::CompleteMove(int step) {
    if (step != LegBeforeDive) return;
    BeginEffect->SetActive(false);
    AttackEffect->SetActive(true);
    mAttackStarted = true;
    mHitCollider->SetEnabled(true);
    // Aimed once, so the opponent can leave the line. From (0, 301) at an opponent at x = 400 it
    // is (400, -300) / 500 = (0.8, -0.6).
    mMoveDirection = Normalized(Vec2(Opponent().Obj().Position().x, AimHeight) - owner->Obj().Position());
    AttackEffect->SetRight(mMoveDirection);
}

void EnergyGlobeControl::Step() {
    if (!IsStarted || Obj().IsDoomed()) return;
    Object& carried = owner->Obj();
    if (mAttackStarted) carried.Translate(mMoveDirection * MoveSpeed * Time::Delta());
    Obj().SetPosition(carried.Position() + mOffsetWithOwner);
    if (!mAttackStarted) return;
    CheckHit(false);
    if (carried.Position().y < LandingHeight) Land();
}

void EnergyGlobeControl::Land() {
    // A frame can overshoot: at 500 units a second, 0.02 s is a step of 10.
    owner->Obj().SetPosition({owner->Obj().Position().x, LandingHeight});
    CheckHit(true);
    SpawnAt(ExplodePrefab, {Obj().Position().x, 0});
    Tell(SkillMessage::End);
}

void EnergyGlobeControl::CheckHit(bool bigHit) {
    Walk(CastBox(*mHitCollider), [this, bigHit](const SkillContact& contact) {
        // The burst does not ask `mSmallHits`, so a fighter that has had all its small hits still
        // takes it.
        if (bigHit)
            Strike(contact, hitHard, BigShake);
        else if (mSmallHits.Touch(contact.fighter.Get()) == MultiHit::Due::Normal)
            Strike(contact, hitNormal, NormalShake);
    });
}
