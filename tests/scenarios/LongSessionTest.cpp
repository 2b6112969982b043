// Battle after battle leaves nothing behind.
#include <malloc.h>

#include "engine/scene/World.h"
#include "support/BattleTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return int64_t(heap.uordblks + heap.hblkhd);
#endif
}

class LongSession : public BattleTest {
protected:
    static constexpr int RoundLength = 10;

    void WinAndLeave() {
        Do("set p2.hp 0; until Popup/WinPopup");
        for (int press = 0; press < 40 && BattleManager::IsInstanceValid(); ++press) Do("back; wait 0.3");
    }

    // What a fighter, an arena or a screen first loads is kept, so the same ten battles come round again. Each is
    // left in the middle of two ultimates: by the pause menu, or by a win.
    void PlayRound() {
        for (int battle = 0; battle < RoundLength; ++battle) {
            Begin(fmt::format("VERSUS {} {}", 3 * battle, 3 * battle + 1));
            Do("set p1.ki 999; set p2.ki 999; tap ULTIMATE-Button");
            Npc().TryUltimate();
            Do("wait 1.5");
            if (battle % 3 == 0)
                WinAndLeave();
            else
                Do("tap PauseButton; tap ButtonExit");
            Await([] { return !BattleManager::IsInstanceValid() && !Session::I().IsUnloadScene; });
        }
        Do("wait 6");
    }
};

TEST_F(LongSession, AfterTwoHundredBattlesTheObjectsAndTheMemoryAreWhatTheyWereAfterTen) {
    constexpr int Battles = 200;
    constexpr int64_t Slack = 256 * 1024;
    PlayRound();
    const int objects = World::I().CountObjects();
    const int64_t bytes = HeapBytes();
    for (int played = RoundLength; played < Battles; played += RoundLength) PlayRound();
    RecordProperty("objects", fmt::format("{} then {}", objects, World::I().CountObjects()));
    RecordProperty("heap", fmt::format("{} then {}", bytes, HeapBytes()));
    EXPECT_EQ(World::I().CountObjects(), objects);
    EXPECT_LT(HeapBytes(), bytes + Slack);
}

}  // namespace
