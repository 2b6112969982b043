// A versus battle in which the computer's fighter stands still, for trying one skill at a time.
#pragma once

#include "battle/skill/BaseSkill.h"
#include "engine/scene/World.h"
#include "support/BattleTest.h"

class SkillTest : public BattleTest {
protected:
    // Both idle, facing each other, with full KI. It may be called again for a fresh battle.
    void Duel(int playerId = 0, int npcId = 0, float playerX = -30, float npcX = 30);

    static void StartUltimate(BaseCharacter& fighter);
    // Spawns the template at an offset from the fighter, facing its opponent, and starts its skill if it has one.
    static Ref<Object> Launch(BaseCharacter& owner, std::string_view templateText, Vec2 offset = {10, 5});

    // The template of a round skill with these components and no look.
    static std::string Bare(std::string_view components, float radius = 10);
    // That of a shot or a beam, by its tag, that stays where it is put and does nothing.
    static std::string HangingShot(std::string_view tag);

    template <class T>
    static std::vector<Ref<T>> All() {
        return BattleManager::I().Obj().Scene()->GetComponentsInChildren<T>();
    }
};
