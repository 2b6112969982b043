/*
 * Turns the finger's place along the knob's track into a value, and shows that value through the
 * knob's anchor and the fill's share.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldList& fields) {
    fields.Add("value", mValue);
    fields.Add("interactable", interactable);
    fields.Optional("Fill", Fill);
    fields.Add("Knob", Knob);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    if (!interactable) return;
    const Bounds track = Knob->ParentRect();
    // On a track from -100 to 100 a finger at 50 gives 0.75. Points past the ends are clamped by
    // SetValue.
    SetValue((Knob->Obj().Parent()->PointToLocal(pointer.position).x - track.min.x) / track.Size().x);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(mValue, value) == value) return;
    // Shown before the event, so that listeners find the widget up to date.
    Show();
    onValueChanged.Raise(value);
}

void Slider::Show() {
    if (Fill) Fill->fillAmount = mValue;
    Knob->SetAnchor(Anchor::At({mValue, 0.5f}));
}
