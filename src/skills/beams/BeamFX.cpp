/*
 * Shows a beam's hits as bursts, made when its event is raised, and its clash with another beam,
 * read from it every frame.
 */
#include "skills/beams/BeamFX.h"

#include "battle/effects/FighterEffectSpam.h"
#include "engine/assets/Fields.h"
#include "skills/beams/Beam.h"

REGISTER_COMPONENT(BeamFX);

namespace {

// Two struggling beams can lose touch for a frame.
constexpr float ClashHoldSeconds = 0.1f;

}  // namespace

void BeamFX::Fields(FieldList& fields) {
    fields.Add("hitFx", hitFx);
    fields.Add("finalFx", finalFx);
    fields.Optional("Clash", Clash);
}

void BeamFX::Awake() {
    mBeam = GetComponent<Beam>();
    mBeam->Struck.Subscribe(this, &BeamFX::ShowHit);
}

void BeamFX::LateUpdate() {
    // Renewed while the pushing lasts: after a last push at 5.0 seconds, the clash shows until
    // 5.1.
    if (mBeam->IsPushed()) mClashUntil = Time::Now() + ClashHoldSeconds;
    if (Clash) Clash->SetActive(Time::Now() < mClashUntil);
}

void BeamFX::ShowHit(Vec2 point, bool isFinal) {
    const Template& prefab = isFinal ? finalFx : hitFx;
    if (!prefab) return;
    const Ref<Object> burst = prefab.Instantiate(Obj().Scene());
    burst->SetLocalScale(burst->LocalScale() * FighterEffectSpam::SpawnScale);
    // Only x comes from the hit, so bursts stay at the beam's own height.
    burst->SetPosition({point.x, Obj().Position().y});
}
