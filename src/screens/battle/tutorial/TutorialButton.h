// Marks a button that a menu step may point at, by its object's name, and notes when it is pressed.
#pragma once

#include "engine/scene/Component.h"

class RectTransform;

class TutorialButton : public Component {
public:
    void Fields(FieldList& fields) override;

    // From now on a press sets `Clicked`.
    void StartTutorial();

    bool Clicked = false;
    // The area to highlight in place of the button's own.
    Ref<RectTransform> targetTransform;
};
