// The story's stages, in the order they are played.
#pragma once

#include <vector>

#include "data/RewardData.h"

class FieldList;

struct StoryModeMission {
    void Fields(FieldList& fields);

    bool IsBoss = false;
    // The first is the opponent.
    std::vector<int> CharacterIds;
    int MapId = 0;
    RewardData Reward;
    // For a replay.
    RewardData AlternativeReward;
    GameDifficult AILevel = GameDifficult::EASY;
    // Factors on the opponent's health and damage.
    float HPScale = 1;
    float DamageScale = 1;
    // The stage's index in its table.
    int MissionID = 0;
};

struct ConfigStoryMode {
    void Fields(FieldList& fields);
    void SetID();

    std::vector<StoryModeMission> Data;
};
