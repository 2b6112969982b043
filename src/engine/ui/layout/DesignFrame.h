// Fills its parent, and shrinks whatever it holds when the parent is smaller than the size that was designed for.
// Its children therefore always have at least `minSize` units to lie in.
#pragma once

#include "engine/ui/layout/Arranger.h"

class DesignFrame : public Arranger {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void Arrange() override;

    Vec2 minSize{1280, 720};
};
