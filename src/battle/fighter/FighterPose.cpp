// The part of BaseCharacter that builds its skeleton, animates it and turns it.
#include "app/GlobalInfo.h"
#include "battle/effects/GhostEffectSkeleton.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "battle/fighter/RedirectHitDataIndex.h"
#include "engine/assets/Resources.h"

namespace {

// The skeleton that was last brought to the front. Both fighters share it, so that raising one can
// lower the other.
RunLocal<Ref<SkeletonAnimation>> sDrawnOnTop;

}  // namespace

void BaseCharacter::ChangeAnimationController(const std::string& animatorController) {
    const Template skeletonTemplate = Resources::LoadTemplate(animatorController);
    if (!mAnimators.empty()) {
        // The holder made by the previous call carries the whole old figure, so removing it
        // removes every skeleton at once.
        const Ref<Object> previousHolder = AnimatorTransform().Parent();
        previousHolder->SetActive(false);
        previousHolder->Destroy();
        // The loop below takes an empty list as the sign that it is at the first skeleton.
        mAnimators.clear();
    }

    const Ref<Object> holder = Object::Create("AnimatorHolder", bodyTrans);
    holder->SetLocalPosition(GlobalInfo::CharacterOffset);
    const Ref<Object> figure = skeletonTemplate.Instantiate(holder);
    figure->SetLocalPosition({});
    figure->SetLocalScale(GlobalInfo::CharacterScale);
    for (const Ref<SkeletonAnimation>& skeleton : figure->GetComponentsInChildren<SkeletonAnimation>()) {
        Object& object = skeleton->Obj();
        // The first skeleton always wears the power level's skin. Further ones do so only if their
        // object's name contains "skin".
        if (mAnimators.empty() || object.name.find("skin") != std::string::npos)
            skeleton->SetSkin(currentPowerData().skinConfigs);
        mAnimators.push_back(object.AddComponent<CVSpineAnimator>());
    }
    // The figure is new, so both ways of arming the attack box are tied to it again: the
    // animation's own event, and the component for callers that know only this object.
    Animator().onAnimTriggerEvent.Subscribe(this, [this](const auto&...) { OnAnimationEvent(); });
    figure->AddComponent<RedirectHitDataIndex>()->Init([this](HitDataIndexName kind) { SetHitDataIndex(kind); });
    // Comes after the instantiation, so that the figure's objects get the layer along with the
    // holder.
    holder->Walk(Search::All, [](Object& object) { object.layer = GlobalInfo::IgnoreRaycastMask; });
    ghostEffect->SkeletonObject = figure;

    // A new figure starts at the back, and only the player's then claims the front.
    Skeleton().sortingOrder = BackOrder;
    if (!IsComputer()) SetHigherOrderLayer();
}

SkeletonAnimation& BaseCharacter::Skeleton() const { return *Animator().SkeletionAni(); }

void BaseCharacter::SetHigherOrderLayer() {
    // Lowering comes before raising, so a skeleton that is already on top ends up in front again.
    if (*sDrawnOnTop) (*sDrawnOnTop)->sortingOrder = BackOrder;
    *sDrawnOnTop = Skeleton();
    Skeleton().sortingOrder = FrontOrder;
}

void BaseCharacter::PlayFlourish(const std::string& animation) {
    if (!animation.empty()) PlayAnimation(animation);
}

void BaseCharacter::ClearAnimation() {
    // Nothing could be played in a custom animation's place.
    if (!mCustomAnimFlow) Skeleton().SetEmptyAnimation();
}

void BaseCharacter::SetAnimatorStatus(bool running) {
    for (const Ref<CVSpineAnimator>& each : mAnimators) each->SetStatus(running);
}

void BaseCharacter::ResumeAnimators() {
    for (const Ref<CVSpineAnimator>& each : mAnimators) each->SetPlaySpeed(1);
    SetAnimatorStatus(true);
}

// Turning is a mirrored x scale. The right axis is then reset, so that no leftover rotation adds
// to the mirroring.
void BaseCharacter::FaceBody(bool right) {
    bodyTrans->SetLocalScale({right ? 1 : -1, 1});
    StopFacingEnemy();
}

// In the air the facing is kept, so a fighter who jumps over the opponent turns only after
// landing.
void BaseCharacter::UpdateFacingEnemy() {
    if (!physicHandler->IsGrounded()) return;
    isFacingRight = GetOpDirection().x > 0;
    FaceBody(isFacingRight);
}

// Turns the drawn body even in the air, but leaves isFacingRight, and with it GetAtkDirection, as
// it was.
void BaseCharacter::ForceFacingEnemy() { FaceBody(GetOpDirection().x > 0); }

void BaseCharacter::StopFacingEnemy() { bodyTrans->SetRight({1, 0}); }

Vec2 BaseCharacter::GetAtkDirection() const { return isFacingRight ? Obj().Right() : -Obj().Right(); }

// Only the side counts, not the distance. At equal x the result is zero, which the facing methods
// above treat as left.
Vec2 BaseCharacter::GetOpDirection() const {
    return {glm::sign(Opponent().Obj().Position().x - Obj().Position().x), 0};
}
