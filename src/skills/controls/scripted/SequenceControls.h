// The controls that play a list of timed animations on their owner. An entry's place in the list decides what
// happens as it begins and ends. They send no message: their state ends them.
#pragma once

#include "battle/fighter/StateData.h"
#include "skills/common/CombatSkill.h"

class SpriteRenderer;

struct SequenceAnimData {
    void Fields(FieldList& fields);

    // The seconds before the entry begins, and until it ends; the animation's own length plays no part.
    float DelayTime = 0;
    std::string AnimName;
    float PlayTime = 1;
};

class SequenceControl : public CombatSkill {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;

    std::vector<SequenceAnimData> AnimPlayList;
    // How far from the opponent a jump lands.
    float EnemyOffset = 0;

protected:
    // Of the opponent, as seen from the middle of the view.
    enum class Side { Near, Far };

    virtual void OnAnimBegin(int id) = 0;
    virtual void OnAnimComplete(int id) = 0;
    virtual void Play(const std::string& animation) const;

    // To the near side where the far one lies outside the arena.
    void JumpTo(Side side) const;
    // Starts a `DelayMultiHitSkill` that stays with the fighter.
    void StickTo(BaseCharacter& fighter, const Template& multiHit, Vec2 position) const;

private:
    Routine CRUpdateSkill();
};

// Twice over: vanishes, comes out in front of the opponent and strikes. The first strike leaves a multi-hit effect.
class TimeBreakControl : public SequenceControl {
public:
    void Fields(FieldList& fields) override;

    Template NormalHitEffect;
    // Only shown: it is not started as a skill.
    Projectile HardHitEffect;

private:
    enum Entry { FirstVanish, FirstStrike, SecondVanish, LastStrike };

    void OnAnimBegin(int id) override;
    void OnAnimComplete(int id) override;
    void TeleportToEnemy() const;
    // Answers the fighter that it has hit, if any.
    Ref<BaseCharacter> StrikeAhead(const HitData& hit) const;
};

// Begins to glow, passes through the opponent and leaves a multi-hit effect on it, then turns and fires a beam.
class UltraInstictControl : public SequenceControl {
public:
    void Fields(FieldList& fields) override;
    void StartSkill(Ref<BaseCharacter> owner_) override;
    void LateUpdate() override;
    void OnDestroy() override;

    Template HitEffect;
    Projectile KameSkillData;
    // The seconds in which the glow fades in.
    float WhiteEffectTime = 0.5f;
    // Played on the opponent, from the pass until the beam.
    std::string CustomHurtAnimation;

private:
    enum Entry { Awakening, Lunge, Pass, Turn };

    void OnAnimBegin(int id) override;
    void OnAnimComplete(int id) override;
    void Play(const std::string& animation) const override;
    void TeleportPassEnemy();
    void SetGlow(float alpha) const;

    std::vector<Ref<SpriteRenderer>> mUltraWhiteEffects;
    float mUltraWhiteEffectTime = 0;
    Ref<Object> mBeam;
};
