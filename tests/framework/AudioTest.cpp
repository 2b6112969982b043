#include "framework/audio/AudioHandle.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace {

class FrameworkAudio : public EngineTest {
protected:
    AudioManager& Manager() {
        return *Resources::LoadTemplate("Scenes/Parts/AudioManager").Instantiate()->GetComponent<AudioManager>();
    }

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

    manager.GetVolumeMusic(0.25f);
    manager.PauseMusic();
    EXPECT_EQ(audio.played[0].volume, 0.25f);
    EXPECT_TRUE(audio.played[0].paused);

    manager.GetVolumeSound(0);
    manager.PlaySound(MenuSoundIndex::CLICK);
    EXPECT_THAT(audio.played.at(1).file, testing::HasSubstr("Click"));
    EXPECT_EQ(audio.played[1].volume, 0);
}

TEST_F(FrameworkAudio, PlayingAgainCancelsAFadeAndTakesThePlayersVolume) {
    const Ref<AudioHandle> handle = Fighter();
    handle->PlaySound(SoundIndex::JUMP);
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    Wait(0.2f);
    EXPECT_THAT(audio.played.at(0).volume, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    *AudioHandle::PlayerVolume = [] { return 0.5f; };
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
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
    Step();
    EXPECT_TRUE(audio.played.at(0).stopped);
}

}  // namespace
