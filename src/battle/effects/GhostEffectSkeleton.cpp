/*
 * Fades an after-image by lowering its alpha once per frame, then destroys its object.
 */
#include "battle/effects/GhostEffectSkeleton.h"

#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENT(GhostEffectSkeleton);

Routine GhostEffectSkeleton::FadeTrailPart(Ref<Object> body, std::vector<Ref<SpriteRenderer>> renderers) {
    // Alpha runs from 19/20 = 0.95 down to 0.
    for (int framesLeft = DestroyFrame - 1; framesLeft >= 0; --framesLeft) {
        for (const Ref<SpriteRenderer>& renderer : renderers)
            renderer->color = mGhostColor.WithAlpha(float(framesLeft) / DestroyFrame);
        co_await NextFrame();
    }
    body->Destroy();
}
