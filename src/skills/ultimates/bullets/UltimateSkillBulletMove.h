// The bullet of a data-driven ultimate. Its configuration, usually handed over by its spawner, says how it flies,
// grows, turns, hits and ends, and what it spawns in turn. The work is split over UltimateSkillBulletMove.cpp
// (set-up, life and end), BulletFlight.cpp and BulletHits.cpp.
#pragma once

#include "engine/tween/Tween.h"
#include "skills/ultimates/SkillVariable.h"

class UltimateSkillBulletMove : public SkillVariable {
public:
    void StartSkill(Ref<BaseCharacter> owner_) override;

private:
    // How long an ended bullet stays, so that whatever it has met notices it too.
    static constexpr float LingerSeconds = 0.1f;

    void Step() override;

    // Set-up, life and end
    void SetOriginalVariable() override;
    void CheckTheState(std::shared_ptr<UltimateCheckStateManager> configuration);
    void UpdateCheckBulletHitEnemy(bool status) { State().isBulletCheckHitEnemyControl = status; }
    void ReadConfiguration();
    void UpdateCurrentStateBullet();
    void UpdateNameAnim();
    void PlayCurrentAnim();
    void PlayAnim();
    void RemoveOnComplete();
    void OnComplete(TrackEntry&) { Obj().Destroy(); }
    void SpawnBullet();
    void CheckEnemyDead();
    void CheckInterruptSkill();
    void ReloadStateIde();
    void ForgetUltimate() const;

    // Flight
    void SetUpFlight();
    void Aim(Vec2 target);
    void BeginCurve(Vec2 from, Vec2 towards, Vec2 to, const BezierBend& bend);
    void ReturnBackBezier();
    void ForceBezier();
    // Starts the return or the fling, if the bullet has either.
    bool Rebound();
    void Moving();
    void FollowCurve(float speedShare);
    void FlyHome();
    void FlyStraight();
    bool IsFarAboveOrBelow() const;
    void Explode();
    void Grow();
    float LevelAngle() const;
    void TurnLevel();

    // Hits
    void SetUpHits();
    void ShapeCollider(Vec2 size, float radius, Vec2 offset);
    void PlayActionDelayHit();
    void PlayActionMultiHit();
    void CheckHit();
    bool Clash(const SkillContact& contact);
    void HitFighter(const SkillContact& contact);
    void StickTo(BaseCharacter& fighter);
    void HitMany(const SkillContact& contact);
    void HitOnce(const SkillContact& contact);
    void StopHitting();

    bool isMoveBezierReturnBack = false;
    bool isMoveBezierForce = false;
    // It clashes as a normal shot does.
    bool currentIsNormalMove = false;
    bool currentDelayHit = false;
    bool isEnablePlusKI = true;
    // Of the curve that it flies.
    double startTime = 0;
    float journeyLength = 0;
    std::shared_ptr<TrackEntry> trackEntry;
    Tween mTurn;
};
