// The base of the skills that touch things. It holds what they share: the casts and the walk over their results,
// dealing a hit, the messages to the owner's state, and handing the fighters back as they were when it goes.
#pragma once

#include "battle/fighter/HitData.h"
#include "battle/skill/BaseSkill.h"
#include "battle/skill/SpawnPrefabsHitFX.h"
#include "engine/physics/Physics.h"
#include "skills/common/FighterHold.h"

class FighterEffectSpam;
struct TimedSpawn;

// One thing that a skill's cast has found.
struct SkillContact : CastHit {
    enum class Kind { Blast, Beam, Fighter, Other };

    Kind kind = Kind::Other;
    // For a blast or a beam.
    Ref<BaseSkill> skill;
    Ref<BaseCharacter> fighter;
};

using SkillContacts = std::vector<SkillContact>;

enum class SkillMessage {
    // The owner goes back to idle.
    End,
    // The ultimate no longer ends by time, and taps push the beam.
    Struggle,
    // After either of these the owner takes its own losing hit.
    Lost,
    Missed,
};

class CombatSkill : public BaseSkill {
public:
    static constexpr ShakeData NormalShake{1, 0.3f};
    static constexpr ShakeData BigShake{1.5f, 0.5f};

    // Runs `Step`, or removes a skill whose owner has left the battle.
    void Update() override;
    // An override calls this too.
    void OnDestroy() override;

protected:
    // Every frame, also before the skill is started.
    virtual void Step() {}

    BaseCharacter& Opponent() const;
    FighterEffectSpam& Spawner() const;
    bool IsOwnerInUltimate() const;
    // Most ultimates do not outlast a blow to their owner.
    bool IsOwnerHit() const;
    // Reaches only an owner that is in its ultimate.
    void Tell(SkillMessage message) const;
    void PlaySound(SoundIndex sound) const;
    // Copies the owner's hits of these kinds into `hitNormal` and `hitHard`.
    void TakeHits(HitDataIndexName normal = HitDataIndexName::ULTIMATE_MOVE_1,
                  HitDataIndexName hard = HitDataIndexName::ULTIMATE_MOVE_0);

    // All of these look at `targetMask` and leave out the skill's own object. A collider is cast as the box of its
    // world bounds, turned as its object is unless `degrees` says otherwise.
    SkillContacts CastBox(const Collider& collider, std::optional<float> degrees = {}) const;
    SkillContacts CastBox(Vec2 center, Vec2 size, float degrees) const;
    SkillContacts CastCircle(Vec2 center, float radius) const;
    SkillContacts CastRay(Vec2 origin, Vec2 direction, float distance) const;

    // The usual walk: a blast is destroyed, a fighter goes to `onFighter`, and a beam ends the ultimate and the walk.
    // Answers that beam.
    std::optional<SkillContact> Walk(const SkillContacts& contacts,
                                     const std::function<void(const SkillContact&)>& onFighter) const;
    // Deals the hit, shakes the camera, shows the hit's effect at the point and plays the sound.
    void Strike(BaseCharacter& target, const HitData& hit, Vec2 point, ShakeData shake,
                SoundIndex sound = SoundIndex::None) const;
    void Strike(const SkillContact& contact, const HitData& hit, ShakeData shake,
                SoundIndex sound = SoundIndex::None) const {
        Strike(*contact.fighter, hit, contact.point, shake, sound);
    }

    // Nothing for an empty template. The object is not started.
    Ref<Object> SpawnAt(const Template& prefab, Vec2 position, Vec2 right = {1, 0}) const;
    // At its offset from the owner, facing the opponent, and not started.
    Ref<Object> SpawnFromOwner(const TimedSpawn& entry);
    // The same at any place. Unless the entry ends by itself, the object goes with this skill.
    Ref<Object> SpawnEntry(const TimedSpawn& entry, Vec2 position);
    // Starts the skill on a spawned object for this skill's owner.
    Ref<BaseSkill> Launch(Ref<Object> object) const;

    // Whether the collider is wholly past a side of the battle camera's view.
    static bool HasLeftView(const Collider& collider);
    // Of every effect on the object and below it. A speed of 1 leaves them as they are.
    void SetPlaybackSpeed(float speed) const;

    HitData hitNormal, hitHard;
    // Whatever is taken from a fighter through this is given back when the skill goes.
    FighterHold hold;

private:
    SkillContacts Classify(const std::vector<CastHit>& hits) const;

    std::vector<Ref<Object>> mDependents;
};
