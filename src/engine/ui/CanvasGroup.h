// Fades its object and all below it as one, and can let touches pass through them.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    float alpha = 1;
    bool blocksRaycasts = true;
};
