/*
 * Compares the control's box with both fighters' bodies each frame and moves the control's opacity
 * towards faded or full. The box is laid out on the canvas and the bodies stand in the arena, so
 * the box is first carried over into arena coordinates.
 */
#include "screens/battle/hud/SeeThroughControl.h"

#include "battle/BattleManager.h"
#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(SeeThroughControl);

namespace {

constexpr float FadedAlpha = 0.35f;
constexpr float FadeSeconds = 0.2f;
// The share of a round control's box that counts as covering what lies behind.
constexpr float SolidShare = 0.7f;

}  // namespace

void SeeThroughControl::Awake() { mGroup = Obj().AddComponent<CanvasGroup>(); }

void SeeThroughControl::LateUpdate() {
    const float step = Time::UnscaledDelta() / FadeSeconds;
    // Clamping the target to one step around the present alpha moves it evenly and stops exactly
    // on the target. Going from 1 to 0.35 takes 0.13 seconds.
    mGroup->alpha = std::clamp(HidesAFighter() ? FadedAlpha : 1, mGroup->alpha - step, mGroup->alpha + step);
}

bool SeeThroughControl::HidesAFighter() const {
    const BattleManager& battle = BattleManager::I();
    if (!battle.HasFighters()) return false;
    const Bounds box = GetComponent<RectTransform>()->WorldRect();
    // Read from right to left: canvas to pixels, then pixels back to the arena through the main
    // camera.
    const Affine toArena = BattleCamera::I().MainCamera().WorldToPixels().Inverse() * Canvas::WorldToPixels();
    // A control 100 wide counts with its middle 70, so a fighter behind an empty corner does not
    // fade it.
    const Bounds covered = toArena.Enclose(Bounds::Around(box.Center(), box.Size() * SolidShare));
    const auto covers = [&](const BaseCharacter& fighter) {
        return !covered.Intersection(fighter.bodyCollider->WorldBounds()).IsEmpty();
    };
    return covers(battle.Player()) || covers(battle.Npc());
}
