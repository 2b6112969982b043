/*
 * Builds outlines with a normal at each corner and the triangles that fill them. Polygon tidies
 * its loop, turns it counter-clockwise and clips ears from it, while Ribbon lays two sides along a
 * path and fills between them as a strip, which works even where the path crosses itself. Both
 * pass their loops to CornersOf, which relies on that direction and on neighbours being distinct.
 */
#include "engine/skeleton/rig/Contour.h"

#include <limits>
#include <numeric>

namespace {

constexpr float SamePoint = 1e-3f;
// The rim of a sharp tip reaches no further than this many rim widths.
constexpr float LongestMitre = 2.2f;
// A pointed end keeps a sliver of width, so that its two corners stay apart.
constexpr float NarrowestShare = 0.02f;

// On a counter-clockwise loop, the right of the way along is the outside.
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

void DropRepeats(std::vector<Vec2>& points) {
    const auto repeats = std::ranges::unique(points, [](Vec2 a, Vec2 b) { return Distance(a, b) < SamePoint; });
    points.erase(repeats.begin(), repeats.end());
}

// The loop runs counter-clockwise.
std::vector<Contour::Corner> CornersOf(const std::vector<Vec2>& loop) {
    std::vector<Contour::Corner> corners;
    corners.reserve(loop.size());
    for (size_t i = 0, count = loop.size(); i < count; ++i) {
        const Vec2 before = RightOf(Normalized(loop[i] - loop[(i + count - 1) % count]));
        const Vec2 after = RightOf(Normalized(loop[(i + 1) % count] - loop[i]));
        const Vec2 out = Normalized(before + after);
        // To move both sides out by 1, a corner must move by more: where a square turns, the dot
        // product is 0.71 and the normal 1.41 long. The floor of 1 / 2.2 caps the length at 2.2.
        corners.push_back({loop[i], out / std::max(Dot(out, before), 1 / LongestMitre)});
    }
    return corners;
}

bool IsEar(const std::vector<Vec2>& loop, const std::vector<uint16_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    // A flat corner passes, so points along a straight side get used up too. The strict tests rule
    // out b itself, and the last two rule out a and c.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](uint16_t index) {
               const Vec2 p = loop[index];
               return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 && p != a &&
                      p != c;
           });
}

// Clips the smallest ear first: small triangles stay inside a shape when it bends.
std::vector<uint16_t> Triangulate(const std::vector<Vec2>& loop) {
    std::vector<uint16_t> left(loop.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Each round cuts off one corner, so n corners give n - 2 triangles. With no ear found, best
    // stays 0 and the loop still ends.
    for (size_t count = left.size(); count >= 3; --count) {
        const auto at = [&](size_t i) { return left[i % count]; };
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count; ++i) {
            const Vec2 a = loop[at(i)], c = loop[at(i + 2)];
            const float span = Dot(c - a, c - a);
            if (span >= shortest || !IsEar(loop, left, a, loop[at(i + 1)], c)) continue;
            best = i;
            shortest = span;
        }
        triangles.insert(triangles.end(), {at(best), at(best + 1), at(best + 2)});
        left.erase(left.begin() + long((best + 1) % count));
    }
    return triangles;
}

float WidthShare(Contour::Taper taper, float along) {
    // A leaf is widest at about a third of its length, and has a stalk.
    constexpr float LeafSkew = 0.7f, LeafStalk = 0.04f;
    // A horn keeps 0.875 of its width a quarter of the way along, and reaches 0 at its tip.
    switch (taper) {
        case Contour::Taper::Horn: return 1 - along * std::sqrt(along);
        case Contour::Taper::Leaf: return std::sin(Pi * std::pow(Lerp(LeafStalk, 1.0f, along), LeafSkew));
        case Contour::Taper::Cord: break;
    }
    return 1;
}

}  // namespace

Contour Contour::Polygon(std::vector<Vec2> loop) {
    DropRepeats(loop);
    // The loop closes by itself, so a last point on top of the first would add a side with no
    // direction.
    if (loop.size() > 1 && Distance(loop.front(), loop.back()) < SamePoint) loop.pop_back();
    if (loop.size() < 3) return {};
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise loop.
    for (size_t i = 0; i < loop.size(); ++i) area += Cross(loop[i], loop[(i + 1) % loop.size()]);
    if (area < 0) std::ranges::reverse(loop);
    return {CornersOf(loop), Triangulate(loop)};
}

Contour Contour::Ribbon(std::vector<Vec2> path, float width, Taper taper) {
    DropRepeats(path);
    const size_t count = path.size();
    if (count < 2) return {};
    std::vector<float> reached(count);
    for (size_t i = 1; i < count; ++i) reached[i] = reached[i - 1] + Distance(path[i - 1], path[i]);
    // A ribbon that is wider than it is long would fold over.
    if (taper != Taper::Cord) width = std::min(width, reached.back() * 0.6f);

    const bool isClosed = count > 2 && Distance(path.front(), path.back()) < SamePoint;
    const auto headingAt = [&](size_t i) {
        // The first and last points share a place here, so both take the heading across the seam,
        // and the two ends of the band line up.
        const bool isSeam = isClosed && (i == 0 || i == count - 1);
        return Normalized(isSeam ? path[1] - path[count - 2]
                                 : path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0]);
    };

    // Out along the right side and back along the left.
    std::vector<Vec2> loop(2 * count);
    std::vector<uint16_t> triangles;
    for (size_t i = 0; i < count; ++i) {
        const float share = std::max(WidthShare(taper, reached[i] / reached.back()), NarrowestShare);
        // With three points the right side is 0, 1, 2 and the left side, in path order, 5, 4, 3.
        // At i = 1 the triangles are 0, 1, 4 and 0, 4, 5.
        const auto right = uint16_t(i), left = uint16_t(2 * count - 1 - i);
        loop[right] = path[i] + RightOf(headingAt(i)) * (width * share / 2);
        loop[left] = 2.0f * path[i] - loop[right];
        if (i > 0)
            triangles.insert(triangles.end(),
                             {uint16_t(right - 1), right, left, uint16_t(right - 1), left, uint16_t(left + 1)});
    }
    std::vector<Corner> corners = CornersOf(loop);
    if (isClosed) {
        // CornersOf takes the cut at the seam for two real ends and slants the normals there.
        // Pointing them straight sideways lets a rim run on across it.
        corners.front().normal = corners[count - 1].normal = RightOf(headingAt(0));
        corners.back().normal = corners[count].normal = -RightOf(headingAt(0));
    }
    return {std::move(corners), std::move(triangles)};
}
