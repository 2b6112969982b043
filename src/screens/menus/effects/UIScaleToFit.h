// Scales its widget to its parent's height, once, a frame after it starts.
#pragma once

#include "engine/scene/Component.h"

class UIScaleToFit : public Component {
public:
    enum class eRectOption { None, Height, Width };

    void Fields(FieldList& fields) override;
    void Start() override { StartRoutine(CRFit()); }

    // Only Height scales.
    eRectOption ScaleMode = eRectOption::None;
    // Only Width can be kept.
    eRectOption KeepSize = eRectOption::None;

private:
    Routine CRFit();
};
