// Draws a figure as the elements of an SVG picture.
#pragma once

#include <string>

#include "engine/skeleton/Brush.h"

class SvgBrush final : public Brush {
public:
    bool WantsDetail() const override { return true; }
    void Fill(std::span<const Contour::Corner> corners, std::span<const uint16_t> triangles, const Affine& placement,
              const Ink& ink) override;
    // Throws: a portrait is made of shapes alone.
    void Stamp(const Sprite& sprite, const Affine& placement, const Ink& ink) override;

    // The whole file, showing the square `area` of the rig's space at a nominal size of `pixels`.
    std::string Picture(const Bounds& area, int pixels) const;

private:
    std::string mElements;
};
