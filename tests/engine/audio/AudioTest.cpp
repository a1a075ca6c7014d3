/*
 * Checks audio as bookkeeping, without listening to anything: what plays, for how long and at what
 * gain. The source tests start clips and step a world by 0.1 s, so clip lengths alone decide when
 * a sound ends. Deferred clips add a second question, when and how often their samples are made.
 * The mixer tests work on decibels and group gains, joined to a source in one test, and the last
 * test picks the current listener.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    AudioSource& source = world.Spawn<AudioSource>();
    // Placeholder clips need only a name and a length, which is enough for timing.
    std::shared_ptr<AudioClip> music = AudioClip::Placeholder("music", 2.0f);
    std::shared_ptr<AudioClip> blip = AudioClip::Placeholder("blip", 0.5f);
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAtItsLength) {
    source.clip = music;
    source.Play();
    world.StepSeconds(1.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.5f, 1e-3f);
    // Brings the total to 2.1 s, just past the clip's 2 s.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PitchSpeedsPlaybackButNotTheClipLength) {
    source.clip = music;
    source.pitch = 2.0f;
    source.Play();
    // At pitch 2 these 1.1 s play 2.2 s of the clip, which ends it, while the clip's own length
    // stays as it was.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(music->length, 2.0f);
}

TEST_F(AudioSourceTest, LoopWrapsTime) {
    source.clip = music;
    source.loop = true;
    source.Play();
    world.StepSeconds(2.5f);
    EXPECT_TRUE(source.IsPlaying());
    // 2.5 s into a 2 s loop is 0.5 s into its second turn.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutReplacingIt) {
    source.clip = music;
    source.loop = true;
    source.Play();
    world.StepSeconds(0.3f);
    source.PlayOneShot(blip, 0.5f);
    EXPECT_EQ(source.clip, music);
    EXPECT_EQ(source.OneShotCount(), 1);
    EXPECT_NEAR(source.Time(), 0.3f, 1e-3f); // the clip goes on where it was
    // The one-shot lasts 0.5 s and drops out of the count by itself, while the looping clip plays
    // on.
    world.StepSeconds(0.6f);
    EXPECT_EQ(source.OneShotCount(), 0);
    EXPECT_TRUE(source.IsPlaying());
}

// IsPlaying covers one-shots too, not only the main clip. IsClipPlaying asks about the main clip
// alone.
TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    source.PlayOneShot(blip);
    EXPECT_TRUE(source.IsPlaying());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesEverything) {
    source.clip = music;
    source.loop = true;
    source.Play();
    source.PlayOneShot(blip);
    source.GetObject().SetActive(false);
    // No frame is stepped first: the sounds stop within SetActive itself.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotCount(), 0);
    source.GetObject().SetActive(true);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying()); // it does not resume by itself
}

TEST_F(AudioSourceTest, PlayOnAnInactiveSourceIsRefused) {
    source.clip = music;
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioSourceTest, PauseKeepsTimeAndUnPauseResumes) {
    source.clip = music;
    source.Play();
    world.StepSeconds(0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Time passes for the world but not for the paused source, so after resuming for 0.2 s it
    // stands at 0.7 s, not 1.7 s.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
    source.UnPause();
    world.StepSeconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.7f, 1e-3f);
}

TEST_F(AudioSourceTest, PlaysInRealTimeWhileTheGameIsPaused) {
    source.clip = music;
    source.Play();
    // A time scale of 0 stops game time, yet the source still advances by the real length of each
    // frame.
    world.runtime.GetTime().timeScale = 0.0f;
    world.StepSeconds(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, NullClipsAreReportedNotPlayed) {
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    // One warning for Play without a clip and one for the null one-shot.
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 2);
}

TEST(AudioClipTest, PlaceholderAndSampleLengths) {
    LogCapture log;
    EXPECT_FLOAT_EQ(AudioClip::Placeholder("x", 1.25f)->length, 1.25f);
    // A negative length becomes 0 and accounts for the single warning counted at the end.
    EXPECT_FLOAT_EQ(AudioClip::Placeholder("bad", -3.0f)->length, 0.0f);
    // The sample count spans both channels: 8000 samples over 2 channels at 4000 a second make 1
    // s.
    EXPECT_FLOAT_EQ(AudioClip::FromSamples("s", std::vector<float>(8000, 0.0f), 4000, 2)->length, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A clip that makes its samples on first need knows its length at once, and a play (main or
// one-shot) makes them exactly once.
TEST_F(AudioSourceTest, DeferredClipsMakeTheirSamplesOnTheFirstPlay) {
    int made = 0;
    // The length follows from the promised numbers, 50 samples at 100 a second, so 0.5 s is known
    // before the maker runs.
    std::shared_ptr<AudioClip> clip = AudioClip::Deferred("later", 100, 50, [&made] {
        ++made;
        return std::vector<float>(50, 0.25f);
    });
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_TRUE(clip->samples.empty());
    // The first play calls the maker. The main play and the direct MakeSamples call further down
    // find the samples there and leave the count at 1.
    source.PlayOneShot(clip);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clip->samples.size(), 50u);
    source.clip = clip;
    source.Play();
    clip->MakeSamples();
    EXPECT_EQ(made, 1);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying()) << "it plays for the length it promised";

    std::shared_ptr<AudioClip> wrong =
        AudioClip::Deferred("short", 100, 50, [] { return std::vector<float>(10); });
    wrong->MakeSamples();
    EXPECT_FLOAT_EQ(wrong->length, 0.5f) << "a maker that breaks its promise leaves the length alone";
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
}

// A run that nobody hears makes no samples, yet its clips sound for the lengths they promised.
TEST_F(AudioSourceTest, ARunNobodyHearsMakesNoSamplesButKeepsTheLengths) {
    // Has to come before the first play, since that is when samples would be made.
    world.runtime.GetSystem<AudioSystem>().SetMakesSamples(false);
    int made = 0;
    // Both clips share this maker, so one counter shows whether either of them was made.
    auto maker = [&made] {
        ++made;
        return std::vector<float>(50, 0.25f);
    };
    std::shared_ptr<AudioClip> clip = AudioClip::Deferred("later", 100, 50, maker);
    std::shared_ptr<AudioClip> shot = AudioClip::Deferred("shot", 100, 30, maker);
    source.clip = clip;
    source.Play();
    source.PlayOneShot(shot);
    // At 0.4 s the clip of 0.5 s still runs, while the one-shot of 0.3 s has ended. The next 0.2 s
    // ends the clip as well.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(source.IsClipPlaying());
    EXPECT_EQ(source.OneShotCount(), 0) << "the one-shot ended at its 0.3 s";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(clip->samples.empty());
    clip->MakeSamples(); // a backend that does sound it still gets them
    EXPECT_EQ(made, 1);
}

// The mixer needs no world. Each group is added with the name of the parameter that sets its
// volume, and SetFloat and GetFloat use that name, not the group's.
class AudioMixerTest : public ::testing::Test {
protected:
    LogCapture log;
    AudioMixer mixer;
    AudioMixerGroup& music = mixer.AddGroup("Music", "MusicVolume");
    AudioMixerGroup& sfx = mixer.AddGroup("Sfx", "SfxVolume");
};

TEST_F(AudioMixerTest, DecibelsRoundTrip) {
    for (float db : {0.0f, -10.0f, -80.0f, 6.5f}) {
        ASSERT_TRUE(mixer.SetFloat("MusicVolume", db));
        // Starts at a value no case uses, so a GetFloat that wrote nothing would be noticed.
        float read = 1234.0f;
        ASSERT_TRUE(mixer.GetFloat("MusicVolume", read));
        EXPECT_FLOAT_EQ(read, db);
    }
    mixer.SetFloat("MusicVolume", -20.0f);
    // Gain is 10 to the power of dB / 20, so -20 dB gives 0.1. The untouched group stays at 0 dB,
    // a gain of 1.
    EXPECT_NEAR(mixer.EffectiveGain(&music), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(&sfx), 1.0f);
}

TEST_F(AudioMixerTest, MinusInfinityIsSilence) {
    ASSERT_TRUE(mixer.SetFloat("SfxVolume", -std::numeric_limits<float>::infinity()));
    float read = 0.0f;
    mixer.GetFloat("SfxVolume", read);
    EXPECT_TRUE(std::isinf(read) && read < 0.0f);
    // Exactly 0, not merely small, so the comparison needs no tolerance.
    EXPECT_EQ(mixer.EffectiveGain(&sfx), 0.0f);
}

TEST_F(AudioMixerTest, BadValuesAndNamesAreRefused) {
    float read = 7.0f;
    EXPECT_FALSE(mixer.GetFloat("Nope", read));
    // A failed read leaves the caller's variable alone.
    EXPECT_FLOAT_EQ(read, 7.0f);
    EXPECT_FALSE(mixer.SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    // The refused NaN must not have replaced the stored 0 dB.
    mixer.GetFloat("MusicVolume", read);
    EXPECT_FLOAT_EQ(read, 0.0f);
    // Too loud a value is not refused but clamped to MaxDecibels.
    mixer.SetFloat("MusicVolume", 90.0f);
    mixer.GetFloat("MusicVolume", read);
    EXPECT_FLOAT_EQ(read, AudioMixer::MaxDecibels);
}

TEST_F(AudioMixerTest, NestedGroupsMultiplyAndSourcesUseThem) {
    // Steps feeds into Sfx, so their gains multiply: 0.1 times 0.1 is 0.01, the same as adding the
    // decibels to -40.
    AudioMixerGroup& steps = mixer.AddGroup("Steps", "StepsVolume", &sfx);
    mixer.SetFloat("SfxVolume", -20.0f);
    mixer.SetFloat("StepsVolume", -20.0f);
    EXPECT_NEAR(mixer.EffectiveGain(&steps), 0.01f, 1e-6f);

    TestWorld world;
    AudioSource& source = world.Spawn<AudioSource>();
    source.volume = 0.5f;
    source.outputAudioMixerGroup = &steps;
    // The source's own volume comes on top: 0.5 times 0.01 is 0.005. Mute then overrides the whole
    // product with an exact 0.
    EXPECT_NEAR(source.EffectiveVolume(), 0.005f, 1e-6f);
    source.mute = true;
    EXPECT_EQ(source.EffectiveVolume(), 0.0f);
}

TEST(AudioListenerTest, SecondListenerWarnsAndFirstHears) {
    TestWorld world;
    AudioListener& first = world.Spawn<AudioListener>();
    world.Spawn<AudioListener>();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "audio listeners"));
    EXPECT_EQ(AudioListener::Current(), &first);
    // A disabled listener must give up its place. The check asks only that it is no longer the
    // current one, not who follows.
    first.SetEnabled(false);
    EXPECT_NE(AudioListener::Current(), &first);
}

} // namespace
