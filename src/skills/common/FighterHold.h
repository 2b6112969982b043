// What a skill has taken from the fighters. `Release` gives back exactly that, so however the skill ends nobody is
// left frozen, floating, slowed or untouchable, and what another skill holds is left alone.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

class BaseCharacter;

class FighterHold {
public:
    enum class Kind { Body, Gravity, Freedom, AnimationSpeed, Animation };

    // Nothing can hit the fighter. A dead one does not get its body back.
    void DisableBody(BaseCharacter& fighter);
    void SuspendGravity(BaseCharacter& fighter);
    // Stops its states and its skeleton.
    void Freeze(BaseCharacter& fighter);
    void SetAnimationSpeed(BaseCharacter& fighter, float speed);
    // Plays once, and keeps the fighter's states from playing anything else.
    void ForceAnimation(BaseCharacter& fighter, std::string_view animation);

    // Gives back one kind early, or everything.
    void Release(Kind kind);
    void Release();

private:
    struct Taken {
        Ref<BaseCharacter> fighter;
        Kind kind;
    };

    static void GiveBack(const Taken& taken);

    std::vector<Taken> mTaken;
};
