// Points on Bezier curves. Past a `t` of 1 a curve goes on.
#pragma once

#include "engine/base/Math.h"

namespace BezierMove {

inline Vec2 CalculateQuadraticBezier03Point(float t, Vec2 pos0, Vec2 pos1, Vec2 pos2) {
    return Lerp(Lerp(pos0, pos1, t), Lerp(pos1, pos2, t), t);
}

// The cubic curve.
inline Vec2 CalculateQuadraticBezier04Point(float t, Vec2 pos0, Vec2 pos1, Vec2 pos2, Vec2 pos3) {
    return Lerp(CalculateQuadraticBezier03Point(t, pos0, pos1, pos2),
                CalculateQuadraticBezier03Point(t, pos1, pos2, pos3), t);
}

}  // namespace BezierMove
