// The names by which sounds and music are asked for.
#pragma once

// Two of these numberings start at 0 and keep None at -1, while the third gives 0 to None.
inline namespace Corvane {

enum class MenuSoundIndex { None = -1, BACK, FIGHT, READY, KO, CLICK, CHOOSE, NOTE, COIN, REWARD, WIN, LOSE, TICK };

enum class MusicIndex { None = -1, MAIN, ARCADE, VERUS, PREPARE, CHOOSE_FIGHTER, BATTLE };

// None is 0 here, so a value-initialised SoundIndex is None, whereas a value-initialised
// MenuSoundIndex is BACK.
enum class SoundIndex {
    None,
    TELEPORT,
    KI_CHARGE_START,
    KI_CHARGE_LOOP,
    JUMP,
    ATK_1,
    ATK_2,
    ATK_3,
    HIT_1,
    HIT_2,
    HIT_3,
    HIT_4,
    HIT_5,
    NORMAL_SKILL,
    FINAL_SKILL_CHARGE,
    FINAL_SKILL_LAUNCH,
    TRANSFORM,
    COUNTER,
    GROUND_SMASH,
    DASH,
    START_SKILL,
    HIT_SKILL,
    HIT_SKILL_FINAL,
    WALK,
    ATK_4,
    START_BATTLE,
    HIT_NORMAL_SKILL,
    DEAD,
    SPAWN_BULLET,
    THROW_BULLET,
    START_KI,
    END_KI,
};

}  // namespace Corvane
