/*
 * Stretches and shrinks the rope by its x scale, following the flags of the current catch control
 * in each Update. Without a control it stays as it is until its lifetime ends.
 */
#include "skills/rope/LeeRope.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "skills/controls/rush/CatchAndHitSkillControl.h"

REGISTER_COMPONENT(LeeRope);

namespace {

constexpr float StartScale = 2;
constexpr float LifeSeconds = 4;

}  // namespace

void LeeRope::Fields(FieldList& fields) {
    fields.Add("moveSpeedForward", moveSpeedForward);
    fields.Add("moveSpeedReturn", moveSpeedReturn);
}

void LeeRope::StartSkill(Ref<BaseCharacter> owner_) {
    BaseSkill::StartSkill(owner_);
    Obj().SetLocalScale(StartScale);
    Obj().Destroy(LifeSeconds);
}

void LeeRope::Update() {
    // It may outlast an interrupted control.
    const Ref<CatchAndHitSkillControl> control = *CatchAndHitSkillControl::I;
    if (!control) return;
    Log::Info("{}", control->GetIsLeeRopeReturn() ? "True" : "False");
    // Tested ahead of the return flag's use, so the rope shrinks only when this reads false.
    if (control->GetIsStand()) return;

    const float growth = (control->GetIsLeeRopeReturn() ? -moveSpeedReturn : moveSpeedForward) * Time::Delta();
    const Vec2 scale = Obj().LocalScale();
    // Scaling works about the middle, so the middle moves by half the growth. At middle 10 and
    // scale 2 the ends are 9 and 11, and a growth of 0.4 makes them 9 and 11.4.
    Obj().Translate(Obj().Right() * growth / 2.0f);
    Obj().SetLocalScale({std::max(0.0f, scale.x + growth), scale.y});
}
