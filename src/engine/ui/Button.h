// Raises `onClick` when a finger is lifted where it came down. It takes the touch even while not interactable.
#pragma once

#include "engine/ui/touch/PointerHandler.h"

class Image;

class Button : public PointerHandler {
public:
    void Fields(FieldList& fields) override;
    void OnPointerClick() override;

    // A press from code: it works while the button is hidden or not interactable.
    void Press() { onClick.Raise(); }
    // The picture on the button's own object, if any.
    Ref<Image> GetImage() const;

    Event<> onClick;
    bool interactable = true;
};
