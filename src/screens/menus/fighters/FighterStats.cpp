/*
 * Writes three stats as numbers and scales each bar between the roster's lowest and highest value.
 */
#include "screens/menus/fighters/FighterStats.h"

#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FighterStats);

namespace {

// The share of its bar that the roster's weakest still fills.
constexpr float LeastFill = 0.1f;

void ShowStat(Text& text, Image& bar, int value, int min, int delta) {
    text.SetNumber(value);
    // With a minimum of 100 and a delta of 400, a value of 300 fills 200 * 0.9 / 400 + 0.1 = 0.55
    // of the bar; the minimum fills 0.1 and 500 fills it all. A delta of 0 would divide by zero,
    // so the bar is simply full.
    bar.fillAmount = delta > 0 ? Clamp01(float(value - min) * (1 - LeastFill) / float(delta) + LeastFill) : 1;
}

}  // namespace

void FighterStats::Fields(FieldList& fields) {
    fields.Add("StateHpText", StateHpText);
    fields.Add("StateDmgText", StateDmgText);
    fields.Add("StateKiText", StateKiText);
    fields.Add("StatHpBar", StatHpBar);
    fields.Add("StatDmgBar", StatDmgBar);
    fields.Add("StatKiBar", StatKiBar);
}

void FighterStats::Show(const ConfigFighterRecord& fighter) {
    const ConfigFighter& roster = *ConfigDataManager::configFighter;
    ShowStat(*StateHpText, *StatHpBar, fighter.ConfigHp, roster.MinHp, roster.DeltaHp);
    ShowStat(*StateDmgText, *StatDmgBar, fighter.ConfigDmg, roster.MinDmg, roster.DeltaDmg);
    ShowStat(*StateKiText, *StatKiBar, fighter.ConfigKi, roster.MinKi, roster.DeltaKi);
}
