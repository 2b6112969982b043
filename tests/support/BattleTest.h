// A scenario inside a battle. The player's fighter is worked through the touch controls.
#pragma once

#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "support/PlayerScenario.h"

class BattleTest : public PlayerScenario {
protected:
    enum class Opponent { Passive, Fighting };

    // Runs `battle <what>` for a player who is past their first match, up to the moment the fight begins.
    void Begin(std::string_view what = "VERSUS 0 1", Opponent opponent = Opponent::Passive);
    // The same in two steps, for a test that changes the player's record in between.
    void Open(std::string_view what);
    void AwaitFight(Opponent opponent = Opponent::Passive);

    // Stands the fighters at these places, and gives the camera and the walls time to follow.
    void Place(float playerX, float npcX);
    // Each fails the test when it does not come to that.
    void Await(const std::function<bool()>& done, double seconds = 5);
    void Await(const BaseCharacter& fighter, StateID state, double seconds = 5);
    // Taps the attack button until the combo is in its last step.
    void PlayCombo();

    static BattleManager& Battle() { return BattleManager::I(); }
    static BaseCharacter& Player() { return Battle().Player(); }
    static BaseCharacter& Npc() { return Battle().Npc(); }
    static float X(const BaseCharacter& fighter) { return fighter.Obj().Position().x; }
    static int Lost(const BaseCharacter& fighter) { return fighter.maxHP - fighter.HP(); }
    static int Damage(BaseCharacter& fighter, HitDataIndexName kind) { return fighter.RequireHitData(kind).dame; }
    // Lands one of the fighter's hits on its opponent.
    static void Strike(BaseCharacter& fighter, HitDataIndexName kind) {
        fighter.Opponent().OnGetHit(fighter.RequireHitData(kind), {});
    }
};
