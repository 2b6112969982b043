/*
 * Shows KI in two ways. SetKI changes the figure at once and lets the bar slide, and the glow, the
 * segments and onSettled wait until the bar arrives. Place moves the bar and the full glow
 * immediately and leaves the figure, the segments and onSettled alone. Both turn KI into a share
 * between 0 and 1 first.
 */
#include "screens/battle/hud/KiGauge.h"

#include "app/AnimationIndex.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "screens/battle/hud/SlidingBar.h"

REGISTER_COMPONENT(KiGauge);

namespace {

constexpr int KiPerSegment = 50;
constexpr float SegmentFadeSeconds = 0.5f;
constexpr float LitSegmentAlpha = 0.5f;

// The pool has no capacity until the side's first fighter has brought its own.
float ShareOf(float ki, float maxKi) { return maxKi > 0 ? Clamp01(ki / maxKi) : 0; }

// Fades to half strength first, so that the endless pulse swings between 0.5 and 1 wherever the
// segment started.
void Light(Image& glow) {
    Tween::Fade(glow, LitSegmentAlpha, SegmentFadeSeconds).OnComplete([&glow] {
        Tween::Fade(glow, 1, SegmentFadeSeconds).SetLoops(Tween::Forever, Loop::Yoyo);
    });
}

}  // namespace

void KiGauge::Fields(FieldList& fields) {
    fields.Add("KiBar", KiBar);
    fields.Add("KiText", KiText);
    fields.Optional("EffectFullKI", EffectFullKI);
    fields.Optional("EffectKI", EffectKI);
    fields.Optional("AreaKI", AreaKI);
    fields.Optional("EffectGlowFullKI", EffectGlowFullKI);
    fields.Optional("GlowsKI", GlowsKI);
}

void KiGauge::Clear() {
    KiText->SetText("");
    UpdateAnimPathKI(0);
}

void KiGauge::Place(float ki, float maxKi) {
    const float share = ShareOf(ki, maxKi);
    KiBar->Place(share);
    // Comparing with exactly 1 works because the share is clamped: KI at or above the maximum
    // gives 1 itself.
    SetActiveEffectFullKI(share == 1);
}

void KiGauge::SetKI(float ki, float maxKi) {
    const float share = ShareOf(ki, maxKi);
    // The figure is the KI in points, cut to a whole number, and not the share: 150 of 200 reads
    // 150%.
    KiText->SetText(std::to_string(int(ki)) + '%');
    // The values are captured by copy, since the parameters are gone by the time the bar arrives.
    KiBar->MoveTo(share, [this, ki, share] {
        onSettled.Raise(ki);
        SetActiveEffectFullKI(share == 1);
        UpdateAnimPathKI(int(ki));
    });
}

void KiGauge::Flash(std::string_view clip) {
    if (EffectKI) EffectKI->Play(clip);
}

void KiGauge::SetActiveEffectFullKI(bool on) {
    if (EffectFullKI) EffectFullKI->Play(on ? AnimationIndex::AnimFullKi : AnimationIndex::AnimNotFullKi);
    if (AreaKI) AreaKI->SetActive(!on);
    for (const Ref<TweenAnimation>& glow : EffectGlowFullKI) {
        glow->SetActive(on);
        if (glow->IsLive()) glow->Restart();
    }
}

void KiGauge::UpdateAnimPathKI(int ki) {
    int threshold = 0;
    for (const Ref<Image>& glow : GlowsKI) {
        // An endless pulse from an earlier call would otherwise work against the new fade.
        Tween::KillAll(*glow);
        threshold += KiPerSegment;
        // With 120 KI the thresholds 50 and 100 are met and 150 is not, so two segments pulse and
        // the third fades out.
        if (ki >= threshold)
            Light(*glow);
        else
            Tween::Fade(*glow, 0, SegmentFadeSeconds);
    }
}
