// Scales its object in each time it is enabled.
#pragma once

#include "screens/menus/effects/PopupEntrance.h"

class EffectScalePopup : public PopupEntrance {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;

    float endValue = 1;
    float changeDuration = 0;
    float MinScale = 0.01f;
};
