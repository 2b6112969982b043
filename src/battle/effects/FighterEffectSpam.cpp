/*
 * Creates the fighter's visual effects from templates. Some are placed once in the scene, at a
 * point worked out from an offset; others hang on the fighter's frame, move with it and take its
 * colour. Auras and dash trails go into `mOwned`, so that one call can remove them, and the super
 * aura is tracked by itself. `Init` must run first, since it finds the sound player and the frame.
 */
#include "battle/effects/FighterEffectSpam.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/particles/Effect.h"

REGISTER_COMPONENT(FighterEffectSpam);

namespace {

constexpr double WallHitInterval = 0.5;
// Marks a part of a body effect that keeps the colour of its template.
constexpr std::string_view UntintedTag = "UNTINTED";

// Mirrors only the horizontal part: (3, 1) becomes (-3, 1).
Vec2 Flipped(Vec2 v, bool flip) { return {flip ? -v.x : v.x, v.y}; }

Ref<Object> Enlarged(Ref<Object> object, bool flip = false) {
    // Multiplies the template's own scale, so differences in size between templates are kept.
    object->SetLocalScale(Flipped(object->LocalScale() * FighterEffectSpam::SpawnScale, flip));
    return object;
}

}  // namespace

void FighterEffectItem::Fields(FieldList& fields) {
    fields.Add("prefab", prefab);
    fields.Add("offset", offset);
}

void FighterEffectSpam::Fields(FieldList& fields) {
    fields.Add("auraPrefab", auraPrefab);
    fields.Add("tranformAuraPrefab", tranformAuraPrefab);
    fields.Add("superAuraFx", superAuraFx);
    fields.Add("jumpFXPrefab", jumpFXPrefab);
    fields.Add("moveFXPrefab", moveFXPrefab);
    fields.Add("smokeFXPrefab", smokeFXPrefab);
    fields.Add("dashForwardFXPrefab", dashForwardFXPrefab);
    fields.Add("dashBackFXPrefab", dashBackFXPrefab);
    fields.Add("groundSmash", groundSmash);
    fields.Add("blockFxPrefab", blockFxPrefab);
    fields.Add("wallHitFX", wallHitFX);
}

void FighterEffectSpam::Init() {
    mAudioHandle = GetComponent<AudioHandle>();
    // The first child must be the fighter's visual frame: body effects hang on it and its
    // horizontal sign tells the facing.
    mFrame = Obj().Child(0);
}

Ref<Object> FighterEffectSpam::SpawnPrefab(const Template& prefab) {
    return Enlarged(prefab.Instantiate(Obj().Scene()));
}

void FighterEffectSpam::Despawn(Ref<Object> prefab, float time) {
    if (prefab) prefab->Destroy(time);
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<Ref<Object>>& prefabs) {
    for (const Ref<Object>& prefab : prefabs) DespawnPrefab(prefab);
}

void FighterEffectSpam::ShowAura(bool isShow) {
    if (!isShow) {
        // Hiding may be asked for when nothing is charging. Exchanging the flag plays the closing
        // sound once for each charge and not on such calls.
        if (std::exchange(mIsCharging, false)) mAudioHandle->PlaySound(SoundIndex::END_KI);
        mAudioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        DespawnOwned();
        return;
    }
    mIsCharging = true;
    mAudioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
    mAudioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    mOwned.push_back(SpawnOnBody(auraPrefab));
}

void FighterEffectSpam::ShowDash(bool show, bool forward) {
    // Shares its list with the aura, so ending either one removes whatever both have put there.
    if (show)
        mOwned.push_back(SpawnOnBody(forward ? dashForwardFXPrefab : dashBackFXPrefab));
    else
        DespawnOwned();
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    // Not kept in a field, so nothing here removes this one later. The super aura below is kept,
    // and a new one replaces the old.
    SpawnOnBody(tranformAuraPrefab);
    DespawnPrefab(mSuperAura);
    mSuperAura = SpawnOnBody(superAuraFx);
}

void FighterEffectSpam::SpawnLandingFX() { SpawnAt(jumpFXPrefab.prefab, CalculatorSpawnPosition(jumpFXPrefab.offset)); }

Ref<Object> FighterEffectSpam::SpawnMoveFX(bool isFlip) {
    return SpawnAt(moveFXPrefab.prefab, CalculatorSpawnPosition(moveFXPrefab.offset), isFlip);
}

Ref<Object> FighterEffectSpam::SpawnSmokeFX() {
    // The template is optional, and callers must expect an empty reference. Smoke keeps its
    // template's scale, unlike the effects made by `SpawnAt`.
    if (!smokeFXPrefab.prefab) return {};
    const Ref<Object> smoke = smokeFXPrefab.prefab.Instantiate(Obj().Scene());
    smoke->SetPosition(CalculatorSpawnPosition(smokeFXPrefab.offset));
    return smoke;
}

void FighterEffectSpam::SpawnGroundSmashFX() {
    // Mirrors the offset with the facing, so the smash appears on the same side of the body either
    // way.
    SpawnAt(groundSmash.prefab, CalculatorSpawnPosition2(Flipped(groundSmash.offset, mFrame->WorldScale().x < 0)));
}

void FighterEffectSpam::SpawnBlockFX(Vec2 position) {
    // Its guard arc faces this fighter, whose blow was blocked.
    SpawnAt(blockFxPrefab.prefab, position, mFrame->WorldScale().x < 0);
}

void FighterEffectSpam::SpawnWallHitFX(Vec2 position, Vec2 hitDirection) {
    // A body pressed against a wall can report hits in quick succession, so those within half a
    // second of the last effect are dropped.
    if (Time::PreciseNow() < mNextWallHitTime) return;
    mNextWallHitTime = Time::PreciseNow() + WallHitInterval;
    // A blow to the right, or one with no sideways part, mirrors both the picture and its offset.
    const bool flip = hitDirection.x >= 0;
    SpawnAt(wallHitFX.prefab, position + Flipped(wallHitFX.offset, flip), flip);
}

Ref<Object> FighterEffectSpam::SpawnAt(const Template& prefab, Vec2 position, bool isFlip) {
    // A fighter may lack a template for an effect; the result is then an empty reference.
    if (!prefab) return {};
    const Ref<Object> effect = Enlarged(prefab.Instantiate(Obj().Scene()), isFlip);
    effect->SetPosition(position);
    return effect;
}

// What hangs on the body is drawn in the colour of the fighter's power level.
Ref<Object> FighterEffectSpam::SpawnOnBody(const FighterEffectItem& item) {
    if (!item.prefab) return {};
    // Made as a child of the frame, so it follows and turns with the body, and the offset is in
    // the frame's own space.
    const Ref<Object> effect = Enlarged(item.prefab.Instantiate(mFrame));
    effect->SetLocalPosition(item.offset);
    // Only the hue comes from the power level. Each part keeps its own alpha, so a faint glow at
    // 0.3 stays at 0.3.
    const Color own = GetComponent<BaseCharacter>()->currentPowerData().ghostColor.WithAlpha(1);
    for (const Ref<Effect>& part : effect->GetComponentsInChildren<Effect>())
        if (part->Obj().tag != UntintedTag) part->color = own.WithAlpha(part->color.a);
    return effect;
}

// Empties the list as it hands it over, so a second call finds nothing to remove.
void FighterEffectSpam::DespawnOwned() { DespawnPrefabs(std::exchange(mOwned, {})); }
