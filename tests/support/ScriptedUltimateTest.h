// A battle for trying a data-driven ultimate, or one of its bullets, that is written in the test itself.
#pragma once

#include <fmt/core.h>

#include "support/SkillTest.h"

class ScriptedUltimateTest : public SkillTest {
protected:
    using Hits = std::vector<HitDataIndexName>;

    // A duel in which the player's three ultimate hits can be told apart by their damage, and none of them pushes.
    void Spar(float playerX = -30, float npcX = 30) {
        Duel(0, 0, playerX, npcX);
        for (const auto& [damage, kind] : mKinds) {
            Player().RequireHitData(kind).dame = damage;
            Player().RequireHitData(kind).pushVector = {};
        }
    }

    // Runs the component, with a box for its strikes, as the player's ultimate in place of the real one.
    static Ref<Object> Play(std::string_view component, std::string_view fields) {
        UltimateMoveData& move = Player().currentPowerData().ultimateMoveData;
        move = {};
        move.endTime = 60;
        StartUltimate(Player());
        return Launch(Player(),
                      fmt::format(R"({{"extends": "FX/Lasting", "BoxCollider": {{"size": [30, 30]}}, "{}": {{{}}}}})",
                                  component, fields),
                      {});
    }

    static bool InUltimate() { return Player().stateID() == StateID::UltimateSkillStateID; }

    // The ultimate hits that the computer's fighter takes meanwhile.
    Hits HitsWithin(double seconds) {
        Hits hits;
        int lost = Lost(Npc());
        const auto note = [&] {
            if (const int damage = Lost(Npc()) - std::exchange(lost, Lost(Npc()))) hits.push_back(mKinds.at(damage));
            return false;
        };
        Game().WaitUntil(note, seconds);
        return hits;
    }

    static constexpr HitDataIndexName Normal = HitDataIndexName::ULTIMATE_MOVE_1;
    static constexpr HitDataIndexName Stun = HitDataIndexName::ULTIMATE_MOVE_2;
    static constexpr HitDataIndexName Final = HitDataIndexName::ULTIMATE_MOVE_0;

private:
    const std::map<int, HitDataIndexName> mKinds{{1, Normal}, {2, Stun}, {3, Final}};
};
