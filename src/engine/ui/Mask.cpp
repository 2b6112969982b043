/*
 * Gives its object a rectangle that fills the parent if it has none.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(Mask);

void Mask::Awake() { RectTransform::Of(Obj()); }
