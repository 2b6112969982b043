/*
 * Runs the rig in one of two modes each frame. Normally it takes the fighters' foot points, zooms
 * by their distance, picks a centre, limits it to the arena and steps toward it. While `mOnFocus`
 * is set it closes in on the player instead, until a timer runs out and the game returns to full
 * speed. `Init` must come first, since updates do nothing without a map. The overlay effects run
 * on tweens beside all this.
 */
#include "battle/camera/BattleCamera.h"

#include "battle/BattleManager.h"
#include "battle/Haptics.h"
#include "battle/arena/MapInfo.h"
#include "battle/camera/CameraShake.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "engine/assets/Fields.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(BattleCamera);

namespace {

// The zoom answers distance eagerly at first, and then calmly.
constexpr float OpeningMaxSize = 30;
constexpr float OpeningSeconds = 0.5f;
constexpr float SettledMaxSize = 250;

// The share of the way to its size that the view goes a second, and the units that the rig moves a frame.
constexpr float FollowZoomRate = 2;
constexpr float FollowStep = 5;
constexpr float FocusZoomRate = 3;
constexpr float FocusStep = 10;

// In half heights of the view below its centre: where standing feet rest, and where rising ones lift the view.
constexpr float FloorLine = 5.0f / 7;
constexpr float LiftLine = 0.5f / 7;
constexpr float EdgeMargin = 5;
constexpr float DeepestBelowGround = 60;
// In smallest view sizes. A rig that would go higher drops by as much.
constexpr float HighestRig = 1.5f;

constexpr float FocusSizeShare = 4.0f / 5;
constexpr float FocusLiftShare = 1.0f / 7;
constexpr float SlowMotionScale = 0.2f;

constexpr float JoltStrength = 0.7f;
constexpr float JoltSeconds = 0.3f;
constexpr float FlashAlpha = 0.3f;
constexpr float FlashFadeSeconds = 0.2f;
constexpr float FlashHoldSeconds = 0.5f;

// The bottom centre of the body's collider, which follows the physical body and not the picture.
Vec2 FootPoint(const BaseCharacter& fighter) {
    const Bounds body = fighter.physicHandler->PhysicCollider().WorldBounds();
    return {body.Center().x, body.min.y};
}

// A fade takes the same real time in slow motion.
Tween FadeOverlay(SpriteRenderer& overlay, float alpha, float seconds) {
    // Drops the fade that is running on the overlay, or the two would fight over its alpha.
    Tween::KillAll(overlay);
    return Tween::Fade(overlay, alpha, seconds * Time::Scale());
}

void PulseOverlay(SpriteRenderer& overlay, float alpha, float fadeSeconds, float holdSeconds) {
    FadeOverlay(overlay, alpha, fadeSeconds).OnComplete([&overlay, fadeSeconds, hold = holdSeconds * Time::Scale()] {
        Tween::Fade(overlay, 0, fadeSeconds * Time::Scale()).SetDelay(hold);
    });
}

}  // namespace

void BattleCamera::Fields(FieldList& fields) {
    fields.Add("FlashFX", FlashFX);
    fields.Add("BlackFX", BlackFX);
    fields.Add("MinCameraOrthographicSize", MinCameraOrthographicSize);
    fields.Add("MaxCameraOrthographicSize", MaxCameraOrthographicSize);
}

void BattleCamera::Init(Ref<MapInfo> map) {
    mMapInfo = map;
    mCameraShake = Obj().GetComponentInChildren<CameraShake>();
    mMainCamera = Obj().GetComponentInChildren<Camera>();
    // Taken before `ForceMaxCamera` changes the maximum, so the zoom's reach stays as configured:
    // 70 - 52 = 18 with the defaults.
    mOrthoDelta = MaxCameraOrthographicSize - MinCameraOrthographicSize;
    mMainCamera->orthographicSize = MinCameraOrthographicSize;
    ResetShow();
    StartRoutine(ForceMaxCamera());
}

Routine BattleCamera::ForceMaxCamera() {
    // Lets the first frame finish with the configured maximum before the opening value replaces
    // it.
    co_await EndOfFrame();
    MaxCameraOrthographicSize = OpeningMaxSize;
    co_await Seconds(OpeningSeconds);
    MaxCameraOrthographicSize = SettledMaxSize;
}

