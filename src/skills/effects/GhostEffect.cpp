/*
 * While switched on, Update drops a copy of the sprite every few frames and tints the surviving
 * copies by age. Each copy runs its own routine that destroys it, so the list here does not decide
 * how long they live. After StopGhostFx the remaining copies keep their last tint until they go.
 */
#include "skills/effects/GhostEffect.h"

#include "engine/assets/Fields.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENT(GhostEffect);

void GhostEffect::Fields(FieldList& fields) {
    fields.Add("ghostPrefabs", ghostPrefabs);
    fields.Add("spriteRenderer", spriteRenderer);
}

void GhostEffect::RunGhostFx(Color color) {
    mIsActive = true;
    mColor = color;
}

void GhostEffect::SetSprSortingOrder(int order) { spriteRenderer->sortingOrder = order; }

void GhostEffect::Update() {
    if (!mIsActive || Time::Scale() == 0) return;
    // The count is tested before it drops: 2, 1, then 0 spawns, so a copy comes on every third
    // frame that gets this far.
    if (mFramesToNext-- <= 0) {
        SpawnTrailPart();
        mFramesToNext = FramesBetween;
    }
    // Copies destroy themselves, so their empty references must go before the loop below uses
    // them.
    std::erase_if(mGhosts, [](const Ref<SpriteRenderer>& ghost) { return !ghost; });
    // With four copies the alphas are 0, 1/4, 1/2 and 3/4 of the colour's own.
    for (size_t i = 0; i < mGhosts.size(); ++i)
        mGhosts[i]->color = mColor.WithAlpha(mColor.a * float(i) / float(mGhosts.size()));
}

void GhostEffect::SpawnTrailPart() {
    const Object& source = spriteRenderer->Obj();
    const Ref<Object> object = ghostPrefabs.Instantiate(Obj().Scene());
    object->SetPosition(source.Position());
    object->SetLocalScale(source.LocalScale());
    object->SetRight(source.Right());

    const Ref<SpriteRenderer> ghost = object->GetComponent<SpriteRenderer>();
    ghost->sprite = spriteRenderer->sprite;
    ghost->sortingOrder = spriteRenderer->sortingOrder;
    ghost->flipX = Obj().LocalScale().x < 0;
    mGhosts.push_back(ghost);
    // On the copy, so that it goes even if this object goes first.
    ghost->StartRoutine(FadeTrailPart(ghost));
}

Routine GhostEffect::FadeTrailPart(Ref<SpriteRenderer> ghost) {
    for (int frame = 0; frame < LifeFrames; ++frame) co_await NextFrame();
    ghost->Obj().Destroy();
}
