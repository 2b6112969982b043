/*
 * Keeps a short queue of figure copies, each with the placement it had, and draws them as fading
 * silhouettes. A copy no longer follows the skeleton, so it stays where it was left.
 */
#include "engine/skeleton/SkeletonGhost.h"

#include "engine/assets/Fields.h"
#include "engine/skeleton/DrawListBrush.h"

REGISTER_COMPONENT(SkeletonGhost);

namespace {
constexpr float FaintestStrength = 0.05f;
// Silhouettes overlap, and would burn to white at full strength.
constexpr float Opacity = 0.28f;
}  // namespace

void SkeletonGhost::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("ghostingEnabled", ghostingEnabled);
    fields.Add("spawnInterval", spawnInterval);
    fields.Add("maximumGhosts", maximumGhosts);
    fields.Add("fadeSpeed", fadeSpeed);
}

void SkeletonGhost::LateUpdate() {
    if (!mSkeleton || !mSkeleton->GetFigure() || Time::Delta() <= 0) return;
    sortingOrder = mSkeleton->sortingOrder - 1;
    // Independent of the frame rate. At a fade speed of 10 a silhouette falls below 0.05 after
    // about 0.3 seconds.
    for (Ghost& ghost : mGhosts) ghost.strength *= std::exp(-fadeSpeed * Time::Delta());

    // Lateness is not carried over, so a long frame leaves one silhouette, not several.
    mUntilNext = std::max(mUntilNext, 0.0f) - Time::Delta();
    if (ghostingEnabled && mUntilNext <= 0) {
        mGhosts.push_back({*mSkeleton->GetFigure(), mSkeleton->RigToWorld()});
        mUntilNext = spawnInterval;
    }
    // All fade at the same rate, so the oldest, in front, is the faintest.
    while (!mGhosts.empty() && (GhostCount() > maximumGhosts || mGhosts.front().strength < FaintestStrength))
        mGhosts.pop_front();
}

void SkeletonGhost::Draw(DrawList& list) const {
    for (const Ghost& ghost : mGhosts) {
        DrawListBrush brush(list, ghost.toWorld, {color.WithAlpha(color.a * ghost.strength * Opacity), additive, grey});
        ghost.figure.DrawSilhouette(brush);
    }
}
