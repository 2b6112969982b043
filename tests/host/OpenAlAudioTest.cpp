/*
 * Renders OpenAlAudio into memory through its loopback output and measures the samples. The tests
 * start voices on a generated tone, and Listen renders the next stretch and reports its peak and
 * frequency. Voices move on only as Listen renders, so the lengths passed to it are the clock of
 * these tests.
 */
#include "host/sound/OpenAlAudio.h"

#include "support/EngineTest.h"

namespace {

constexpr int Rate = OpenAlAudio::LoopbackRate;

// Half a second of a 440 Hz tone, as a WAV file.
std::string Tone() {
    std::string bytes;
    // Appends the lowest bytes of the value in memory order, which is the order a WAV file needs
    // as long as the machine is little-endian.
    const auto add = [&bytes](int value, size_t size) { bytes.append(reinterpret_cast<const char*>(&value), size); };
    const int samples = Rate / 2;
    bytes += "RIFF", add(36 + samples * 2, 4), bytes += "WAVEfmt ", add(16, 4), add(1, 2), add(1, 2);
    add(Rate, 4), add(Rate * 2, 4), add(2, 2), add(16, 2), bytes += "data", add(samples * 2, 4);
    for (int i = 0; i < samples; ++i) add(int(8000 * std::sin(2 * Pi * 440 * float(i) / Rate)), 2);
    return bytes;
}

class OpenAlAudioTest : public EngineTest {
protected:
    struct Heard {
        float peak = 0;
        float hertz = 0;
    };

    OpenAlAudioTest() { data.Write("Tone.wav", Tone()); }

    // The second half of the time, by when the mixer has faded any change in.
    Heard Listen(float seconds = 0.1f) {
        std::vector<float> samples(size_t(seconds * Rate));
        mixer.Render(samples);
        Heard heard;
        for (size_t i = samples.size() / 2; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Each rise through zero is one period. Only half of the time is counted, so one rise
            // stands for 2 / seconds hertz: 20 at the usual 0.1 seconds, which is why the tests
            // allow 25.
            if (samples[i - 1] <= 0 && samples[i] > 0) heard.hertz += 2 / seconds;
        }
        return heard;
    }
    bool Sounds(float seconds = 0.1f) { return Listen(seconds).peak > 0.01f; }

    OpenAlAudio mixer{OpenAlAudio::Output::Loopback};
    const std::string tone = data.Path() / "Tone.wav";
};

TEST_F(OpenAlAudioTest, VolumeAndPitchAreHeard) {
    const AudioOut::Voice voice = mixer.Play(tone, 1, 1, true);
    const Heard plain = Listen();
    mixer.Adjust(voice, 0.5f, 2);
    const Heard changed = Listen();
    EXPECT_NEAR(plain.hertz, 440, 25);
    EXPECT_NEAR(changed.hertz, 880, 25);
    EXPECT_NEAR(changed.peak / plain.peak, 0.5, 0.03);
    mixer.Stop(voice);
    EXPECT_FALSE(Sounds());
}

TEST_F(OpenAlAudioTest, ResumingTheGameGoesOnWhereEachVoiceWas) {
    mixer.SetPaused(mixer.Play(tone, 1, 1, true), true);
    // The one-shot lasts 0.5 seconds. It is heard for 0.3, must stand still through the suspended
    // second, and goes on for 0.1. The next 0.3 seconds are judged from 0.55 on, when it is over.
    mixer.Play(tone, 1, 1, false);
    EXPECT_TRUE(Sounds(0.3f));
    mixer.SetSuspended(true);
    EXPECT_FALSE(Sounds(1));
    mixer.SetSuspended(false);
    EXPECT_TRUE(Sounds());
    EXPECT_FALSE(Sounds(0.3f)) << "the one-shot has ended and the loop is still paused";
    // Another round of suspending must wake neither the paused loop nor the one-shot that has
    // ended.
    mixer.SetSuspended(true);
    mixer.SetSuspended(false);
    EXPECT_FALSE(Sounds());
}

TEST_F(OpenAlAudioTest, AFloodOfEffectsSparesTheMusicAndOldVoicesTouchNothing) {
    mixer.Play(tone, 1, 1, true);
    std::vector<AudioOut::Voice> flood;
    for (int i = 0; i < 200; ++i) flood.push_back(mixer.Play(tone, 0, 1, false));
    // So many voices may have pushed out the first, whose handle must then not reach the voice
    // that took its place.
    mixer.Adjust(flood.front(), 1, 1);
    for (const AudioOut::Voice voice : flood) mixer.Stop(voice);
    mixer.Stop(0);
    // Long enough for any effect to have ended before the measured half, so that only the looping
    // music can be heard.
    EXPECT_TRUE(Sounds(2));
}

TEST_F(OpenAlAudioTest, MusicThatIsStillBeingDecodedKeepsWhatItWasTold) {
    // The name decides that it is decoded aside; the content tells the format.
    data.Write("Tone.ogg", Tone());
    const std::string music = data.Path() / "Tone.ogg";
    // Stopped straight after Play, when decoding may still be under way; it must not start up
    // later and be heard below.
    mixer.Stop(mixer.Play(music, 1, 1, true));
    const AudioOut::Voice voice = mixer.Play(music, 1, 2, true);
    mixer.SetPaused(voice, true);
    mixer.SetSuspended(true);
    mixer.SetSuspended(false);
    EXPECT_FALSE(Sounds());
    mixer.SetPaused(voice, false);
    EXPECT_NEAR(Listen(2).hertz, 880, 25);
}

TEST_F(OpenAlAudioTest, ADamagedFileIsLoggedOnce) {
    data.Write("Bad.wav", "not a sound");
    // Each attempt returns 0, the value for no voice, but only the first is logged.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(mixer.Play(data.Path() / "Bad.wav", 1, 1, false), 0u);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Bad.wav")));
}

}  // namespace
