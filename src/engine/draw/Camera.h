// An orthographic view of the world, as wide as the window makes it. It draws every live Drawable, except
// below an object on the UI layer: that is a canvas's to draw.
#pragma once

#include "engine/scene/Component.h"

class DrawList;

class Camera : public Component {
public:
    // The one that draws: the preferred camera while it is live, or else the live one that was enabled last.
    static Ref<Camera> Main();
    static void Prefer(Ref<Camera> camera);

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Width over height.
    float Aspect() const;
    Affine WorldToPixels() const;
    void Draw(DrawList& list) const;

    // Half the view's height, in world units.
    float orthographicSize = 5;
    Color background = Colors::Black;
};
