/*
 * Works out every curve from the ease-in of its family: the ease-out is that curve turned half
 * round, and the in-out joins both at half size.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace {

// Four parabolic arcs, each a quarter as high as the next.
float BounceIn(float t) {
    // Time runs backwards over arcs 1, 1, 0.5 and 0.25 wide, which add up to 2.75.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    return x < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

// `family` is the ease-in of the family.
float EaseIn(Ease family, float t) {
    constexpr float Overshoot = 1.70158f;
    constexpr float ElasticPeriod = 0.3f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InElastic: return EaseIn(Ease::InExpo, t) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
        default: return BounceIn(t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are returned directly because not every formula meets them: InExpo gives 2^-10 at
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // After Linear, the enumeration lists each family as in, out, in-out.
    const int variant = (int(ease) - 1) % 3;
    // OutQuad is 5, so its variant is 4 % 3 = 1 and its family 4, InQuad.
    const Ease family = Ease(int(ease) - variant);
    if (variant == 0) return EaseIn(family, t);
    if (variant == 1) return 1 - EaseIn(family, 1 - t);
    // For InOutQuad, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
