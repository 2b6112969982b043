// The battle's camera rig. It moves and zooms to keep both fighters in view inside the arena, closes in on the
// player during slow motion, shakes, and darkens or flashes the view.
#pragma once

#include "framework/core/Singleton.h"

class Camera;
class CameraShake;
class MapInfo;
class SpriteRenderer;

class BattleCamera : public SingletonMono<BattleCamera> {
public:
    void Fields(FieldList& fields) override;
    void Update() override;

    void Init(Ref<MapInfo> map);
    Camera& MainCamera() const { return *mMainCamera; }
    // The view's edges, as offsets from the rig. Closing in does not narrow them.
    float GetLeft() const { return -GetRight(); }
    float GetRight() const;
    float CurrentCameraRatio() const;

    void Shake(float strength, float duration);
    // The shake of an ordinary blow.
    void Jolt();
    // The duration is counted in frames of one fixed step each, however slow the game runs.
    void StartSlowMotionFX(float duration, bool forcePosition);
    void StartCameraZoomIn(float duration, bool forcePosition);

    // Darkens the arena for `time`, unless it is held dark already.
    void BlackEffect(float targetAlpha, float time, float transitionTime);
    void StartBlackFX(float targetAlpha, float transitionTime);
    void EndBlackFX(float transitionTime);
    void FlashEffect();

    void ShowOnlyP1() { mFraming = Framing::OnlyP1; }
    void ShowOnlyP2() { mFraming = Framing::OnlyP2; }
    void ResetShow() { mFraming = Framing::Both; }

    Ref<SpriteRenderer> FlashFX;
    Ref<SpriteRenderer> BlackFX;
    float MinCameraOrthographicSize = 52;
    // After `Init` it only scales how the zoom answers distance.
    float MaxCameraOrthographicSize = 70;

private:
    enum class Framing { Both, OnlyP1, OnlyP2 };

    Routine ForceMaxCamera();
    void UpdateOffset();
    void Zoom(float distance);
    float FollowX(Vec2 lead, Vec2 other) const;
    float FollowY(Vec2 lead) const;
    Vec2 KeepInArena(Vec2 center) const;
    void UpdateFocus();
    void JumpToFocus();
    Vec2 FocusPoint() const;
    float FocusSize() const;
    // Half the view's width and height.
    Vec2 ViewExtents() const;

    Ref<Camera> mMainCamera;
    Ref<CameraShake> mCameraShake;
    Ref<MapInfo> mMapInfo;
    Framing mFraming = Framing::Both;
    // How far the view can grow beyond its smallest size.
    float mOrthoDelta = 0;
    bool mOnFocus = false;
    float mSlowMotionFXTimer = 0;
    float mOnCameraZoomInTimer = 0;
    bool mOnBlackFX = false;
};
