// A fighter's effect spawner: every skill object and every effect of its hits and its movement enters the arena
// through it. Whoever asks for an object ends it, unless the object removes itself.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioHandle.h"

struct FighterEffectItem {
    void Fields(FieldList& fields);

    Template prefab;
    // From the fighter, for one that faces right.
    Vec2 offset{};
};

class FighterEffectSpam : public Component {
public:
    // What is spawned is enlarged by this much. A template whose own scale is its inverse is drawn in world units.
    static constexpr float SpawnScale = 20;

    void Fields(FieldList& fields) override;
    // Once, after the fighter's sound player is set up.
    void Init();

    // A new object at the top of the fighter's scene, where its template puts it.
    Ref<Object> SpawnPrefab(const Template& prefab);
    // Announces a template that will be spawned. Nothing is pooled, so there is nothing to prepare.
    void AddNewPrefab(const Template& /*prefab*/) {}
    // These three pass over an object that is gone.
    void DespawnPrefab(Ref<Object> prefab) { Despawn(prefab, 0); }
    void Despawn(Ref<Object> prefab, float time);
    void DespawnPrefabs(const std::vector<Ref<Object>>& prefabs);

    // An offset in the body's frame, so mirrored with the fighter; and one in the world's.
    Vec2 CalculatorSpawnPosition(Vec2 offset) const { return mFrame->PointToWorld(offset); }
    Vec2 CalculatorSpawnPosition2(Vec2 offset) const { return mFrame->Position() + offset; }

    // The aura and the sound of charging. Hiding it also removes a dash trail.
    void ShowAura(bool isShow);
    // A transformation's burst ends by itself, so there is nothing to hide.
    void ShowAuraTranform(bool /*isShow*/) {}
    void ShowDash(bool show, bool forward);
    // The burst of a transformation, and the aura that stays for the rest of the battle.
    void ActiveSuperAuraFX();

    void SpawnLandingFX();
    Ref<Object> SpawnMoveFX(bool isFlip);
    // Empty when the fighter has no smoke.
    Ref<Object> SpawnSmokeFX();
    void SpawnGroundSmashFX();
    void SpawnBlockFX(Vec2 position);
    // At most one in half a second; the others are dropped.
    void SpawnWallHitFX(Vec2 position, Vec2 hitDirection);

    FighterEffectItem auraPrefab, tranformAuraPrefab, superAuraFx;
    FighterEffectItem jumpFXPrefab, moveFXPrefab, smokeFXPrefab, dashForwardFXPrefab, dashBackFXPrefab;
    FighterEffectItem groundSmash, blockFxPrefab, wallHitFX;

private:
    Ref<Object> SpawnAt(const Template& prefab, Vec2 position, bool isFlip = false);
    Ref<Object> SpawnOnBody(const FighterEffectItem& item);
    void DespawnOwned();

    // The body, whose x scale carries the facing.
    Ref<Object> mFrame;
    Ref<AudioHandle> mAudioHandle;
    // The charge aura and the dash trails.
    std::vector<Ref<Object>> mOwned;
    // While the charging aura shows.
    bool mIsCharging = false;
    Ref<Object> mSuperAura;
    double mNextWallHitTime = -1;
};
