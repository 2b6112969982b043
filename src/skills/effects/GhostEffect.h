// Leaves short-lived copies of a sprite behind it, the oldest the faintest. It counts in frames.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

class GhostEffect : public Component {
public:
    void Fields(FieldList& fields) override;
    void Update() override;

    void RunGhostFx(Color color);
    void StopGhostFx() { mIsActive = false; }
    void SetSprSortingOrder(int order);

    Template ghostPrefabs;
    Ref<SpriteRenderer> spriteRenderer;

private:
    static constexpr int FramesBetween = 2;
    static constexpr int LifeFrames = 10;

    void SpawnTrailPart();
    static Routine FadeTrailPart(Ref<SpriteRenderer> ghost);

    Color mColor;
    bool mIsActive = false;
    // Oldest first.
    std::vector<Ref<SpriteRenderer>> mGhosts;
    int mFramesToNext = FramesBetween;
};
