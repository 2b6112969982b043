/*
 * On waking, looks up through the parents for the fighter that owns this collider.
 */
#include "battle/fighter/HitboxArea.h"

#include "battle/fighter/BaseCharacter.h"

REGISTER_COMPONENT(HitboxArea);

void HitboxArea::Awake() { parent = Obj().GetComponentInParents<BaseCharacter>(); }
