// A ball aimed at the opponent that hits once and is gone. A beam puts it out; a blow to its owner does not.
#pragma once

#include "skills/multihit/Aim.h"
#include "skills/multihit/ThrownSkill.h"

class GhostSkill : public ThrownSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

private:
    void Step() override;
    void Move();
    void CheckHit();
    void Vanish();

    Aim mAim;
    Vec2 mMoveDirection{};
};
