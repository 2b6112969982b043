/*
 * Sizes the soft edge of a shape by the pixels that a rig unit covers on screen. The constructor
 * reads that density from the list's view once, so a brush serves one view and one placement of
 * the figure.
 */
#include "engine/skeleton/DrawListBrush.h"

namespace {

float MeanScale(const Affine& map) { return std::sqrt(std::abs(Cross(map.x, map.y))); }

}  // namespace

DrawListBrush::DrawListBrush(DrawList& list, const Affine& toWorld, const Paint& paint)
    : mList(list), mToWorld(toWorld), mPaint(paint), mPixelsPerUnit(MeanScale(list.state.view * toWorld)) {}

bool DrawListBrush::WantsDetail() const {
    constexpr float VisibleErrorPixels = 0.5f;
    return Contour::CoarseTolerance * mPixelsPerUnit > VisibleErrorPixels;
}

void DrawListBrush::Fill(std::span<const Contour::Corner> corners, std::span<const uint16_t> triangles,
                         const Affine& placement, const Ink& ink) {
    constexpr float SmallestVisibleScale = 1e-3f;
    const float pixelsPerUnit = mPixelsPerUnit * MeanScale(placement);
    // A bone scaled to zero ends here; below, its density would be a divisor.
    if (pixelsPerUnit < SmallestVisibleScale) return;

    // Half a pixel to either side of the grown outline: at 4 pixels a unit that is 0.125 units
    // each way, unless the ink's blur is wider.
    const float feather = std::max(0.5f / pixelsPerUnit, ink.blur);
    mCorners.resize(corners.size());
    std::ranges::transform(corners, mCorners.begin(), [&](const Contour::Corner& corner) {
        return DrawList::SoftCorner{corner.position + corner.normal * (ink.grow - feather),
                                    corner.position + corner.normal * (ink.grow + feather)};
    });
    mList.SoftPolygon(mToWorld * placement, mCorners, triangles, Painted(ink));
}

void DrawListBrush::Stamp(const Sprite& sprite, const Affine& placement, const Ink& ink) {
    mList.Quad(sprite, mToWorld * placement, sprite.LocalBounds(), Painted(ink));
}
