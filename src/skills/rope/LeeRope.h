// The rope of a rope catch. It stretches forward, stands still once the hook has caught, and shrinks back during the
// pull. Drawn one unit long about its middle, it keeps its near end in place.
#pragma once

#include "battle/skill/BaseSkill.h"
#include "engine/base/RunLocal.h"

class LeeRope : public BaseSkill {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { *I = *this; }
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void Update() override;

    // The rope that woke last.
    static inline RunLocal<Ref<LeeRope>> I;

    // Of its x scale, a second.
    float moveSpeedForward = 0;
    float moveSpeedReturn = 0;
};
