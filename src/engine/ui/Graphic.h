// The base of what is drawn into a widget's rectangle.
#pragma once

#include "engine/draw/Drawable.h"
#include "engine/ui/RectTransform.h"

class Graphic : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { Rect(); }

    RectTransform& Rect() const;

    // Stops touches from reaching what lies under it, even while it is clear.
    bool raycastTarget = false;

private:
    mutable Ref<RectTransform> mRect;
};
