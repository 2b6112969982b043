// The fighter's after-image switch, as its states see it. It shows nothing: the after-images that are drawn are
// those of the skeleton's own `SkeletonGhost`, which the ultimates switch.
#pragma once

#include "engine/scene/Component.h"

class GhostEffectSkeleton : public Component {
public:
    void RunGhostFx(Color /*color*/) {}
    void StopGhostFx() {}
    void SetSprSortingOrder(int /*order*/) {}

    Ref<Object> SkeletonObject;
};
