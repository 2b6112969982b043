/*
 * Runs a dash that ends in a randomly drawn combo animation and the projectiles that go with it.
 * StartSkill prepares the hit for a miss before it starts the dash, since OnMiss needs it.
 * BeginStrike chooses one projectile and schedules it and its repeats, and EndStrike reports the
 * end to the owner's state.
 */
#include "skills/controls/rush/DashAndHitSkillControl.h"

#include "app/AnimationIndex.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"

REGISTER_COMPONENT(DashAndHitSkillControl);

void DashAndHitSkillControl::Fields(FieldList& fields) {
    RushControl::Fields(fields);
    fields.Add("nothingFx", nothingFx);
    fields.Add("isEnemyMoveToPlayer", isEnemyMoveToPlayer);
    fields.Add("DamageObjectCombo1", DamageObjectCombo1);
    fields.Add("DamageObjectCombo2", DamageObjectCombo2);
}

void DashAndHitSkillControl::StartSkill(Ref<BaseCharacter> owner_) {
    RushControl::StartSkill(owner_);
    mHitStun = owner->RequireHitData(HitDataIndexName::DASH_ATK);
    // The change is made to this skill's own copy, so the owner's dash hit keeps its effect.
    mHitStun.hitFx = nothingFx;
    PrepareAndDash(isEnemyMoveToPlayer);
}

void DashAndHitSkillControl::BeginStrike(Ref<BaseCharacter>, Vec2) {
    const int drawn = Random::Range(0, int(AnimationIndex::COMBO.size()));
    owner->PlayAnimation(AnimationIndex::COMBO[drawn]);

    // With both prefabs set, draw 0 takes the first and any other draw the second. With only one
    // set, that one is used whatever was drawn.
    const bool isCombo1 = DamageObjectCombo1.prefab && (drawn == 0 || !DamageObjectCombo2.prefab);
    const Projectile* combo = isCombo1 ? &DamageObjectCombo1 : &DamageObjectCombo2;
    const Action spawnCombo = [this, combo] { SpawnProjectile(*combo); };
    After(combo->timeCreate, spawnCombo);
    // A repeat lends only its time, and its prefab only switches it on; what appears is the combo
    // chosen above.
    for (const Projectile& repeat : AdditionNormalDamageObject)
        if (repeat.prefab) After(repeat.timeCreate, spawnCombo);
}

void DashAndHitSkillControl::EndStrike() {
    // Sent directly because Tell would drop it for an owner that is not in its ultimate.
    owner->currentState->ReloadState(SuperSkillReloadParam(skillId, true, false, false));
}

void DashAndHitSkillControl::OnMiss() { owner->OnGetHit(mHitStun, owner->bodyTrans->Position()); }
