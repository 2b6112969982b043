/*
 * Disables the owner's body through the hold for a set time. The timer and the base's OnDestroy
 * both release, and whichever comes second finds nothing left to give back.
 */
#include "skills/common/AutoDisableBodyCollider.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(AutoDisableBodyCollider);

void AutoDisableBodyCollider::Fields(FieldList& fields) {
    fields.Add("timeToEnableBodyCollider", timeToEnableBodyCollider);
}

void AutoDisableBodyCollider::Start() {
    hold.DisableBody(*owner);
    After(timeToEnableBodyCollider, [this] { hold.Release(); });
}
