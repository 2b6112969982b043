// A picture, or without one a plain colour, in a widget's rectangle.
#pragma once

#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    // Stretch keeps the borders of a picture that has them. Fit shows the whole picture and Cover fills the
    // whole rectangle, both in the picture's proportions and held at the rectangle's pivot.
    enum class Mode { Stretch, Fit, Cover, Tiled };
    // Radial runs clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // Gives the rectangle the picture's nominal size, times `scale`.
    void SetNativeSize(float scale = 1);

    Sprite sprite;
    Mode mode = Mode::Stretch;
    // The share that is drawn, 0 to 1. A picture with borders keeps both of its ends.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool flipX = false;

private:
    Bounds Filled(Bounds box) const;
    void DrawSliced(DrawList& list, const Affine& toWorld, const Bounds& area) const;
    void DrawRadial(DrawList& list, const Affine& toWorld, const Bounds& area, const Bounds& uv) const;
};
