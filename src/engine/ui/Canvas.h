// The root of an interface: 720 units high, as wide as the window makes it, with its origin at the centre, so a
// widget's world position is in canvas units. It draws every Drawable below it in tree order.
#pragma once

#include "engine/scene/Component.h"

class Canvas : public Component {
public:
    static constexpr float Height = 720;

    static Vec2 Size();
    // Window pixels a canvas unit.
    static float ScaleFactor();
    static Affine WorldToPixels();
    // Layout runs once a frame, before drawing. Call this to read arranged positions or sizes sooner.
    static void LayOutNow();

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A higher canvas is drawn later and touched first. A canvas must not lie below another.
    int order = 0;
};
