// A fighter: its power levels, states, skeleton and companion components, and its health. KI belongs to its side.
// The work is split over BaseCharacter.cpp (set-up, states, health), FighterPose.cpp and FighterHits.cpp.
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleInformation.h"
#include "battle/fighter/CharacterInfo.h"
#include "battle/input/Controller.h"
#include "battle/states/BasicState.h"
#include "engine/scene/Component.h"
#include "framework/anim/CVSpineAnimator.h"

class BoxCollider;
class CharacterBlockState;
class CharacterHitState;
class CharacterUltimateSkillState;
class Collider;
class FighterEffectSpam;
class FighterPhysicController;
class GhostEffectSkeleton;
class UltimateCheckOwnerEvent;

class BaseCharacter : public Component {
public:
    // The two fighters' sorting orders. Effects go below the one or above the other.
    static constexpr int BackOrder = 0;
    static constexpr int FrontOrder = 1;

    BaseCharacter();
    ~BaseCharacter() override;

    void Fields(FieldList& fields) override;
    void Update() override;

    // Life

    virtual void InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                             std::vector<CharacterInfo> levels);
    void StartFight();
    // `percent` is the share of full health, 0 to 1.
    void Reborn(float percent);
    // Ignored once the battle is decided.
    void OnDead();
    virtual void OnWin();
    // The game's pause. It leaves `isPause` alone, so it does not free a fighter that a skill holds.
    void OnPause();
    void OnResume();
    void HideCharacter();
    void ShowCharacter();

    // Whoever is on the field for the other side at this moment.
    BaseCharacter& Opponent() const { return *_opponent->CurrentCharacter(); }
    bool IsAssist() const { return BattleInfo->CurrentCharacter() != this; }
    bool IsComputer() const { return opMask == Layer::PLAYER; }
    static bool isTraining();
    bool isDead() const { return mIsDead; }

    // Health, KI and power levels

    int HP() const { return mHp; }
    // At 0 or less the fighter dies, or in training is refilled.
    void SetHP(int hp);
    float KI() const { return BattleInfo->TotalKI; }
    // Capped at the capacity. Nothing is spent while a tutorial runs.
    void SetKI(float ki);
    float maxKI() const { return BattleInfo->TotalMaxKi; }
    bool IsMaxKi() const { return KI() == maxKI(); }
    void RecoveryKI();

    CharacterInfo& currentPowerData() { return levelPowerInfo.at(currentPowerLevel); }
    const CharacterInfo& previousPowerData() const { return levelPowerInfo.at(currentPowerLevel - 1); }
    bool isMaxPowerLevel() const { return currentPowerLevel == int(levelPowerInfo.size()) - 1; }
    bool showPowerAura() const { return currentPowerLevel > 0; }
    // False at the highest level.
    virtual bool PowerUpLevel();

    // States

    // Ignored by a dead fighter. The current state may be given: it is left and entered again.
    void ChangeState(BasicState* next);
    // Each later change, unless to a hit state, takes the next of these instead.
    void SwitchToMultipleState(const std::vector<BasicState*>& states);
    void ClearForceState() { mForceStates.clear(); }
    // Enters the ultimate and announces it, unless the pool falls short.
    bool TryUltimate();
    bool CanUseUltimate();
    StateID stateID() const { return currentState->ID(); }
    // The id of the ultimate that runs, or ran last.
    int UltimateSkillId() const;
    float GravityEfforts() const;
    // Notices of what the opponent does. Neither kind of fighter answers them.
    virtual void AlertAI(StateID /*entered*/) {}
    virtual void AlertUltimateSkill() {}

    // Hits

    // Null for a kind that the level lacks. It lasts as long as the fighter.
    HitData* GetHitData(HitDataIndexName kind);
    // As `GetHitData`, but a missing kind throws.
    HitData& RequireHitData(HitDataIndexName kind);
    // Arms the attack box for one test.
    void SetHitDataIndex(HitDataIndexName kind);
    // The attack box has touched the opponent.
    void hitOpponent(Vec2 position);
    virtual void OnGetHit(const HitData& hit, Vec2 position);
    virtual void OnGetDame(int dame);
    static void CriticalHitCameraEffect();

    // Pose

    // `animation` is a name or its hash. Dropped while a custom animation plays on a living fighter.
    template <class Animation>
    void PlayAnimation(const Animation& animation, bool loop = false, bool force = false) {
        if (mCustomAnimFlow && mHp > 0) return;
        mCustomAnimFlow = false;
        for (const Ref<CVSpineAnimator>& each : mAnimators) each->Play(animation, loop, force);
    }
    template <class Animation>
    void PlayCustomAnimation(const Animation& animation, bool loop = false, bool force = false) {
        mCustomAnimFlow = true;
        for (const Ref<CVSpineAnimator>& each : mAnimators) each->Play(animation, loop, force);
    }
    void StopCustomAnim() { mCustomAnimFlow = false; }
    // Plays one of the level's flourishes, unless it is empty.
    void PlayFlourish(const std::string& animation);
    // Empties the main track, so that the animation that just played can start over.
    void ClearAnimation();
    void SetAnimatorStatus(bool running);
    // Play speed 1, and running.
    void ResumeAnimators();
    CVSpineAnimator& Animator() const { return *mAnimators.at(0); }
    SkeletonAnimation& Skeleton() const;
    Object& AnimatorTransform() const { return Animator().Obj(); }
    float AnimatorNormalizedTime() const { return Animator().normalizedTime(); }
    // Draws this fighter over the one that acted before it.
    void SetHigherOrderLayer();

    // Only on the ground.
    void UpdateFacingEnemy();
    // Also in the air, but `isFacingRight` stays as it is.
    void ForceFacingEnemy();
    void StopFacingEnemy();
    Vec2 GetAtkDirection() const;
    // Level: (1, 0), (-1, 0), or zero when both stand at one x.
    Vec2 GetOpDirection() const;
    // The world position of an offset whose x follows the body's facing.
    Vec2 CalculatorSpawnPosition(Vec2 offset) const { return bodyTrans->PointToWorld(offset); }

    // The layers that this fighter's attacks hit.
    LayerMask opMask;
    int CharacterId = -1;
    Ref<BattleInformation> BattleInfo;
    Ref<BattleInformation> _opponent;
    std::vector<CharacterInfo> levelPowerInfo;
    int currentPowerLevel = 0;
    int maxHP = 0;
    // On the damage that this fighter deals.
    float damageMultiplier = 1;

    // Its local x scale mirrors the fighter.
    Ref<Object> bodyTrans;
    // Off while the fighter is dead.
    Ref<Collider> bodyCollider;
    Ref<FighterEffectSpam> effectSpam;
    Ref<GhostEffectSkeleton> ghostEffect;
    Ref<AudioHandle> audioHandle;
    Ref<FighterPhysicController> physicHandler;
    std::unique_ptr<Controller> inputCtr;
    // Joins the data-driven ultimates to the bullets and effects that they spawn.
    const std::unique_ptr<UltimateCheckOwnerEvent> CheckOwnerEvent;

    bool isFacingRight = false;
    // Held still by a skill.
    bool isPause = false;
    // A landing effect is due.
    bool isSpawnLandingFX = false;
    // A returning shot is back.
    bool isTakeShield = false;
    bool isAssistUltimateSkillState = false;
    bool canBeTeleportAtk = false;
    bool canCounterAtk = false;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

    // The fighter owns its states.
    BasicState* currentState = nullptr;
    BasicState* nullState = nullptr;
    BasicState* idleState = nullptr;
    BasicState* moveState = nullptr;
    std::array<BasicState*, GameConfig::MAX_ATK_COMBO> atkComboState{};
    BasicState* teleportState = nullptr;
    BasicState* dashState = nullptr;
    CharacterBlockState* blockState = nullptr;
    BasicState* counterState = nullptr;
    BasicState* chargeEnergyState = nullptr;
    BasicState* normalSkillState = nullptr;
    CharacterUltimateSkillState* ultimateSkillState = nullptr;
    BasicState* superSkillState = nullptr;
    CharacterHitState* hitNormalState = nullptr;
    CharacterHitState* hitHardState = nullptr;
    BasicState* deadState = nullptr;
    BasicState* winState = nullptr;
    BasicState* jumpInState = nullptr;
    BasicState* jumpOutState = nullptr;

