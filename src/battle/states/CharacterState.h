// The base of the states that drive a fighter, with the steps and transitions that several of them share.
#pragma once

#include "app/AnimationIndex.h"
#include "battle/effects/FighterEffectSpam.h"
#include "battle/effects/GhostEffectSkeleton.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"

class BaseSkill;

class CharacterState : public BasicState {
public:
    CharacterState(BaseCharacter& parent, StateID id) : BasicState(id), mParent(parent) {}

protected:
    const Controller& Input() const { return *mParent.inputCtr; }
    FighterPhysicController& Body() const { return *mParent.physicHandler; }
    FighterEffectSpam& Effects() const { return *mParent.effectSpam; }
    CharacterInfo& Level() const { return mParent.currentPowerData(); }
    bool IsCurrent() const { return mParent.currentState == this; }

    void PlaySound(SoundIndex sound) const { mParent.audioHandle->PlaySound(sound); }
    void StopWalkSound() const { mParent.audioHandle->StopSound(SoundIndex::WALK); }
    void RunGhost() const { mParent.ghostEffect->RunGhostFx(Level().ghostColor); }
    void StopGhost() const { mParent.ghostEffect->StopGhostFx(); }
    // Starts the state's clock, and silences the footsteps.
    void Begin();

    void GoIdle() const { mParent.ChangeState(mParent.idleState); }
    void GoGuard() const;
    // False when the shot is refused.
    bool TryShot() const;
    // The shot or the combo, whichever is pressed. True when either is, even for a shot that is refused.
    bool AnswerAttackButtons() const;
    void TeleportOrSwitch() const;
    // Tells the HUD when the pool falls short.
    bool CanPay(float kiCost) const;

    // The block permission: a fighter that has just attacked cannot drop straight into its guard.
    static void CountBlockDelay();
    static void RestartBlockDelay();
    bool WantsPermittedBlock() const;

    // At the record's offset, with its right axis along `direction`. Empty when the record has no template.
    Ref<Object> Spawn(const TimedSpawn& record, Vec2 direction) const;
    // Starts the skill on the object, if there still is one.
    void StartSkill(Ref<Object> object) const;
    // Runs `start` at once, or after the delay; a skill that waits is told its owner now.
    void StartAfter(Ref<BaseSkill> skill, float delay, const Action& start) const;
    template <class Record>
    void AddNewPrefabs(const std::vector<Record>& records) const {
        for (const TimedSpawn& record : records) Effects().AddNewPrefab(record.prefab);
    }

    // Calls `spawn` for the records whose time has come, from number `count` on, and counts them.
    template <class Record, class SpawnOne>
    void SpawnDue(const std::vector<Record>& records, size_t& count, SpawnOne spawn) const {
        for (size_t i = 0; i < records.size() && IsCurrent(); ++i) {
            if (i < count || records[i].timeCreate >= mRunStateTime) continue;
            ++count;
            spawn(records[i]);
        }
    }

    // As above, for records in any order.
    template <class SpawnOne>
    void SpawnDue(const std::vector<Projectile>& records, std::vector<bool>& spawned, SpawnOne spawn) const {
        for (size_t i = 0; i < records.size() && IsCurrent(); ++i) {
            if (spawned[i] || records[i].timeCreate >= mRunStateTime) continue;
            spawned[i] = true;
            spawn(records[i]);
        }
    }

    BaseCharacter& mParent;
    // Seconds since the state was entered.
    float mRunStateTime = 0;
};
