/*
 * Runs an ultimate move from its wind-up to its end. EnterState pays for it, darkens the view and
 * clears the spawn records; ExcuseState then releases effects and projectiles as mRunStateTime
 * reaches their times. The spawned skill answers through ReloadState, which can end the move, mark
 * a hit or make the fighter lose the clash. Without a hit, CheckNextState ends it after endTime.
 * mSkillId ties delayed calls and reports to their own run, and ExitState removes the objects that
 * the run still owns.
 */
#include "battle/states/UltimateState.h"

#include <climits>

#include "battle/BattleManager.h"
#include "battle/BattleTutorial.h"
#include "battle/camera/BattleCamera.h"
#include "battle/effects/SpineFollow.h"
#include "battle/skill/BaseSkill.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonGhost.h"

namespace {

constexpr float Darkness = 220.0f / 255;
constexpr float DarkenSeconds = 0.3f;

void RestoreBody(BaseCharacter& fighter) {
    // A dead fighter's collider is left as it is.
    if (!fighter.isDead()) fighter.bodyCollider->SetEnabled(true);
}

}  // namespace

void CharacterUltimateSkillState::LoadData() {
    mStateData = &Level().ultimateMoveData;
    AddPrefabs();
}

void CharacterUltimateSkillState::AddPrefabs() const {
    AddNewPrefabs(Data().prepareFx);
    AddNewPrefabs(Data().auraFx);
    AddNewPrefabs(Data().projectiles);
}

void CharacterUltimateSkillState::EnterState() {
    Begin();
    // Picked anew for each run, so that a delayed call or a report from an earlier run can be told
    // apart.
    mSkillId = Random::Range(INT_MIN, INT_MAX);
    mParent.ForceFacingEnemy();
    if (!mParent.IsAssist()) mParent.SetKI(mParent.KI() - Data().kiCost);
    mParent.PlayAnimation(Data().SkillAnimation);
    // Taken once, so later spawns keep this direction even if the opponent changes sides in the
    // meantime.
    mAtkDirection = mParent.GetOpDirection();
    mSpawnedPrepareFx = mSpawnedAuraFx = 0;
    // Sized to match the projectiles and cleared of the last run's marks. This has to precede
    // ShowBallEarly, which writes to the first slot.
    mIsSpawnProjectile.assign(Data().projectiles.size(), false);
    mHitUltimateSkill = false;
    if (Data().SkillType == Type::Genki && !Data().projectiles.empty()) ShowBallEarly();
    if (const Ref<BattleTutorial> tutorial = BattleTutorial::Running()) tutorial->SetPlaySuperKI();
    mParent.SetHigherOrderLayer();
    BattleCamera::I().StartBlackFX(Darkness, DarkenSeconds);
    if (!mParent.IsComputer()) ++BattleManager::I().Battle_Ulti_skill;
}

// The ball appears with the first effect of the wind-up, and is thrown at its own time.
void CharacterUltimateSkillState::ShowBallEarly() {
    const float showTime = Data().prepareFx.empty() ? 0 : Data().prepareFx[0].timeCreate;
    // Marked right away, so the timed spawning in ExcuseState leaves this projectile to the
    // callback below.
    mIsSpawnProjectile[0] = true;
    mParent.After(showTime, [this, showTime, run = mSkillId] {
        // The move may have ended, or a new run may have begun, before the delay is over.
        if (!IsCurrent() || mSkillId != run) return;
        const Projectile& ball = Data().projectiles[0];
        // With the first effect at 0.4 s and the ball due at 1.5 s, the ball shows at 0.4 and its
        // skill starts 1.1 s later, at 1.5.
        SpawnProjectile(ball, ball.timeCreate - showTime);
    });
}

void CharacterUltimateSkillState::ExcuseState() {
    const UltimateMoveData& data = Data();
    const bool isCharging = mRunStateTime < data.chargeEnergyTime;
    // The flag still holds the last frame's value here, so the opponent is alerted only on the
    // first charging frame. Setting the flag before this test would silence the alert.
    if (isCharging && !mParent.canBeTeleportAtk) mParent.Opponent().AlertUltimateSkill();
    mParent.canBeTeleportAtk = isCharging;
    SpawnDue(data.prepareFx, mSpawnedPrepareFx, [this](const ParticleEffect& due) { SpawnPrepareEffect(due); });
    SpawnDue(data.auraFx, mSpawnedAuraFx, [this](const ParticleEffect& due) { SpawnAuraEffect(due); });
    SpawnDue(data.projectiles, mIsSpawnProjectile, [this](const Projectile& due) { SpawnProjectile(due, 0); });
    // Tapping counts only after a hit, and only while there is a skill to push.
    if (mHitUltimateSkill && Input().screenTab && mSuperSkill) mSuperSkill->OwnerPushSpeed(data.pushSpeed);
    mRunStateTime += Time::Delta();
}

