// The save reaches the disk without holding up a frame: a dragged setting is written when the finger lifts, and the
// disk's steps run on the writer's thread, even through a fight's deciding blow.
#include <mutex>
#include <thread>

#include "data/player/GameData.h"
#include "support/BattleTest.h"

namespace fs = std::filesystem;

namespace {

// Each step that a save took, with the thread that took it.
struct Steps {
    struct Step {
        std::thread::id thread;
        std::string what;
    };

    // Locked, because the writer's thread may add a step while the test is counting.
    int Writes() {
        const std::scoped_lock lock(mutex);
        return int(std::ranges::count(steps, std::string("write"), &Step::what));
    }

    std::mutex mutex;
    std::vector<Step> steps;
};

// Notes each step and then hands it to the real disk, so saves still reach the files that the game
// loads after a kill. The steps are shared because the save manager owns this disk while the test
// goes on reading them.
class NotingDisk : public SaveDisk {
public:
    explicit NotingDisk(std::shared_ptr<Steps> steps) : mSteps(std::move(steps)) {}

    bool WriteAndSync(const fs::path& file, std::string_view bytes) override {
        Note("write");
        return SaveDisk::WriteAndSync(file, bytes);
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        Note("rename");
        return SaveDisk::Rename(from, to);
    }

private:
    void Note(std::string what) {
        const std::scoped_lock lock(mSteps->mutex);
        // The thread is asked for inside the call, so the entry names the one that ran the disk
        // step.
        mSteps->steps.push_back({std::this_thread::get_id(), std::move(what)});
    }

    std::shared_ptr<Steps> mSteps;
};

class SaveWrites : public BattleTest {
protected:
    std::shared_ptr<Steps> NoteSteps() {
        auto steps = std::make_shared<Steps>();
        // Steps taken before this swap are not noted, so it is done just before the action being
        // measured.
        SaveGameManager::I().SetDisk(std::make_unique<NotingDisk>(steps));
        return steps;
    }
};

TEST_F(SaveWrites, ADraggedSliderIsWrittenWhenItIsLetGoNotEveryFrame) {
    struct Case {
        const char* popup;
        const char* slider;
        float (GameData::*volume)() const;
    };
    for (const Case& c : {Case{"the settings", "SoundSlider", &GameData::GetSoundStatus},
                          Case{"the pause", "MusicSlider", &GameData::GetMusicStatus}}) {
        SCOPED_TRACE(c.popup);
        Do("returning; until MainMenu");
        if (c.popup == std::string("the settings")) {
            Do("open Popup/SettingPopup; wait 0.5");
        } else {
            Begin();
            Do("tap PauseButton; wait 0.5");
        }
        const float before = (GameData::I().*c.volume)();
        const std::shared_ptr<Steps> steps = NoteSteps();
        Do(fmt::format("drag {} -120 2", c.slider));
        const float dragged = (GameData::I().*c.volume)();
        EXPECT_LT(dragged, before - 0.1f);
        EXPECT_GE(steps->Writes(), 1);
        // A write for every frame of the drag would pass this limit, while the check above makes
        // sure that the release wrote at all.
        EXPECT_LE(steps->Writes(), 5);

        // Killed without a Quit(), so the dragged value can only come back from what was already
        // on the disk.
        Kill();
        Do("until MainMenu");
        EXPECT_FLOAT_EQ((GameData::I().*c.volume)(), dragged);
        Quit();
        // Removed after Quit(), so that the second case starts without the first one's save.
        fs::remove_all(data.Path());
    }
}

TEST_F(SaveWrites, NoDiskStepOfTheSaveRunsOnTheGamesThread) {
    Do("returning; until MainMenu");
    const std::shared_ptr<Steps> steps = NoteSteps();
    const int wins = GameData::I().GetWinCount();
    Begin();
    // With one point of health left, the opponent falls to the first blow that lands; the win
    // count proves that the fight was decided.
    Do("set p2.hp 1; fight 20; wait 4");
    EXPECT_EQ(GameData::I().GetWinCount(), wins + 1);
    // Held to the end of the test, since the writer could otherwise add to the list while it is
    // read. The emptiness check keeps the loop from passing on no steps.
    const std::scoped_lock lock(steps->mutex);
    EXPECT_THAT(steps->steps, testing::Not(testing::IsEmpty()));
    for (const Steps::Step& step : steps->steps) EXPECT_NE(step.thread, std::this_thread::get_id()) << step.what;
}

}  // namespace
