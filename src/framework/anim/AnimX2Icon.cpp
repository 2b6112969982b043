/*
 * Runs a timed routine each time a static event is raised. Awake fills in missing references,
 * hides the icon by scaling it to zero and subscribes it.
 */
#include "framework/anim/AnimX2Icon.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(AnimX2Icon);

void AnimX2Icon::Fields(FieldList& fields) {
    fields.Optional("thisTrans", thisTrans);
    fields.Optional("childObject", childObject);
    fields.Add("endScale", endScale);
    fields.Add("durationScale", durationScale);
    fields.Add("durationShakePos", durationShakePos);
    fields.Add("strengthShakePos", shake.strength);
    fields.Add("vibratoShakePos", shake.vibrato);
    fields.Add("randomnessShakePos", shake.randomness);
    fields.Add("snappingShakePos", shake.snapping);
    fields.Add("fadeOutShakePos", shake.fadeOut);
    fields.Add("plusEndDuration", plusEndDuration);
}

void AnimX2Icon::Awake() {
    if (!thisTrans) thisTrans = Obj();
    if (!childObject) childObject = Obj().Child(0);
    thisTrans->SetLocalScale(0);
    // The event is shared by all icons, so clearing it drops the subscription of any that woke
    // earlier.
    eventPlayAnimX2Icon.Clear();
    eventPlayAnimX2Icon.Subscribe(this, [this] { StartRoutine(CRPlay()); });
}

Routine AnimX2Icon::CRPlay() {
    Tween::Scale(*thisTrans, endScale, durationScale).SetEase(Ease::Linear);
    // Waits out the growth, so that the shake starts at full size.
    co_await Seconds(durationScale);
    Tween::ShakePosition(*childObject, durationShakePos, shake).SetEase(Ease::Linear);
    // With the default times this is 0.6 + 0.8 = 1.4 seconds: the shake, then 0.8 seconds at rest
    // before the icon shrinks.
    co_await Seconds(durationShakePos + plusEndDuration);
    Tween::Scale(*thisTrans, 0, durationScale);
}
