#include "skills/rope/LeeCatchSkill.h"

#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "skills/controls/rush/CatchAndHitSkillControl.h"

REGISTER_COMPONENT(LeeCatchSkill);

void LeeCatchSkill::Fields(FieldList& fields) {
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("amplitude", shake.amplitude);
    fields.Add("duration", shake.duration);
}

void LeeCatchSkill::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    mIsMove = true;
}

void LeeCatchSkill::Step() {
    if (!mIsMove) return;
    // It hangs under its owner's body, whose mirroring does not turn the right axis.
    const bool rightward = owner->bodyTrans->Position().x <= Opponent().bodyTrans->Position().x;
    Obj().Translate(Obj().Right() * (rightward ? moveSpeed : -moveSpeed) * Time::Delta());
    CheckHit();
}

void LeeCatchSkill::CheckHit() {
    for (const SkillContact& contact : CastBox(*mCollider))
        if (contact.fighter) Catch(contact);
}

void LeeCatchSkill::Catch(const SkillContact& contact) {
    // The fighter's own record, so its later light ultimate hits go through a guard too. It goes with the battle.
    HitData& hit = owner->RequireHitData(HitDataIndexName::ULTIMATE_MOVE_1);
    if (hit.hitType == HitType::Normal) hit.hitType = HitType::Broken;
    contact.fighter->OnGetHit(hit, contact.point);

    mIsMove = false;
    Obj().SetParent(contact.Obj(), Keep::Local);
    Obj().SetPosition({contact.Obj().Position().x, 0});
    if (const Ref<CatchAndHitSkillControl> control = *CatchAndHitSkillControl::I) control->SetIsStand(true);
    BattleCamera::I().Shake(shake.amplitude, shake.duration);
}
