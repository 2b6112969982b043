/*
 * Answers the game's static queries from the panel enabled last, and fades a panel that lies idle.
 * `Awake` gathers the controls and adds the group, `OnEnable` makes the panel current, and
 * `Update` moves its alpha towards the wanted value. The queries all go through `ShownControls`,
 * which gives an empty list unless the current panel is shown and live.
 */
#include "engine/controls/TouchControls.h"

#include "engine/assets/Fields.h"
#include "engine/base/RunLocal.h"
#include "engine/controls/TouchControl.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT(TouchControls);

namespace {

constexpr float SecondsUntilPale = 4;
constexpr float PaleAlpha = 0.6f;
constexpr float FadeSeconds = 0.25f;

// The one that was enabled last.
RunLocal<Ref<TouchControls>> sPanel;

}  // namespace

float TouchControls::Axis(std::string_view axis) {
    float sum = 0;
    for (const Ref<TouchControl>& control : ShownControls())
        if (control) sum += control->Axis(axis);
    // Several controls may push one axis: 0.8 and 0.7 add up to 1.5, which is cut to 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

bool TouchControls::WentDown(std::string_view button) {
    return std::ranges::any_of(ShownControls(), [button](const Ref<TouchControl>& control) {
        return control && control->Presses(button) && control->WentDown();
    });
}

bool TouchControls::IsHeld(std::string_view button) {
    return std::ranges::any_of(ShownControls(), [button](const Ref<TouchControl>& control) {
        return control && control->Presses(button) && control->IsPressed();
    });
}

const std::vector<Ref<TouchControl>>& TouchControls::ShownControls() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Ref<TouchControl>> None;
    const Ref<TouchControls> panel = *sPanel;
    return panel && panel->IsShown() ? panel->mControls : None;
}

void TouchControls::Fields(FieldList& fields) { fields.Add("shown", mShown); }

void TouchControls::Awake() {
    mControls = Obj().GetComponentsInChildren<TouchControl>(Search::All);
    mGroup = Obj().AddComponent<CanvasGroup>();
    // Comes after the group is added, since `SetShown` can only set the alpha and raycasts of a
    // group that exists.
    SetShown(mShown, false);
}

void TouchControls::OnEnable() { *sPanel = this; }

void TouchControls::Update() {
    mIdleSeconds += Time::UnscaledDelta();
    if (std::ranges::any_of(mControls, [](const auto& control) { return control && control->IsPressed(); }))
        KeepAwake();
    const float wanted = !mShown ? 0 : mIdleSeconds < SecondsUntilPale ? 1 : PaleAlpha;
    const float step = Time::UnscaledDelta() / FadeSeconds;
    // Limiting the goal to one step either way can't overshoot. At 60 frames a second a step is
    // about 0.067, so turning pale from 1 to 0.6 takes about six frames.
    mGroup->alpha = std::clamp(wanted, mGroup->alpha - step, mGroup->alpha + step);
}

void TouchControls::SetShown(bool shown, bool animated) {
    mShown = shown;
    KeepAwake();
    if (!mGroup) return;
    mGroup->blocksRaycasts = shown;
    if (!animated) mGroup->alpha = shown ? 1 : 0;
}
