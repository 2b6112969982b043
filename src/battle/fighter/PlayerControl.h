// The player's fighter: driven by the touch controls and strengthened by the boosters. Its fall loses the battle.
#pragma once

#include "battle/fighter/BaseCharacter.h"

class PlayerControl : public BaseCharacter {
public:
    PlayerControl();

    void OnGetHit(const HitData& hit, Vec2 position) override;
    bool PowerUpLevel() override;

private:
    void MakeFSM() override;
    void LoadLevelPower() override;
    void OnSideDefeated() override;
};
