/*
 * Checks how SdlAudio turns clips into device samples and keeps SDL_mixer's channels in step with
 * the audio sources of a test world. The clip tests call ClipBytes directly and need no device.
 * The fixture tests change a source, step the world where time must pass, call Update and then
 * count the playing channels, since the mixer's state is compared only after an Update. The last
 * test checks that ALSA's own error printing stays quiet.
 */
#include "engine/sdl/SdlAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

using engine::AudioClip;
using engine::sdl::SdlAudio;

TEST(SdlAudioClipBytes, PlaceholdersAreSilenceOfTheirLength) {
    struct Case {
        float length;
        size_t bytes; // 44100 Hz, stereo, 16-bit
    };
    // A frame is two channels of two bytes, so one second is 44100 * 4 = 176400 bytes. Zero,
    // negative and NaN lengths give no bytes, and the huge one stops at 600 seconds, about 106
    // million bytes.
    const Case cases[] = {{1.0f, 44100u * 4},
                          {0.5f, 22050u * 4},
                          {0.0f, 0u},
                          {-3.0f, 0u},
                          {NAN, 0u},
                          // capped so that a bad length cannot ask for gigabytes
                          {1e9f, 600u * 44100u * 4}};
    for (const Case& c : cases) {
        // The length is overwritten after a valid clip is made, so ClipBytes itself meets the bad
        // values.
        auto clip = AudioClip::Placeholder("beep", 1.0f);
        clip->length = c.length;
        std::vector<std::uint8_t> bytes = SdlAudio::ClipBytes(*clip, 44100, 2);
        EXPECT_EQ(bytes.size(), c.bytes) << c.length;
        // Only the first 1 MiB is searched for sound, which keeps the capped case quick.
        const size_t checked = std::min<size_t>(bytes.size(), 1u << 20);
        for (size_t i = 0; i < checked; ++i)
            if (bytes[i] != 0) {
                ADD_FAILURE() << "a placeholder must be silent";
                break;
            }
    }
}

TEST(SdlAudioClipBytes, SamplesAreConvertedToTheDevice) {
    // One second of mono at 100 Hz, full scale, out-of-range and broken samples clamped.
    std::vector<float> samples(100, 1.0f);
    // Doubling the rate from 100 to 200 Hz puts clip frame n at device frame 2n, and each device
    // frame holds two samples. Clip frame 1 is thus at out[4], where -4 is held at -1 and becomes
    // -32767, and the NaN of frame 2 is at out[8] as silence.
    samples[1] = -4.0f;
    samples[2] = NAN;
    auto clip = AudioClip::FromSamples("tone", samples, 100, 1);
    std::vector<std::uint8_t> bytes = SdlAudio::ClipBytes(*clip, 200, 2);
    ASSERT_EQ(bytes.size(), 200u * 2 * 2);
    const auto* out = reinterpret_cast<const Sint16*>(bytes.data());
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], 32767) << "mono is copied to both channels";
    EXPECT_EQ(out[2 * 2], -32767) << "frame 2 of the device is frame 1 of the clip";
    EXPECT_EQ(out[4 * 2], 0);
}

// Under SDL's dummy audio driver the mixer runs without a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    // A driver already named in the environment is kept. If the device does not open, the skip
    // here also keeps the test body from running.
    void SetUp() override {
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audio.Open()) GTEST_SKIP() << "no audio driver";
    }
    // Spawns a source that has a silent clip but is not yet playing; the world owns it, so the
    // reference is good only while its object lives.
    engine::AudioSource& Source(float seconds) {
        engine::AudioSource& s = world.Spawn<engine::AudioSource>();
        s.clip = AudioClip::Placeholder("music", seconds);
        return s;
    }

    // The world must be declared before audio, which is built from its runtime. Members are
    // destroyed in reverse, so audio goes while the runtime still exists.
    TestWorld world;
    SdlAudio audio{world.runtime};
};

// Pausing and switching the object off each take effect at the next Update, without another frame
// of the world.
TEST_F(SdlAudioTest, PlayingSourcesSoundAndStoppedOnesFallSilent) {
    engine::AudioSource& source = Source(10.0f);
    source.Play();
    world.StepFrames(1);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 1);

    source.Pause();
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0);
    source.UnPause();
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 1);

    source.GetObject().SetActive(false);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0);
}

TEST_F(SdlAudioTest, DestroyedSourcesFallSilent) {
    engine::AudioSource& source = Source(10.0f);
    source.Play();
    world.StepFrames(1);
    audio.Update();
    ASSERT_EQ(audio.PlayingChannels(), 1);
    // The frame after Destroy lets the world finish with the object before Update runs; source is
    // not used again.
    world.runtime.Destroy(source.GetObject());
    world.StepFrames(1);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0);
}

