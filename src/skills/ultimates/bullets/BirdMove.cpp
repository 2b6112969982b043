/*
 * Bobs its object about a base height on a sine of the unscaled clock. The first start registers
 * two handlers on the hub, and the part stays still until the bobbing record arrives and sets
 * isMove. From then on Step writes the local height each frame.
 */
#include "skills/ultimates/bullets/BirdMove.h"

#include "battle/skill/UltimateCheckOwnerEvent.h"

REGISTER_COMPONENT(BirdMove);

void BirdMove::StartSkill(Ref<BaseCharacter> owner_) {
    SkillVariable::StartSkill(owner_);
    TakeOwnSkeleton();
    Movement().isMove = false;
    if (!IsFirstStart()) return;
    Hub().eventSetValueBirdMove.Set(this, &BirdMove::UpdateValueState);
    Hub().eventUpdateNameAnim.Set(this, &BirdMove::UpdateNameAnim);
}

void BirdMove::UpdateValueState(UltimateCheckMoveModeBird& record) {
    // Drawn once per record, before the copy below, so that Step reads a fixed amplitude and
    // speed.
    record.amplitude = DrawBetween(record.MinMaxAmplitude);
    record.verticalSpeed = DrawBetween(record.MinMaxVerticalSpeed);
    CheckStateManager->CheckMoveModeBird = record;
    Movement().isMove = true;
}

void BirdMove::UpdateNameAnim(const UltimateCheckNameAnim&) {
    if (!skeletonAnim || CheckStateManager->CheckNameAnims.empty()) return;
    UltimateCheckNameAnim& animation = CheckStateManager->CheckNameAnims.front();
    skeletonAnim->SetAnimation(0, animation.nameAnim, animation.isLoop);
    GetDurationOfAnim(animation);
}

void BirdMove::Step() {
    if (!IsStarted || !Movement().isMove) return;
    const UltimateCheckMoveModeBird& bob = CheckStateManager->CheckMoveModeBird;
    const float swing = float(std::sin(Time::PreciseUnscaledNow() * bob.verticalSpeed));
    // An OriginPosY of 2 and an amplitude of 0.5 give heights from 1.5 to 2.5.
    Obj().SetLocalPosition({Obj().LocalPosition().x, bob.OriginPosY + swing * bob.amplitude});
}
