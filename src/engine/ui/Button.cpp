/*
 * Turns a click into onClick while the button is interactable; Press itself does not ask.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Button);

void Button::Fields(FieldList& fields) { fields.Add("interactable", interactable); }

void Button::OnPointerClick() {
    if (interactable) Press();
}

Ref<Image> Button::GetImage() const { return GetComponent<Image>(); }
