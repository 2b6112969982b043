// What a battle tells the tutorial, which stands above it. A component anywhere in the scenes implements this.
#pragma once

#include "engine/base/Ref.h"

class BaseCharacter;

class BattleTutorial {
public:
    // Empty when the game has none.
    static Ref<BattleTutorial> Find();
    // Empty unless a tutorial is running.
    static Ref<BattleTutorial> Running();

    virtual ~BattleTutorial() = default;

    virtual void SetupBattleTutorial(Ref<BaseCharacter> player, Ref<BaseCharacter> npc) = 0;
    virtual void StartTutorialMove() = 0;
    virtual void SetBlockSuccess() = 0;
    virtual void SetPlaySuperKI() = 0;
};
