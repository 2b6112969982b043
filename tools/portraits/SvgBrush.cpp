/*
 * Collects one polygon for each filled shape and wraps them in an SVG root on request. Later
 * shapes cover earlier ones, as SVG paints in document order. `Picture` changes nothing, so one
 * drawing can be framed several times.
 */
#include "portraits/SvgBrush.h"

#include <fmt/core.h>

#include <stdexcept>

// The triangles are not needed, since a polygon is filled from its outline. Y is negated because
// it points down in SVG.
void SvgBrush::Fill(std::span<const Contour::Corner> corners, std::span<const uint16_t>, const Affine& placement,
                    const Ink& ink) {
    std::string points;
    for (const Contour::Corner& corner : corners) {
        const Vec2 point = placement.Point(corner.position + corner.normal * ink.grow);
        points += fmt::format("{:.2f},{:.2f} ", point.x, -point.y);
    }
    // Without the clamp a channel of 1.2 would become 306, which takes three hex digits and spoils
    // the colour.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string blur = ink.blur > 0 ? fmt::format(R"svg( filter="blur({:.2f})")svg", ink.blur / 2) : "";
    mElements += fmt::format("<polygon points=\"{}\" fill=\"#{:02x}{:02x}{:02x}\" opacity=\"{:.2f}\"{}/>\n", points,
                             byte(ink.color.r), byte(ink.color.g), byte(ink.color.b), ink.color.a, blur);
}

void SvgBrush::Stamp(const Sprite&, const Affine&, const Ink&) {
    throw std::runtime_error("a portrait cannot show a sprite");
}

// The flip makes the area's top its smallest y: corners (2, 3) and (12, 13) give the view box
// "2.00 -13.00 10.00 10.00".
std::string SvgBrush::Picture(const Bounds& area, int pixels) const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1:.2f} {2:.2f} {3:.2f} {3:.2f}">)"
        "\n{4}</svg>\n",
        pixels, area.min.x, -area.max.y, area.Size().x, mElements);
}
