// Leaves fading silhouettes of the skeleton on its object, where that skeleton has just been. They lie one sorting
// order behind it, in this component's `color`.
#pragma once

#include <deque>

#include "engine/skeleton/SkeletonAnimation.h"

class SkeletonGhost : public Drawable {
public:
    SkeletonGhost() { additive = true; }

    void Fields(FieldList& fields) override;
    void Awake() override { mSkeleton = GetComponent<SkeletonAnimation>(); }
    void OnDisable() override { mGhosts.clear(); }
    void LateUpdate() override;
    void Draw(DrawList& list) const override;

    int GhostCount() const { return int(mGhosts.size()); }

    // Switching it off lets the last silhouettes fade.
    bool ghostingEnabled = false;
    // In seconds.
    float spawnInterval = 1.0f / 30;
    int maximumGhosts = 10;
    // A silhouette's strength decays at this rate, a second.
    float fadeSpeed = 10;

private:
    struct Ghost {
        Figure figure;
        Affine toWorld;
        float strength = 1;
    };

    Ref<SkeletonAnimation> mSkeleton;
    std::deque<Ghost> mGhosts;
    float mUntilNext = 0;
};