// The clip and two one-shots make three channels. Stepping 0.2 s outlasts the 0.1 s step but not
// the 5 s bell, which leaves two.
TEST_F(SdlAudioTest, OneShotsSoundBesideTheClipEachOnItsOwnChannel) {
    engine::AudioSource& source = Source(10.0f);
    source.Play();
    source.PlayOneShot(AudioClip::Placeholder("step", 0.1f));
    source.PlayOneShot(AudioClip::Placeholder("bell", 5.0f), 0.5f);
    world.StepFrames(1);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 3);

    // The step ends after 0.1 s; the bell and the clip go on.
    world.StepSeconds(0.2f);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 2);

    source.Pause();
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0) << "a pause holds the one-shots too";
    source.UnPause();
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 2);

    source.Stop();
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0) << "stop silences every one-shot";
}

TEST_F(SdlAudioTest, AOneShotNeedsNoClipOnItsSourceAndEachPlayIsItsOwn) {
    // This source is spawned without a clip and Play is never called, so the channels counted are
    // the one-shots alone.
    engine::AudioSource& source = world.Spawn<engine::AudioSource>();
    auto blip = AudioClip::Placeholder("blip", 1.0f);
    source.PlayOneShot(blip);
    world.StepFrames(1);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 1);
    source.PlayOneShot(blip); // the same clip again overlaps the first
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 2);
    source.GetObject().SetActive(false);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0);
}

TEST_F(SdlAudioTest, TheMixersDecibelsSetTheVolumes) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->ExposeParameter("SfxVolume");
    engine::AudioMixerGroup& effects = mixer->AddGroup("Effects", "SfxVolume");
    engine::AudioSource& source = Source(10.0f);
    source.outputAudioMixerGroup = &effects;
    source.Play();
    source.PlayOneShot(AudioClip::Placeholder("door", 5.0f), 0.5f);
    world.StepFrames(1);

    // Reads the volume of each channel in use: passing -1 to these mixer calls asks without
    // changing anything. The result is sorted because the clip and the one-shot may sit on either
    // channel.
    auto volumes = [&] {
        audio.Update();
        std::vector<int> found;
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c)) found.push_back(Mix_Volume(c, -1));
        std::sort(found.begin(), found.end());
        return found;
    };
    // The clip plays at the full 128 and the one-shot at half, 64. Setting 20 * log10(0.5), about
    // -6 dB, halves both to 64 and 32. At minus infinity both channels still play, which is why
    // two zeros are expected and not an empty list.
    EXPECT_EQ(volumes(), (std::vector<int>{64, MIX_MAX_VOLUME}));
    mixer->SetFloat("SfxVolume", 20.0f * std::log10(0.5f)); // the stored volume 0.5
    EXPECT_EQ(volumes(), (std::vector<int>{32, 64}));
    mixer->SetFloat("SfxVolume", -INFINITY);
    EXPECT_EQ(volumes(), (std::vector<int>{0, 0})) << "minus infinity is silence";
}

TEST_F(SdlAudioTest, APlaceholderSoundsUntilItsLengthIsPlayed) {
    engine::AudioSource& source = Source(0.5f);
    source.Play();
    world.StepFrames(1);
    audio.Update();
    ASSERT_EQ(audio.PlayingChannels(), 1);
    // After 0.3 s of a 0.5 s clip it must still sound; the second step brings the total to 0.6 s,
    // past its end.
    world.StepSeconds(0.3f);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 1) << "silence goes on for the clip's length";
    world.StepSeconds(0.3f);
    audio.Update();
    EXPECT_EQ(audio.PlayingChannels(), 0) << "and ends with it";
}

// Without a sound card ALSA prints a page of its own errors before our one warning.
TEST(SdlAudioQuiet, TheSystemSoundLibraryPrintsNothing) {
    if (!SdlAudio::QuietSystemAudioLog()) GTEST_SKIP() << "no ALSA library on this machine";
    // Loading a library that is already in the process returns the same copy, so the call below
    // meets the error handler as QuietSystemAudioLog left it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(alsa, nullptr);
    using Open = int (*)(void** pcm, const char* name, int stream, int mode);
    // The function is looked up by name with a hand-written type, so the test builds without
    // ALSA's headers.
    auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    testing::internal::CaptureStderr();
    void* pcm = nullptr;
    // A device no configuration names: ALSA reports it through its error handler.
    const int result = open(&pcm, "zad_no_such_device", 0, 0);
    // The capture ends before the checks, so that their failure messages reach the real stderr.
    const std::string printed = testing::internal::GetCapturedStderr();
    // The open has to fail, or the silence would prove nothing. Only text with ALSA's own prefix
    // counts against it.
    EXPECT_LT(result, 0);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    dlclose(alsa);
}
