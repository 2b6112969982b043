// Draws a figure into the frame. Every edge fades out over one pixel, so it is smooth at any size, and all shapes
// share one draw call.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/skeleton/Brush.h"

class DrawListBrush final : public Brush {
public:
    DrawListBrush(DrawList& list, const Affine& toWorld, const Paint& paint);

    bool WantsDetail() const override;
    void Fill(std::span<const Contour::Corner> corners, std::span<const uint16_t> triangles, const Affine& placement,
              const Ink& ink) override;
    void Stamp(const Sprite& sprite, const Affine& placement, const Ink& ink) override;

private:
    Paint Painted(const Ink& ink) const {
        return {mPaint.color * ink.color, mPaint.additive || ink.additive, mPaint.grey};
    }

    DrawList& mList;
    Affine mToWorld;
    Paint mPaint;
    float mPixelsPerUnit;
    std::vector<DrawList::SoftCorner> mCorners;
};