float BattleCamera::GetRight() const {
    // Callers may ask before `Init` has found the camera, and then get the smallest size as a
    // stand-by.
    if (!mMainCamera) return MinCameraOrthographicSize;
    // A focus shrinks the view below its smallest size. Taking the larger of the two keeps the
    // arena's walls from closing in with it.
    return std::max(mMainCamera->orthographicSize, MinCameraOrthographicSize) * mMainCamera->Aspect();
}

float BattleCamera::CurrentCameraRatio() const {
    return (mMainCamera->orthographicSize - MinCameraOrthographicSize) /
           (MaxCameraOrthographicSize - MinCameraOrthographicSize);
}

Vec2 BattleCamera::ViewExtents() const { return Vec2(mMainCamera->Aspect(), 1) * mMainCamera->orthographicSize; }

void BattleCamera::Update() {
    // Slow motion must not run out under the pause popup, which would set the game going again.
    if (!mMapInfo || Time::Scale() == 0) return;
    if (mOnFocus)
        UpdateFocus();
    else
        UpdateOffset();
}

void BattleCamera::UpdateOffset() {
    const BattleManager& battle = BattleManager::I();
    // When only one fighter is framed, lead and other are the same one. Their distance is then 0,
    // which draws the zoom to its smallest size.
    const Vec2 lead = FootPoint(mFraming == Framing::OnlyP2 ? battle.Npc() : battle.Player());
    const Vec2 other = FootPoint(mFraming == Framing::OnlyP1 ? battle.Player() : battle.Npc());
    Zoom(std::abs(lead.x - other.x));
    Vec2 target = KeepInArena({FollowX(lead, other), FollowY(lead)});
    const float highest = HighestRig * MinCameraOrthographicSize;
    if (target.y > highest) target.y -= highest;
    // Moves at most 5 units a frame, so a sudden change of target becomes a glide.
    Obj().SetPosition(MoveTowards(Obj().Position(), target, FollowStep));
}

void BattleCamera::Zoom(float distance) {
    // With the default sizes and fighters 82 apart, the opening gives 30 / 60 = 0.5 and aims at
    // 61. Once settled it is 30 / 500 = 0.06, which aims at about 53. Anything nearer than the
    // smallest size counts as 0.
    const float spread = Clamp01((distance - MinCameraOrthographicSize) / (2 * MaxCameraOrthographicSize));
    float& size = mMainCamera->orthographicSize;
    size = Lerp(size, MinCameraOrthographicSize + mOrthoDelta * spread, Clamp01(FollowZoomRate * Time::Delta()));
}

// Between the two; when the other is out of view, as far toward it as the lead stays in.
float BattleCamera::FollowX(Vec2 lead, Vec2 other) const {
    const float halfWidth = ViewExtents().x;
    if (std::abs(other.x - Obj().Position().x) <= halfWidth) return (lead.x + other.x) / 2;
    // With a half width of 90, a lead at 0 and the other far to the right, the centre goes to 85,
    // which leaves the lead 5 inside the left edge.
    return lead.x + (lead.x <= other.x ? 1.0f : -1.0f) * (halfWidth - EdgeMargin);
}

// Takes half of the remaining error at a time. At size 70 the floor line is 50 below the centre,
// so feet 60 below it lower the target by 5. In the air the view holds still until the feet pass
// the lift line, 5 below the centre; feet 5 above the centre then raise it by 5.
float BattleCamera::FollowY(Vec2 lead) const {
    const float size = ViewExtents().y;
    const float y = Obj().Position().y;
    const float feet = lead.y - y;
    if (feet < -FloorLine * size || BattleManager::I().Player().physicHandler->IsGrounded())
        return y + (feet + FloorLine * size) / 2;
    return y + std::max(0.0f, feet + LiftLine * size) / 2;
}

