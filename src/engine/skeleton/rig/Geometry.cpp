/*
 * Turns a shape written as numbers, or as the text of a path, into a coarse and a fine outline.
 * Trace picks a builder by kind, and the builders work in the shape's own units; points are placed
 * only on their way into a Contour. Step counts follow from the tolerance, so larger curves get
 * more corners. Tracing also sets the root, from which a swaying part hangs.
 */
#include "engine/skeleton/rig/Geometry.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/Json.h"

namespace {

using Points = std::vector<Vec2>;
using Numbers = std::vector<float>;

// Trace must name each new kind added here, since it reads whatever it does not name as an
// ellipse.
constexpr std::string_view Kinds[] = {"circle", "ellipse", "ring", "line", "star", "cord", "horn", "leaf", "path"};
constexpr int MostCurveSteps = 16;
constexpr int FewestRibbonSteps = 7;
// Longer sides of a path are cut up, so that they can bend when the shape sways.
constexpr float LongestSide = 3;
constexpr int FewestCircleSteps = 8, MostCircleSteps = 64;

// Turns written shapes into points that stray no more than the tolerance from them.
class Tracer {
public:
    // Points are worked out before the placement enlarges them, so the tolerance shrinks to match:
    // at scale 2, 0.05 becomes 0.025. The scale is taken from the x axis alone.
    Tracer(float tolerance, const Affine& placement)
        : mTolerance(tolerance / Length(placement.x)), mPlacement(placement) {}

    Contour Trace(std::string_view kind, const Json& json) {
        if (kind == "path") return Closed(Path(json.AsString()));
        Numbers n;
        for (const Json& item : json.Items()) n.push_back(item.AsFloat());
        if (kind == "cord") return Ribbon(n, Contour::Taper::Cord);
        if (kind == "horn") return Ribbon(n, Contour::Taper::Horn);
        if (kind == "leaf") return Ribbon(n, Contour::Taper::Leaf);
        if (kind == "line") return Closed(Line(Padded(n, 6, 6)));
        if (kind == "star") return Closed(Star(Padded(n, 5, 6)));
        if (kind == "ring") return Ring(Padded(n, 5, 6));
        n = kind == "circle" ? Padded(n, 3, 3) : Padded(n, 4, 5);
        // A circle becomes an ellipse with equal radii and no turn: x, y, r, r, 0.
        if (kind == "circle") n.insert(n.end(), {n[2], 0});
        return Closed(Arc(Affine::From({n[0], n[1]}, n[4], {n[2], n[3]}), 0, 360));
    }

    Vec2 root;

private:
    Numbers Padded(Numbers numbers, size_t fewest, size_t most) {
        if (numbers.size() < fewest || numbers.size() > most)
            throw JsonError(fmt::format("expected {} numbers", fewest));
        // A last number that is left out, such as a star's degrees, becomes 0.
        numbers.resize(most);
        root = mPlacement.Point({numbers[0], numbers[1]});
        return numbers;
    }

    Points Placed(Points points) const {
        for (Vec2& point : points) point = mPlacement.Point(point);
        return points;
    }
    Contour Closed(Points loop) const { return Contour::Polygon(Placed(std::move(loop))); }
    // Placing the path scales its points but not the width, which is scaled here.
    Contour Band(Points path, float width, Contour::Taper taper) const {
        return Contour::Ribbon(Placed(std::move(path)), width * Length(mPlacement.x), taper);
    }

    // Part of the unit circle, mapped. Angles are degrees.
    Points Arc(const Affine& map, float from, float sweep) const {
        const float radius = std::max(Length(map.x), Length(map.y));
        // With n steps a chord strays from the circle by about r * pi * pi / (2 * n * n), solved
        // here for n. Radius 1 at tolerance 0.05 gives 9.9, so 10 steps.
        const int perTurn =
            std::clamp(int(Pi * std::sqrt(radius / (2 * mTolerance))) + 1, FewestCircleSteps, MostCircleSteps);
        const int steps = int(std::ceil(float(perTurn) * sweep / 360));
        Points points;
        // Both ends are included, so a full turn repeats its first point. Polygon drops the
        // repeat, and Ribbon takes it as the sign of a closed band.
        for (int i = 0; i <= steps; ++i) points.push_back(map.Point(Direction(from + sweep * float(i) / float(steps))));
        return points;
    }

