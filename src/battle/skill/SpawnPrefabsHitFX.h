// Spawns a fighter's hit effects and projectiles: the placing and starting that states and skills share.
#pragma once

#include <optional>

#include "engine/assets/Template.h"
#include "framework/audio/SoundIndex.h"

class BaseCharacter;
struct HitData;
struct Projectile;

struct ShakeData {
    float amplitude = 0;
    // In seconds.
    float duration = 0;
};

struct HitFXOptions {
    ShakeData shake{};
    SoundIndex sound = SoundIndex::None;
    // The effect rides on the opponent instead of staying at the contact point.
    bool isHitParentEnemy = false;
    bool isRotationHitFx = true;
};

struct ProjectileOptions {
    // Also starts the projectile's `BobbingPart`.
    bool isMoveModeBird = false;
    // Added to the offset's y.
    float moveOffsetSpawnY = 0;
    // The offset counts from the opponent's body instead of from the anchor.
    bool isOnEnemy = false;
    // In place of the record's offset.
    std::optional<Vec2> randomOffset{};
};

// A skill inside a projectile that is only started for a projectile in bird mode.
class BobbingPart {
public:
    virtual void StartBobbing(Ref<BaseCharacter> owner) = 0;

protected:
    ~BobbingPart() = default;
};

namespace SpawnPrefabsHitFX {

// The hit's effect at `point`, a camera shake and a sound. An effect that is a skill is also started and told
// which animation to play.
void SpawnHitFX(Ref<BaseCharacter> owner, const HitData& hitData, Vec2 point, const HitFXOptions& options);
// The same, but the effect is left to itself.
void SpawnHitFX02(Ref<BaseCharacter> owner, const HitData& hitData, Vec2 point, const HitFXOptions& options);
// A piece of debris, tiny and started, in the middle of the opponent.
void SpawnHitFXPhysic(const Template& debris, Ref<BaseCharacter> owner);

// The projectile at its offset from the anchor, mirrored and turned with the anchor's right axis, and started.
Ref<Object> SpawnProjectilesFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                               const ProjectileOptions& options = {});
Ref<Object> SpawnProjectileFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                              bool isOnEnemy, std::optional<Vec2> randomOffset = {});
// `scale` stretches it along its x axis.
Ref<Object> SpawnProjectileScaleFX(Ref<BaseCharacter> owner, const Projectile& projectile, Ref<Object> anchor,
                                   int scale, bool isStartSkill, bool isOnEnemy);

}  // namespace SpawnPrefabsHitFX
