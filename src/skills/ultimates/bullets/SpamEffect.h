// A piece of debris that an ultimate's hit knocks off the opponent. It swells as it is thrown, lies a while,
// shrinks and goes.
#pragma once

#include "engine/physics/RigidBody.h"
#include "skills/ultimates/SkillVariable.h"

class SpamEffect : public SkillVariable {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    // Shown while the piece touches something.
    Ref<Object> Shadow;
    Ref<RigidBody> rigidbody2D;

private:
    void GetEffect(const UltimateCheckSpamEffect& record);
    Routine DesSpawn();
};
