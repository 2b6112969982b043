// The rope catch: the owner throws a hook, hauls the opponent in whether it has caught or not, and strikes.
// The rope and the hook learn from the two flags what to do.
#pragma once

#include "engine/base/RunLocal.h"
#include "skills/controls/rush/RunControls.h"

class CatchAndHitSkillControl : public ComboRushControl {
public:
    // The one that woke last.
    static RunLocal<Ref<CatchAndHitSkillControl>> I;

    void Fields(FieldList& fields) override;
    void Awake() override { *I = this; }
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void OnDestroy() override;

    // The haul has begun.
    bool GetIsLeeRopeReturn() const { return mIsLeeRopeReturn; }
    // The hook has caught, and the haul is still to come.
    bool GetIsStand() const { return mIsStand; }
    void SetIsStand(bool isStand) { mIsStand = isStand; }

    // The hook. It appears `timeToSpawn` seconds after the start, at an offset from the control.
    Template bulletObject;
    float timeToSpawn = 0;
    Vec2 pointSpawnBullet{};

private:
    void Advance(float distance) override;
    void BeginStrike(Ref<BaseCharacter> target, Vec2 point) override;
    Routine DelaySpawnBullet();

    Ref<Object> mHook;
    bool mIsLeeRopeReturn = false;
    bool mIsStand = false;
};
