/*
 * Names the columns of an opponent row for the field list and picks out the rows of one
 * difficulty.
 */
#include "data/tables/ConfigAI.h"

void ConfigAIRecord::Fields(FieldList& fields) {
    fields.Add("id", id);
    // The key has to match the column in the table asset, so its spelling cannot change on one
    // side alone.
    fields.Add("diffcult", diffcult);
    fields.Add("melee_range", melee_range);
    fields.Add("defend_move_range", defend_move_range);
    fields.Add("strong_atk_range", strong_atk_range);
    fields.Add("defend_rate", defend_rate);
    fields.Add("counter_atk_rate", counter_atk_rate);
    fields.Add("counter_strong_atk_rate", counter_strong_atk_rate);
    fields.Add("counter_counter_rate", counter_counter_rate);
    fields.Add("counter_block_rate", counter_block_rate);
    fields.Add("block_counter_rate", block_counter_rate);
    fields.Add("melee_rate", melee_rate);
    fields.Add("atk_combo_rate", atk_combo_rate);
    fields.Add("atk_strong_rate", atk_strong_rate);
    fields.Add("counter_tate", counter_tate);
    fields.Add("stop_atk_rate", stop_atk_rate);
    fields.Add("dash_counter_rate", dash_counter_rate);
    fields.Add("dash_atk_combo_rate", dash_atk_combo_rate);
    fields.Add("dash_atk_strong_rate", dash_atk_strong_rate);
    fields.Add("dash_atk_counter_rate", dash_atk_counter_rate);
    fields.Add("normal_skill_rate", normal_skill_rate);
    fields.Add("super_skill_rate", super_skill_rate);
    fields.Add("charge_rate", charge_rate);
    fields.Add("transorm_rate", transorm_rate);
    fields.Add("action_delay", action_delay);
    fields.Add("think_delay", think_delay);
}

// Scans the whole table, as the base class searches by id alone, and keeps table order. The
// pointers lead into `records` and last only until the table is loaded again or resized. A
// difficulty without rows gives an empty list, so check before picking from it.
std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(GameDifficult difficulty) const {
    std::vector<const ConfigAIRecord*> rows;
    for (const ConfigAIRecord& row : records)
        if (row.diffcult == difficulty) rows.push_back(&row);
    return rows;
}
