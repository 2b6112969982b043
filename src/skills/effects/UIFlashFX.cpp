/*
 * Runs an endless loop of sweeps: OnEnable finds the shine and starts the routine, which waits,
 * calls Sweep and sleeps for the interval. Sweep sets off three tweens side by side, and first
 * kills the old ones and resets what they changed, so that a sweep cut short does not shift the
 * next.
 */
#include "skills/effects/UIFlashFX.h"

#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"

REGISTER_COMPONENT(UIFlashFX);

namespace {

constexpr float PeakAlpha = 0.8f;

}  // namespace

void UIFlashFX::Fields(FieldList& fields) {
    fields.Add("Duration", Duration);
    fields.Add("Interval", Interval);
    fields.Add("ScaleSize", ScaleSize);
    fields.Add("DelayTime", DelayTime);
}

void UIFlashFX::OnEnable() {
    // The place is noted only once; on a later enabling the shine may stand halfway through a
    // sweep.
    if (const Ref<Object> shine = Obj().FindChild("UIFlashFX"); shine && !mFlashFX) {
        mFlashFX = shine->GetComponent<Image>();
        mFXInitPos = RectTransform::Of(*shine).AnchoredPosition();
    }
    // Without this a second enabling could leave two loops running.
    mSweeps.Stop();
    if (mFlashFX) mSweeps = StartRoutine(CRFX());
}

Routine UIFlashFX::CRFX() {
    const float wait = DelayTime < 0 ? Random::Cosmetic().Value() : DelayTime;
    co_await Seconds(wait);
    while (true) {
        Sweep();
        co_await Seconds(Interval);
    }
}

void UIFlashFX::Sweep() {
    Tween::KillAll(*mFlashFX);
    mFlashFX->color = Colors::White.WithAlpha(0);
    // With a Duration of 1 it rises to the peak in half a second and falls back to 0 in the next.
    Tween::Fade(*mFlashFX, PeakAlpha, Duration / 2).SetLoops(2, Loop::Yoyo);

    RectTransform& rect = RectTransform::Of(mFlashFX->Obj());
    Tween::KillAll(rect.Obj());
    rect.SetAnchoredPosition(mFXInitPos);
    WidgetTween::AnchoredMove(rect, -mFXInitPos, Duration);

    Tween::KillAll(Obj());
    Obj().SetLocalScale(mOriginScale);
    Tween::Scale(Obj(), ScaleSize, Duration / 2).SetEase(Ease::OutCubic).SetLoops(2, Loop::Yoyo);
}
