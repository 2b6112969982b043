/*
 * Checks the music and sounds of the interface and of a fighter by what reaches the fake audio
 * device. Its list of played sounds grows with each start and keeps the current volume, pause and
 * stop of each entry, so a sound that starts again appears as a new entry. The last test goes
 * through the shipped data instead and needs no playback.
 */
#include <set>

#include "framework/audio/AudioHandle.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace {

class FrameworkAudio : public EngineTest {
protected:
    AudioManager& Manager() {
        return *Resources::LoadTemplate("Scenes/Parts/AudioManager").Instantiate()->GetComponent<AudioManager>();
    }

    // Gives the handle a record for the charging loop alone, so other indices have nothing to
    // play.
    Ref<AudioHandle> Fighter() {
        SoundData charge;
        charge.soundIndex = SoundIndex::KI_CHARGE_LOOP;
        charge.clip = SoundClip::Load("Sound/Fight/KiChargeLoop");
        charge.isLoop = true;
        const Ref<AudioHandle> handle = Spawn<AudioHandle>();
        handle->InitAudio({charge});
        return handle;
    }
};

TEST_F(FrameworkAudio, TheCurrentMusicIsNotRestartedAndFollowsItsVolume) {
    AudioManager& manager = Manager();
    manager.PlayMusic(MusicIndex::MAIN);
    manager.PlayMusic(MusicIndex::MAIN);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_TRUE(audio.played[0].loop);

    // Sets the volume despite its name, and acts on music that is already playing.
    manager.GetVolumeMusic(0.25f);
    manager.PauseMusic();
    EXPECT_EQ(audio.played[0].volume, 0.25f);
    EXPECT_TRUE(audio.played[0].paused);

    manager.GetVolumeSound(0);
    // At volume 0 the sound is still started, only silently, so turning the volume up later needs
    // no special case here.
    manager.PlaySound(MenuSoundIndex::CLICK);
    EXPECT_THAT(audio.played.at(1).file, testing::HasSubstr("Click"));
    EXPECT_EQ(audio.played[1].volume, 0);
}

TEST_F(FrameworkAudio, PlayingAgainCancelsAFadeAndTakesThePlayersVolume) {
    const Ref<AudioHandle> handle = Fighter();
    // Has no record, so it adds no entry, and entry 0 is the charging loop.
    handle->PlaySound(SoundIndex::JUMP);
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    Wait(0.2f);
    EXPECT_THAT(audio.played.at(0).volume, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    *AudioHandle::PlayerVolume = [] { return 0.5f; };
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    // Longer than the fade takes. Were the old fade still running, it would lower or stop the new
    // sound by now.
    Wait(1);
    ASSERT_EQ(audio.played.size(), 2u);
    EXPECT_EQ(audio.played[1].volume, 0.5f);
    EXPECT_FALSE(audio.played[1].stopped);

    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    Wait(0.5f);
    EXPECT_TRUE(audio.played[1].stopped);
}

TEST_F(FrameworkAudio, ALoopEndsWithItsFighter) {
    const Ref<AudioHandle> handle = Fighter();
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->Obj().Destroy();
    // The handle is gone, so nobody could stop the loop later; it has to end with its owner.
    Step();
    EXPECT_TRUE(audio.played.at(0).stopped);
}

// Each name that the code asks for, a fighter's or the interface's, has a sound, and no two share one.
TEST_F(FrameworkAudio, EveryIndexHasASoundOfItsOwn) {
    const auto expectOwnClips = [](const Json& records, std::string_view key, auto first) {
        std::map<std::string, std::string, std::less<>> clips;
        for (const Json& record : records.Items()) clips[record[key].AsString()] = record["clip"].AsString();
        std::set<std::string> distinct;
        // Walks the enumeration upwards from the given value until a number has no name, so its
        // values must follow one another without gaps.
        for (auto index = first; !EnumName(index).empty(); index = decltype(first)(int(index) + 1)) {
            const auto clip = clips.find(EnumName(index));
            // Ends only this helper on a failure; the other list is still checked.
            ASSERT_NE(clip, clips.end()) << EnumName(index);
            EXPECT_NO_THROW(SoundClip::Load(clip->second));
            EXPECT_TRUE(distinct.insert(clip->second).second) << clip->second << " is played twice";
        }
    };
    expectOwnClips(Resources::ReadJson("CharacterInfo/Parts/Sounds")["soundData"], "soundIndex", SoundIndex::TELEPORT);
    expectOwnClips(Resources::ReadJson("Scenes/Parts/AudioManager")["AudioManager"]["sounds"], "soundIndex",
                   MenuSoundIndex::BACK);
}

}  // namespace
