/*
 * Reads one power level of a fighter from its config and works the damage scale into its hits.
 * Load formats the name into the config path, the Fields methods tie each member to its key, and
 * the scaling follows once everything is read.
 */
#include "battle/fighter/CharacterInfo.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"

CharacterInfo CharacterInfo::Load(const std::string& name) {
    CharacterInfo level = Resources::Load<CharacterInfo>(fmt::format(GameConfig::FIGHTER_CONFIG_PATH, name));
    // Rounded to whole damage, so 40 at a scale of 1.25 becomes 50. The scaling is done on this
    // copy, and damageScale keeps its value, so applying it again elsewhere would count it twice.
    for (HitData& hit : level.hitDataList) hit.dame = RoundToInt(float(hit.dame) * level.damageScale);
    return level;
}

void CharacterInfo::Fields(FieldList& fields) {
    fields.Add("fighterName", fighterName);
    fields.Add("isFemale", isFemale);
    fields.Add("isWeaponts", isWeaponts);
    fields.Add("isSpawnProjectileCombo4", isSpawnProjectileCombo4);
    fields.Add("animatorController", animatorController);
    fields.Add("skinConfigs", skinConfigs);
    fields.Add("maxHP", maxHP);
    fields.Add("def", def);
    fields.Add("maxKI", maxKI);
    // Has to follow the reading of both values. BaseCharacter divides health by maxHP, so 0 must
    // not get through.
    fields.Check(maxHP > 0 && maxKI > 0, "maxHP and maxKI must be above 0");
    fields.Add("moveSpd", moveSpd);
    fields.Add("ghostColor", ghostColor);
    fields.Add("projectileCombo4", projectileCombo4);
    fields.Add("normalMoveData", normalMoveData);
    fields.Add("ultimateMoveData", ultimateMoveData);
    fields.Add("superMoveData", superMoveData);
    fields.Add("chargeEnergyData", chargeEnergyData);
    fields.Add("atkData", atkData);
    fields.Add("counterStateData", counterStateData);
    fields.Add("teleportStateData", teleportStateData);
    fields.Add("dashStateData", dashStateData);
    fields.Add("hitDataList", hitDataList);
    fields.Add("damageScale", damageScale);
    fields.Add("soundData", soundData);
    fields.Add("TotalDamage", TotalDamage);
    fields.Add("ComboAtkAnim", ComboAtkAnim);
    fields.Add("ComboAtkSize", ComboAtkSize);
    fields.Add("flourishes", flourishes);
}

void CharacterInfo::Flourishes::Fields(FieldList& fields) {
    fields.Add("intro", intro);
    fields.Add("transform", transform);
    fields.Add("getUp", getUp);
    fields.Add("win", win);
}
