/*
 * Watches the chain of parents each frame, and once one of them is doomed, detaches its object and
 * runs fade, shrink and delayed destruction over the same `seconds`. This happens once, guarded by
 * mFading.
 */
#include "engine/particles/Afterglow.h"

#include "engine/assets/Fields.h"
#include "engine/particles/Effect.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(Afterglow);

void Afterglow::Fields(FieldList& fields) {
    fields.Add("seconds", seconds);
    fields.Add("shrink", shrink);
}

void Afterglow::LateUpdate() {
    if (mFading || !IsLosingItsParent()) return;
    mFading = true;
    Obj().SetParent({});
    for (const Ref<Drawable>& drawable : Obj().GetComponentsInChildren<Drawable>()) {
        // Only effects can be stopped; other drawables just fade.
        if (const Ref<Effect> effect = drawable.As<Effect>()) effect->Stop();
        Tween::Fade(*drawable, 0, seconds).SetEase(Ease::InQuad);
    }
    Tween::Scale(Obj(), Obj().LocalScale() * shrink, seconds);
    Obj().Destroy(seconds);
}

bool Afterglow::IsLosingItsParent() const {
    // Looks past the direct parent, since a doomed grandparent would take this object too.
    for (Ref<Object> above = Obj().Parent(); above; above = above->Parent())
        if (above->IsDoomed()) return true;
    return false;
}
