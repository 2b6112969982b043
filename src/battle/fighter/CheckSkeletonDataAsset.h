// Gives a skeleton that a template has placed the rig that the game's shared values name, if they name one.
#pragma once

#include "engine/scene/Component.h"

class SkeletonAnimation;

class CheckSkeletonDataAsset : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    // Left out, it is the one on this object.
    Ref<SkeletonAnimation> skeletonAnim;
};
