// An ultimate written as a list of steps. It rides on its owner, plays each step's animation, moves the owner
// forward if the step says so, and strikes or shoots at set times.
#pragma once

#include "skills/ultimates/listed/ListedSkill.h"
#include "skills/ultimates/records/AnimInfo.h"

class UltimateSkillNew : public ListedSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    std::vector<AnimInfo> mListAnimInfo;
    Template bulletPrefab;
    // A strike that is noticed this many seconds late is not made.
    float durationDisableHit = 0;

private:
    void Step() override;
    void PlayListAnim();
    void LeaveStep();
    void OnActionFinish();
    void Act();
    void SpawnProjectile();
    void Combat();

    AnimInfo& CurrentStep() { return mListAnimInfo[currentIndex]; }
    bool IsLastStep() const { return currentIndex + 1 == mListAnimInfo.size(); }

    // Seconds in the current step.
    float deltaTime = 0;
    size_t currentIndex = 0;
    size_t currentCombatIndex = 0;
    size_t currentProjectitleIndex = 0;
    bool isPlayAnim = false;
    float moveSpeed = 0;
    CombatType combatType = CombatType::None;
    Vec2 ownerDirection{};
};
