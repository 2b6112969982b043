// One power level of a fighter, loaded from "CharacterInfo/<name>". Each fighter has a copy of its own, since
// some skills change the hits they use.
#pragma once

#include <array>

#include "app/GameConfig.h"
#include "battle/fighter/HitData.h"
#include "battle/fighter/StateData.h"
#include "framework/audio/AudioHandle.h"

struct CharacterInfo {
    // With `damageScale` worked into the hits. Throws AssetError.
    static CharacterInfo Load(const std::string& name);

    void Fields(FieldList& fields);

    std::string fighterName;
    bool isFemale = false;
    bool isWeaponts = false;
    // The fourth combo step fires `projectileCombo4` in place of its animation.
    bool isSpawnProjectileCombo4 = false;
    // The skeleton's template. A power-up changes the skin only when this differs.
    std::string animatorController;
    std::string skinConfigs;
    int maxHP = 0;
    int def = 0;
    float maxKI = 0;
    Vec2 moveSpd{};
    Color ghostColor;
    Projectile projectileCombo4;
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::array<AtkStateData, GameConfig::MAX_ATK_COMBO> atkData;
    CounterStateData counterStateData;
    TeleportStateData teleportStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    // Lets a higher level inherit the hits of the one below and deal more with them.
    float damageScale = 1;
    std::vector<SoundData> soundData;
    // The figure that the menus show.
    int TotalDamage = 0;
    std::array<std::string, GameConfig::MAX_ATK_COMBO> ComboAtkAnim;
    // The attack box's width for each kind of hit, from `ATK_COMBO_1` on.
    std::vector<float> ComboAtkSize;

    // Animations for show, which no rule waits for. Where one is empty the fighter keeps the pose it has.
    struct Flourishes {
        void Fields(FieldList& fields);

        std::string intro, transform, getUp, win;
    } flourishes;
};