protected:
    // Makes the states in which the player's fighter and the computer's differ.
    virtual void MakeFSM() = 0;
    virtual void LoadLevelPower();
    // Each frame, between the input and the state.
    virtual void OnUpdate() {}
    void ChangeAnimationController(const std::string& animatorController);
    // The last of its side has fallen.
    virtual void OnSideDefeated() = 0;

    template <class State, class... Args>
    State* MakeState(Args... args) {
        mStates.push_back(std::make_unique<State>(*this, args...));
        return static_cast<State*>(mStates.back().get());
    }
    void ScaleMaxHP(float factor);

private:
    void MakeSharedStates();
    void LoadStateData();
    void AddRankBadge();
    void UpdateKI();
    void FaceBody(bool right);

    void OnAnimationEvent();
    void ShowLandedBlow(const HitData& hit, Vec2 position);
    void CountHitTaken(const HitData& hit);
    bool WouldParry(const HitData& hit) const;
    void OnGetNormalHit(const HitData& hit, Vec2 position);
    void OnGetHardHit(const HitData& hit);
    void OnGetBrokenHit(const HitData& hit);
    // Each is true when it has dealt with the hit.
    bool Block(const HitData& hit);
    bool Parry(const HitData& hit);
    void ShowParry(Vec2 position);
    void TakeHit(const HitData& hit, CharacterHitState& reaction);

    std::vector<std::unique_ptr<BasicState>> mStates;
    std::vector<BasicState*> mForceStates;
    // The main skeleton's first, then those of its effect layers.
    std::vector<Ref<CVSpineAnimator>> mAnimators;
    Ref<BoxCollider> mHitCollider;
    int mHp = 0;
    int mLastUltiHitId = -1;
    bool mIsDead = false;
    bool mIsGamePaused = false;
    bool mCustomAnimFlow = false;
};
