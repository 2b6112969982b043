// The motion of one loose part, such as a sash or a lock of hair: it lags behind its bone, streams away from where
// the figure moves, and flutters.
#pragma once

#include <optional>
#include <vector>

#include "engine/skeleton/rig/Attachment.h"

class Swing {
public:
    // `drift` is how far the whole figure has moved in these seconds.
    void Advance(const LoosePart& part, const Affine& bone, float seconds, Vec2 drift);
    // Curves an outline, which is in the bone's space, about the part's root.
    void Bend(const LoosePart& part, std::vector<Contour::Corner>& corners) const;

private:
    std::optional<Vec2> mLastRoot;
    // Where the tip points, in the rig's space, and how fast that changes.
    Vec2 mDirection, mVelocity;
    // In radians.
    float mBend = 0;
    float mPhase = 0;
    float mWind = 0;
};
