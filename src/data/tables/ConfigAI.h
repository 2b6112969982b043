// The computer opponent's temperaments, several for each difficulty.
#pragma once

#include "data/GameEnums.h"
#include "data/tables/BNDataTable.h"

// One temperament. Before `Fields` fills it, a row is EASY with every range, rate and delay at
// zero.
struct ConfigAIRecord {
    void Fields(FieldList& fields);

    // The key for `GetRecord`, which returns the first row when an id occurs twice.
    int id = 0;
    // Rows may share a difficulty, which is why `GetAiLevel` returns a list and not one row.
    GameDifficult diffcult = GameDifficult::EASY;

    // World units.
    float melee_range = 0;
    float defend_move_range = 0;
    float strong_atk_range = 0;

    // Chances, in percent.
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;

    // Seconds.
    float action_delay = 0;
    float think_delay = 0;
};

// Lookup by id is inherited; this adds the lookup by difficulty.
struct ConfigAI : BNDataTable<ConfigAIRecord> {
    std::vector<const ConfigAIRecord*> GetAiLevel(GameDifficult difficulty) const;
};
