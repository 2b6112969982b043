// Shows a sprite in the world, at its own size around its pivot. A picture that repeats can tile and scroll.
#pragma once

#include "engine/draw/Drawable.h"

class SpriteRenderer : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;
    float Darkening() const override;

    Bounds WorldBounds() const;

    Sprite sprite;
    bool flipX = false;
    // In whole pictures.
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};
    // Paints nothing, but darkens what lies beneath by its colour's alpha, as a black sheet over the whole view
    // would. Software GL pays for every pixel of a sheet, and nothing for the darkening.
    bool shade = false;
};
