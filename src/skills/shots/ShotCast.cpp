/*
 * Plays a throwing pose and spawns the muzzle effect and the shot after the shot's own delay.
 */
#include "skills/shots/ShotCast.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(ShotCast);

void ShotCast::Fields(FieldList& fields) {
    fields.Add("animation", animation);
    fields.Add("sound", sound);
    fields.Add("shot", shot);
    fields.Add("muzzle", muzzle);
}

void ShotCast::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    // In a run of shots the pose is still that of the last one.
    owner->ClearAnimation();
    owner->PlayAnimation(animation);
    After(shot.timeCreate, [this] { Release(); });
}

void ShotCast::Release() {
    // The cast is over whether or not the shot goes off, so it is destroyed ahead of the test.
    Obj().Destroy();
    // A fighter who has left the normal skill state by now, say through a blow, throws nothing.
    if (!owner || owner->stateID() != StateID::NormalSkillStateID) return;
    PlaySound(sound);
    SpawnFromOwner(muzzle);
    Launch(SpawnFromOwner(shot));
}
