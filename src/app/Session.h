// Where the player is in this run. The screens and the battle write it; start-up, analytics and the ad rules,
// which stand below them, read it.
#pragma once

#include <array>

#include "app/GameConfig.h"
#include "data/tables/ConfigStoryMode.h"
#include "engine/base/Ref.h"
#include "engine/base/RunLocal.h"

// The running battle's figures. The battle controller derives from it and keeps them up to date.
struct BattleStats {
    virtual ~BattleStats() = default;

    // Seconds.
    float mFightTime = 0;
    bool CanReborn = true;
    std::array<int, GameConfig::MAX_ATK_COMBO> Battle_Combo{};
    int Battle_Shot_skill = 0;
    int Battle_Ulti_skill = 0;
    int Battle_Enemy_combo = 0;
    int Battle_Enemy_shot_skill = 0;
    int Battle_Enemy_Ulti_skill = 0;
    int Battle_Enemy_Defend = 0;
};

struct Session {
    static Session& I() {
        static RunLocal<Session> session;
        return *session;
    }

    // Set when the battle controller wakes; it tests false once that is gone.
    Ref<BattleStats> Battle;
    // The story stage of the next fight.
    StoryModeMission CurrentMission;
    // The stars of the story stage just won.
    int MissionStar = 0;
    bool HasVisitMainMenu = false;
    // The battle tutorial or the menu tutorial is running.
    bool OnTutorial = false;
    // A battle is being left.
    bool IsUnloadScene = false;
    // An ad has bought one fight with a locked fighter.
    bool FreeTryAdsActivated = false;
    // The next fight is such a trial. The lose popup clears it.
    bool IsFreeTryFighter = false;
};