Ref<Object> CharacterUltimateSkillState::SpawnOwned(const TimedSpawn& record, std::vector<Ref<Object>>& owned) const {
    const Ref<Object> object = Spawn(record, mAtkDirection);
    // Objects that destroy themselves are not kept; the others are listed so that Despawn can
    // remove them.
    if (!record.isAutoDestroy) owned.push_back(object);
    return object;
}

void CharacterUltimateSkillState::SpawnPrepareEffect(const ParticleEffect& effect) {
    const Ref<Object> object = SpawnOwned(effect, mPrepareFxSpawn);
    if (const Ref<SpineFollow> follow = object ? object->GetComponent<SpineFollow>() : nullptr) follow->Init(mParent);
}

void CharacterUltimateSkillState::SpawnProjectile(const Projectile& projectile, float startDelay) {
    const Ref<Object> object = SpawnOwned(projectile, mAuraFxSpawn);
    // The first projectile ends the wind-up, so the prepare effects go now and not at the end of
    // the move. The projectile itself is kept in the aura list, which lasts until ExitState.
    Despawn(mPrepareFxSpawn);
    if (!object) return;
    if (Data().SkillType == Type::Trap) {
        const float opponentX = mParent.Opponent().Obj().Position().x;
        // A trap is placed by the opponent, not by its owner. With the opponent at x 8, an offset
        // of 2 and a direction of -1 it lands at 6; its height is the offset alone.
        object->SetPosition({opponentX + projectile.offset.x * mAtkDirection.x, projectile.offset.y});
    }
    mSuperSkill = object->GetComponent<BaseSkill>();
    StartAfter(mSuperSkill, startDelay, [this, object] { StartSkill(object); });
}

void CharacterUltimateSkillState::Despawn(std::vector<Ref<Object>>& owned) const {
    Effects().DespawnPrefabs(owned);
    owned.clear();
}

void CharacterUltimateSkillState::ReloadState(const ReloadStateParam& message) {
    const auto* report = dynamic_cast<const SuperSkillReloadParam*>(&message);
    // Messages of another type and reports from another run are ignored.
    if (!report || report->skillId != mSkillId) return;
    // Losing the clash outranks the other flags: the fighter takes a blow of its own instead of
    // going idle.
    if (report->isLosehitFight)
        mParent.OnGetHit(mParent.RequireHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE), {});
    else if (report->isEndSkill)
        GoIdle();
    else if (report->isHitSuperSkill)
        mHitUltimateSkill = true;
}

void CharacterUltimateSkillState::CheckNextState() {
    // After a hit the time limit no longer applies, and the move waits for the skill to report its
    // end.
    if (mHitUltimateSkill || mRunStateTime <= Data().endTime) return;
    mParent.isAssistUltimateSkillState = false;
    GoIdle();
    // Only this ending restores both fighters; the endings in ReloadState do not come through
    // here.
    RestoreFighters();
}

// A move that runs out of time has had no chance to undo what it did to them.
void CharacterUltimateSkillState::RestoreFighters() const {
    for (BaseCharacter* fighter : {&mParent, &mParent.Opponent()}) {
        fighter->Skeleton().timeScale = 1;
        RestoreBody(*fighter);
    }
    if (const Ref<SkeletonGhost> ghost = mParent.Skeleton().GetComponent<SkeletonGhost>())
        ghost->ghostingEnabled = false;
}

void CharacterUltimateSkillState::ExitState() {
    // A move broken off while charging would otherwise leave this set, and the next run would then
    // skip its alert.
    mParent.canBeTeleportAtk = false;
    mHitUltimateSkill = false;
    // Both lists are emptied here, since a move cut short before its first projectile still owns
    // its prepare effects.
    Despawn(mAuraFxSpawn);
    Despawn(mPrepareFxSpawn);
    Body().ForceUpdateCollision();
    RestoreBody(mParent);
    BattleCamera::I().EndBlackFX(DarkenSeconds);
}
