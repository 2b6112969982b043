/*
 * Turns hit and projectile records into objects in the arena, spawned through the owner's effect
 * spawner. Hits share one step that shakes, sounds and places the effect; projectiles share
 * another that offsets, mirrors and turns them. Placing comes before `StartSkill`, so a skill
 * finds its position and direction set when it starts.
 */
#include "battle/skill/SpawnPrefabsHitFX.h"

#include "battle/camera/BattleCamera.h"
#include "battle/effects/FighterEffectSpam.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/BaseSkill.h"
#include "battle/skill/UltimateCheckNameAnim.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float DebrisBirthScale = 0.01f;

// A hit that has no effect still shakes and sounds.
Ref<Object> ShowHit(BaseCharacter& owner, const HitData& hit, Vec2 point, const HitFXOptions& options) {
    BattleCamera::I().Shake(options.shake.amplitude, options.shake.duration);
    owner.audioHandle->PlaySound(options.sound);
    if (!hit.hitFx) return {};

    const Ref<Object> effect = owner.effectSpam->SpawnPrefab(hit.hitFx);
    if (options.isRotationHitFx) effect->SetRotation(Random::Cosmetic().Range(0.0f, 360.0f));
    // An effect that rides on the opponent keeps its local placement, and `point` goes unused.
    if (options.isHitParentEnemy)
        effect->SetParent(owner.Opponent().Obj(), Keep::Local);
    else
        effect->SetPosition(point);
    return effect;
}

Ref<Object> Place(BaseCharacter& owner, const Template& prefab, const Object& anchor, Vec2 offset, bool isOnEnemy) {
    const Ref<Object> object = owner.effectSpam->SpawnPrefab(prefab);
    // Only the base point moves to the opponent; the mirroring and the turn still come from the
    // anchor.
    const Vec2 base = isOnEnemy ? owner.Opponent().bodyTrans->Position() : anchor.Position();
    // Only x is mirrored: for an anchor whose right axis is (-1, 0), an offset of (2, 1) becomes
    // (-2, 1).
    object->SetPosition(base + offset * Vec2(anchor.Right().x, 1));
    object->SetRight(anchor.Right());
    return object;
}

}  // namespace

namespace SpawnPrefabsHitFX {

void SpawnHitFX(Ref<BaseCharacter> owner, const HitData& hitData, Vec2 point, const HitFXOptions& options) {
    const Ref<Object> effect = ShowHit(*owner, hitData, point, options);
    if (!effect) return;
    if (const Ref<BaseSkill> skill = effect->GetComponent<BaseSkill>()) {
        // Started before the event is raised, so that the skill knows its owner when the
        // animation's name arrives.
        skill->StartSkill(owner);
        owner->CheckOwnerEvent->eventUpdateNameAnim.Raise(
            {.nameAnim = hitData.nameAnim, .isNotthingFx = hitData.isNotthingFx});
    } else if (hitData.isNotthingFx) {
        // A plain effect has no skill to pass the flag to, so it is removed here.
        effect->Destroy();
    }
}

void SpawnHitFX02(Ref<BaseCharacter> owner, const HitData& hitData, Vec2 point, const HitFXOptions& options) {
    ShowHit(*owner, hitData, point, options);
}

void SpawnHitFXPhysic(const Template& debris, Ref<BaseCharacter> owner) {
    const Ref<Object> piece = owner->effectSpam->SpawnPrefab(debris);
    piece->SetPosition(owner->Opponent().bodyCollider->WorldBounds().Center());
    piece->SetLocalScale(DebrisBirthScale);
    // A debris template must carry a `BaseSkill`; the lookup is not optional as it is for a hit
    // effect.
    piece->GetComponent<BaseSkill>()->StartSkill(owner);
}

Ref<Object> SpawnProjectilesFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                               const ProjectileOptions& options) {
    // The extra height is added to whichever offset is used: a random (1, 2) with 0.5 gives (1,
    // 2.5), whatever the record holds.
    const Vec2 offset = options.randomOffset.value_or(projectile.offset) + Vec2(0, options.moveOffsetSpawnY);
    const Ref<Object> object = Place(*owner, projectile.prefab, *anchor, offset, options.isOnEnemy);
    object->GetComponent<BaseSkill>()->StartSkill(owner);
    // Bird mode needs a `BobbingPart` on the object or its children.
    if (options.isMoveModeBird) object->GetComponentInChildren<BobbingPart>()->StartBobbing(owner);
    return object;
}

Ref<Object> SpawnProjectileFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                              bool isOnEnemy, std::optional<Vec2> randomOffset) {
    return SpawnProjectilesFX(owner, projectile, anchor, {.isOnEnemy = isOnEnemy, .randomOffset = randomOffset});
}

Ref<Object> SpawnProjectileScaleFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                                   int scale, bool isStartSkill, bool isOnEnemy) {
    const Ref<Object> object = Place(*owner, projectile.prefab, *anchor, projectile.offset, isOnEnemy);
    // Multiplying keeps the template's own proportions: an x scale of 1.5 with `scale` 3 becomes
    // 4.5, and y stays.
    object->SetLocalScale(object->LocalScale() * Vec2(scale, 1));
    // When it is not started here, that is left to the caller, who gets the object back.
    if (isStartSkill) object->GetComponent<BaseSkill>()->StartSkill(owner);
    return object;
}

}  // namespace SpawnPrefabsHitFX