    // Appends the Bezier curve that starts at the last of `points`.
    void Curve(Points& points, Points controls, int fewestSteps) const {
        controls.insert(controls.begin(), points.back());
        // The largest second difference of the controls bounds how far the steps stray. For (0,
        // 0), (1, 1), (2, 0) it is 2, and at tolerance 0.05 the square root of 10 leads to 4
        // steps. A straight line needs 1, so there fewestSteps decides.
        float bulge = 0;
        for (size_t i = 2; i < controls.size(); ++i)
            bulge = std::max(bulge, Length(controls[i] - 2.0f * controls[i - 1] + controls[i - 2]));
        const auto degree = float(controls.size() - 1);
        const int needed = int(std::sqrt(degree * (degree - 1) * bulge / (8 * mTolerance))) + 1;
        const int steps = std::clamp(needed, fewestSteps, MostCurveSteps);
        for (int step = 1; step <= steps; ++step) {
            // This is De Casteljau's method: each pass blends neighbours and leaves one point
            // fewer, until mixed[0] lies on the curve.
            Points mixed = controls;
            for (size_t count = mixed.size() - 1; count > 0; --count)
                for (size_t i = 0; i < count; ++i) mixed[i] = Lerp(mixed[i], mixed[i + 1], float(step) / float(steps));
            points.push_back(mixed[0]);
        }
    }

    // Two round ends, each as x, y and radius.
    Points Line(const Numbers& n) const {
        const float heading = AngleOf({n[3] - n[0], n[4] - n[1]});
        // The first end covers 90 to 270 degrees from the heading and the second -90 to 90, so the
        // joins between them form the two long sides.
        Points points = Arc(Affine::From({n[0], n[1]}, heading, Vec2(n[2])), 90, 180);
        for (const Vec2 point : Arc(Affine::From({n[3], n[4]}, heading, Vec2(n[5])), -90, 180)) points.push_back(point);
        return points;
    }

    // x, y, outer radius, inner radius, rays, degrees.
    static Points Star(const Numbers& n) {
        Points points;
        // Outer and inner points take turns: five rays make ten points, 36 degrees apart.
        for (int i = 0; i < 2 * int(n[4]); ++i)
            points.push_back(Vec2{n[0], n[1]} + Direction(90 + n[5] + 180 * float(i) / n[4]) * n[2 + i % 2]);
        return points;
    }

    // x, y, the two radii, width, degrees.
    Contour Ring(const Numbers& n) const {
        // The ellipse is the middle of the band, with half the width on each side.
        return Band(Arc(Affine::From({n[0], n[1]}, n[5], {n[2], n[3]}), 0, 360), n[4], Contour::Taper::Cord);
    }

    // The two to four points of a Bezier curve, then the width.
    Contour Ribbon(const Numbers& n, Contour::Taper taper) {
        if (n.size() % 2 == 0 || n.size() < 5 || n.size() > 9)
            throw JsonError("expected two to four points and a width");
        Points path{{n[0], n[1]}}, controls;
        root = mPlacement.Point(path[0]);
        for (size_t i = 2; i + 1 < n.size(); i += 2) controls.push_back({n[i], n[i + 1]});
        // A taper changes width even along a straight path, so it needs steps that the curve would
        // not ask for. The test picks out the fine pass, and also a coarse one scaled up more than
        // twice.
        const int tapered = mTolerance < Contour::CoarseTolerance / 2 ? MostCurveSteps : FewestRibbonSteps;
        Curve(path, controls, taper == Contour::Taper::Cord ? 1 : tapered);
        return Band(path, n.back(), taper);
    }

    // An SVG path of absolute M, L, Q and C commands, which closes by itself.
    Points Path(std::string_view text) {
        const auto skipSpace = [&text] { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); };
        const auto number = [&] {
            float value = 0;
            const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
            if (error != std::errc{}) throw JsonError(fmt::format("expected a number at \"{}\"", text));
            text = {end, text.end()};
            skipSpace();
            return value;
        };
        Points points;
        while (!text.empty()) {
            // The position in "MLQC" is both the curve's degree and the number of points it takes,
            // except that M, at 0, takes one. The check below allows M at the start and nowhere
            // else.
            const size_t degree = std::string_view("MLQC").find(text[0]);
            if (degree == text.npos || points.empty() != (degree == 0))
                throw JsonError("a path is one M, then any of L, Q and C");
            text.remove_prefix(1);
            skipSpace();
            // The braces of Vec2 make x be read before y. A straight side 7 units long is then cut
            // into int(7 / 3) + 1 = 3 steps.
            Points controls;
            while (controls.size() < std::max<size_t>(degree, 1)) controls.push_back(Vec2{number(), number()});
            if (degree == 0)
                points = controls;
            else
                Curve(points, controls,
                      std::min(int(Distance(points.back(), controls.back()) / LongestSide) + 1, FewestRibbonSteps));
        }
        if (!points.empty()) root = mPlacement.Point(points[0]);
        return points;
    }

    float mTolerance;
    Affine mPlacement;
};

}  // namespace

bool Geometry::IsKind(std::string_view key) { return std::ranges::count(Kinds, key) > 0; }

Geometry Geometry::Read(std::string_view kind, const Json& json, const Affine& placement) {
    Tracer coarse(Contour::CoarseTolerance, placement), fine(Contour::FineTolerance, placement);
    // Braces evaluate from left to right, so fine.root is read after the trace that sets it.
    Geometry geometry{coarse.Trace(kind, json), fine.Trace(kind, json), fine.root};
    if (geometry.coarse.corners.empty()) throw JsonError("the shape has no area");
    return geometry;
}
