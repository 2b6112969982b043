// The fighter's after-image switch, as its states see it. It shows nothing: the after-images that are drawn are
// those of the skeleton's own `SkeletonGhost`, which the ultimates switch.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SpriteRenderer;

class GhostEffectSkeleton : public Component {
public:
    void RunGhostFx(Color /*color*/) {}
    void StopGhostFx() {}
    void SetSprSortingOrder(int /*order*/) {}

    // Fades one after-image out, counting in frames, and destroys it.
    Routine FadeTrailPart(Ref<Object> body, std::vector<Ref<SpriteRenderer>> renderers);

    Ref<Object> SkeletonObject;

private:
    static constexpr int DestroyFrame = 20;

    Color mGhostColor;
};
