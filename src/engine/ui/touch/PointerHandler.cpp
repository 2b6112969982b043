/*
 * Asks for the object's RectTransform on waking, as touches are tested against it.
 */
#include "engine/ui/touch/PointerHandler.h"

#include "engine/ui/RectTransform.h"

void PointerHandler::Awake() { RectTransform::Of(Obj()); }
