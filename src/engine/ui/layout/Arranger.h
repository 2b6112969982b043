// The base of components that size or place widgets. While live, each runs once a frame, the deepest first.
#pragma once

#include "engine/scene/Component.h"

class Arranger : public Component {
public:
    static void ArrangeAll();

    void OnEnable() override;
    void OnDisable() override;
    virtual void Arrange() = 0;
};