// Where the limits contradict each other, the later one holds.
Vec2 BattleCamera::KeepInArena(Vec2 center) const {
    const MapInfo& map = *mMapInfo;
    const Vec2 extents = ViewExtents();
    // Lets the view's lower edge sink no more than 60 under the ground line.
    center.y = std::max(center.y, map.ground - DeepestBelowGround + extents.y);
    center.y = std::min(center.y, map.sky - extents.y);
    center.x = std::max(center.x, map.left + extents.x);
    center.x = std::min(center.x, map.right - extents.x);
    // The bound stays empty until `MapInfo` has started, and an empty box must not limit anything.
    // As the last step it outranks the sky limit, so the view does not show what lies below the
    // floor picture.
    if (!map.MapBound().IsEmpty()) center.y = std::max(center.y, map.MapBound().min.y + extents.y);
    return center;
}

float BattleCamera::FocusSize() const { return MinCameraOrthographicSize * FocusSizeShare; }

Vec2 BattleCamera::FocusPoint() const {
    const BaseCharacter& player = BattleManager::I().Player();
    // One collider width toward the side the player faces, which is read from the sign of the
    // animator's horizontal scale.
    const float ahead =
        std::copysign(player.physicHandler->PhysicCollider().size.x, player.AnimatorTransform().WorldScale().x);
    return player.Obj().Position() + Vec2(ahead, FocusSize() * FocusLiftShare);
}

void BattleCamera::UpdateFocus() {
    float& size = mMainCamera->orthographicSize;
    // Uses the fixed step and not the scaled frame time, so closing in is not slowed by the slow
    // motion that goes with it.
    size = Lerp(size, FocusSize(), FocusZoomRate * Time::FixedDelta);
    Obj().SetPosition(MoveTowards(Obj().Position(), FocusPoint(), FocusStep));
    mSlowMotionFXTimer -= Time::FixedDelta;
    if (mSlowMotionFXTimer >= 0 && mOnCameraZoomInTimer >= 0) return;
    // Hands the rig back to `UpdateOffset` from the next frame, which glides and zooms out from
    // where the focus left it.
    Time::SetScale(1);
    mOnFocus = false;
}

void BattleCamera::JumpToFocus() {
    mMainCamera->orthographicSize = FocusSize();
    Obj().SetPosition(FocusPoint());
}

void BattleCamera::StartSlowMotionFX(float duration, bool forcePosition) {
    mSlowMotionFXTimer = duration;
    mOnFocus = true;
    // A paused game has speed 0 and must stay paused, so the slow speed is set only while it runs.
    if (Time::Scale() > 0) Time::SetScale(SlowMotionScale);
    if (forcePosition) JumpToFocus();
}

void BattleCamera::StartCameraZoomIn(float duration, bool forcePosition) {
    mOnCameraZoomInTimer = duration;
    mOnFocus = true;
    if (forcePosition) JumpToFocus();
}

void BattleCamera::Shake(float strength, float duration) {
    // The shaking child is found in `Init` and may be absent, in which case the call does nothing.
    if (mCameraShake) mCameraShake->Shake(strength, duration);
}

void BattleCamera::Jolt() { Shake(JoltStrength, JoltSeconds); }

void BattleCamera::BlackEffect(float targetAlpha, float time, float transitionTime) {
    // The fade-in counts as part of `time`: for 1 second with a transition of 0.2 it fades 0.2,
    // holds 0.8, then takes another 0.2 to clear. A pulse during a held darkness would end it,
    // hence the test.
    if (!mOnBlackFX) PulseOverlay(*BlackFX, targetAlpha, transitionTime, time - transitionTime);
}

void BattleCamera::StartBlackFX(float targetAlpha, float transitionTime) {
    // Makes `BlackEffect` do nothing until `EndBlackFX` clears the flag.
    mOnBlackFX = true;
    FadeOverlay(*BlackFX, targetAlpha, transitionTime);
}

void BattleCamera::EndBlackFX(float transitionTime) {
    mOnBlackFX = false;
    FadeOverlay(*BlackFX, 0, transitionTime);
}

void BattleCamera::FlashEffect() {
    PulseOverlay(*FlashFX, FlashAlpha, FlashFadeSeconds, FlashHoldSeconds);
    VibrateLightly();
}
