// Makes its owner untouchable for a while, or until it is removed.
#pragma once

#include "skills/common/CombatSkill.h"

class AutoDisableBodyCollider : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void Start() override;

    float timeToEnableBodyCollider = 0;
};
