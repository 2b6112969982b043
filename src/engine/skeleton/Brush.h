// Where a figure's drawing goes: to the screen, or into a picture file. Positions are in the rig's units.
#pragma once

#include <span>

#include "engine/skeleton/rig/Contour.h"

class Sprite;

class Brush {
public:
    struct Ink {
        Color color;
        bool additive = false;
        // How far beyond the outline the colour reaches, and the half-width of its soft edge.
        float grow = 0;
        float blur = 0;
    };

    virtual ~Brush() = default;

    // Whether the drawing is large enough to need the fine outlines.
    virtual bool WantsDetail() const = 0;
    virtual void Fill(std::span<const Contour::Corner> corners, std::span<const uint16_t> triangles,
                      const Affine& placement, const Ink& ink) = 0;
    virtual void Stamp(const Sprite& sprite, const Affine& placement, const Ink& ink) = 0;
};
