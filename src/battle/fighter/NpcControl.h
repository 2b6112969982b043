// The computer's fighter: driven by `AIControl`, and as strong as the stage or the player's experience makes it.
#pragma once

#include "battle/fighter/BaseCharacter.h"

class AIControl;

class NpcControl : public BaseCharacter {
public:
    void InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                     std::vector<CharacterInfo> levels) override;
    void OnGetDame(int dame) override;
    void OnWin() override;

    Ref<AIControl> GetAIControl() const;

private:
    void MakeFSM() override;
    void LoadLevelPower() override;
    void OnSideDefeated() override;
};
