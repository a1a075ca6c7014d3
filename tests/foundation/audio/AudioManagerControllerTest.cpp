/*
 * Exercises the pooled sound-effect service on a rig with three source slots, an entry table and a
 * world whose time moves when a test steps it. A typical test registers an entry or makes a clip,
 * asks the service to play it, steps time, then reads the slots to see which source was taken and
 * whether it was given back. Free slots are taken from index 0 upward, so expected slot numbers
 * follow from the order of the play calls. GoogleTest builds a new fixture per test, so slots and
 * entries do not carry over.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/audio/Audios.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>

using engine::LogLevel;

class AudioManagerControllerTest : public ::testing::Test {
protected:
    // Three slots are enough to fill the pool with three plays. The rig must stay declared above
    // the service reference, because members initialise in declaration order and the reference is
    // taken from the rig.
    SoundRig rig{3};
    AudioManagerController& service = *rig.service;
};

TEST_F(AudioManagerControllerTest, PlaysAnEntryByIdOnTheFirstFreeSource) {
    rig.AddEntry("UI_OK_01", {0.8f}, 0.4f);
    const float length = service.PlaySFX("UI_OK_01");

    EXPECT_FLOAT_EQ(length, 0.8f);
    ASSERT_TRUE(rig.Busy(0));
    engine::AudioSource& source = rig.SourceOf(0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, rig.table->audios[0].clips[0]);
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
    EXPECT_FLOAT_EQ(source.pitch, 1.0f);
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(rig.Slot(0).GetComponent<AudioSourceController>()->CurrentId(), "UI_OK_01");
}

TEST_F(AudioManagerControllerTest, OneShotSourceIsFreedHalfASecondAfterItsClipWhateverThePitch) {
    // After the clip lengths come volume, loop flag and the two pitch bounds. Equal bounds of 2
    // leave the random draw one possible result.
    rig.AddEntry("fast", {1.0f}, 1.0f, false, 2.0f, 2.0f);
    EXPECT_FLOAT_EQ(service.PlaySFX("fast"), 1.0f); // the clip's own length, not shortened by the pitch
    EXPECT_FLOAT_EQ(rig.SourceOf(0).pitch, 2.0f);

    // Release is due at 1.0 + 0.5 = 1.5 s, so the slot is busy at 1.4 s and free at 1.6 s. A wait
    // shortened by the pitch would end at 0.5 + 0.5 = 1.0 s and fail the first check.
    rig.world.StepSeconds(1.4f);
    EXPECT_TRUE(rig.Busy(0));
    rig.world.StepSeconds(0.2f);
    EXPECT_FALSE(rig.Busy(0));
}

TEST_F(AudioManagerControllerTest, ReleaseWaitsWhileTheGameIsPaused) {
    rig.AddEntry("tick", {0.2f});
    service.PlaySFX("tick");
    // The release wait counts scaled time, so three seconds at scale 0 bring it no closer. Once
    // the scale is back at 1, the full 0.2 + 0.5 = 0.7 s still has to pass, which the 0.8 s step
    // covers.
    rig.world.runtime.GetTime().timeScale = 0.0f;
    rig.world.StepSeconds(3.0f);
    EXPECT_TRUE(rig.Busy(0));
    rig.world.runtime.GetTime().timeScale = 1.0f;
    rig.world.StepSeconds(0.8f);
    EXPECT_FALSE(rig.Busy(0));
}

TEST_F(AudioManagerControllerTest, LoopingEntryKeepsItsSourceUntilStopped) {
    rig.AddEntry("loop", {0.5f}, 1.0f, true);
    service.PlaySFX("loop");
    EXPECT_TRUE(rig.SourceOf(0).loop);
    // Ten lengths of the clip go by, far beyond the 1.0 s at which a one-shot of this length would
    // be released.
    rig.world.StepSeconds(5.0f);
    EXPECT_TRUE(rig.Busy(0));
    EXPECT_TRUE(rig.SourceOf(0).IsPlaying());

    service.StopSFX("loop");
    EXPECT_FALSE(rig.Busy(0));
}

TEST_F(AudioManagerControllerTest, SeededPitchStaysInsideTheEntryRange) {
    rig.AddEntry("wobble", {0.1f}, 1.0f, false, 0.8f, 1.2f);
    // A fixed seed makes the 60 draws repeatable, so the spread checks after the loop give the
    // same result on every run.
    engine::Random::Seed(7);
    // Both start values lie outside the range 0.8 to 1.2, so the first draw replaces them.
    float lowest = 10.0f;
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        service.PlaySFX("wobble");
        const float pitch = rig.SourceOf(0).pitch;
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
        // Stopping gives slot 0 back, so the next play lands there again. Without it the later
        // plays would go to other slots and the pitch read above would be stale.
        service.StopSFX("wobble");
    }
    EXPECT_LT(lowest, 0.9f); // the draw really spreads over the range
    EXPECT_GT(highest, 1.1f);
}

TEST_F(AudioManagerControllerTest, SeededClipPickReachesEveryVariant) {
    rig.AddEntry("steps", {0.1f, 0.2f, 0.3f});
    engine::Random::Seed(99);
    // The three variants differ in length, so the returned length tells which clip was picked. The
    // set compares floats exactly, which works because the service hands the clip's length back
    // unchanged.
    std::set<float> lengths;
    for (int i = 0; i < 40; ++i) {
        lengths.insert(service.PlaySFX("steps"));
        service.StopSFX("steps");
    }
    EXPECT_EQ(lengths, (std::set<float>{0.1f, 0.2f, 0.3f}));
}

TEST_F(AudioManagerControllerTest, FullPoolTakesOverSlotZero) {
    rig.AddEntry("long", {10.0f});
    rig.AddEntry("new", {2.0f});
    for (int i = 0; i < 3; ++i)
        service.PlaySFX("long");
    EXPECT_EQ(rig.BusyCount(), 3);

    // No slot is free for this fourth play, so it replaces the sound in slot 0 instead of being
    // dropped; slot 1 keeps its clip.
    service.PlaySFX("new");
    EXPECT_EQ(rig.Slot(0).GetComponent<AudioSourceController>()->CurrentId(), "new");
    EXPECT_EQ(rig.SourceOf(0).clip, rig.table->audios[1].clips[0]);
    EXPECT_EQ(rig.SourceOf(1).clip, rig.table->audios[0].clips[0]);
}

TEST_F(AudioManagerControllerTest, EarlierReleaseDoesNotCutTheSoundThatTookOverItsSource) {
    rig.AddEntry("short", {0.5f});
    rig.AddEntry("long", {10.0f});
    rig.AddEntry("loop", {1.0f}, 1.0f, true);
    service.PlaySFX("short"); // slot 0, released at 1.0 s
    service.PlaySFX("long");
    service.PlaySFX("long");
    service.PlaySFX("loop"); // takes over slot 0

    // The release queued for "short" falls due at 1.0 s, when slot 0 already belongs to "loop". A
    // looping entry has no timed release of its own, so a freed slot here would mean the old wait
    // had acted on the new sound.
    rig.world.StepSeconds(2.0f);
    EXPECT_TRUE(rig.Busy(0));
    EXPECT_TRUE(rig.SourceOf(0).IsPlaying());
    EXPECT_EQ(rig.SourceOf(0).clip, rig.table->audios[2].clips[0]);
}

TEST_F(AudioManagerControllerTest, BareClipReleaseSparesTheNextPlayOfItsSource) {
    auto first = SoundRig::Clip("first", 1.0f);
    auto second = SoundRig::Clip("second", 5.0f);
    service.PlayCustomSFX(first, 1.0f, 1.0f);
    service.StopSFX(first); // stopped early; its release wait goes on in the service
    EXPECT_FALSE(rig.Busy(0));
    service.PlayCustomSFX(second, 1.0f, 1.0f);
    ASSERT_EQ(rig.SourceOf(0).clip, second);

    // The wait left over from the first clip ends at 1.0 s and must not free the slot. The second
    // clip is due at 5.0 s, so the slot is still busy at 1.5 s and free at 5.5 s.
    rig.world.StepSeconds(1.5f);
    EXPECT_TRUE(rig.Busy(0));
    rig.world.StepSeconds(4.0f);
    EXPECT_FALSE(rig.Busy(0));
}

TEST_F(AudioManagerControllerTest, BareClipIsFreedExactlyAfterItsLength) {
    auto clip = SoundRig::Clip("bell", 1.0f);
    service.PlayCustomSFX(clip, 0.2f, 1.0f);
    engine::AudioSource& source = rig.SourceOf(0);
    EXPECT_EQ(source.OneShotCount(), 1);
    EXPECT_FLOAT_EQ(source.volume, 0.2f);
    // A bare clip gets no extra half second: release comes at 1.0 s, between the checks at 0.9 s
    // and 1.1 s. With the rule for table entries the slot would stay busy until 1.5 s.
    rig.world.StepSeconds(0.9f);
    EXPECT_TRUE(rig.Busy(0));
    rig.world.StepSeconds(0.2f);
    EXPECT_FALSE(rig.Busy(0));
}

TEST_F(AudioManagerControllerTest, StopByIdStopsEveryOverlappingPlay) {
    rig.AddEntry("rain", {3.0f});
    rig.AddEntry("other", {3.0f});
    service.PlaySFX("rain");
    service.PlaySFX("other");
    service.PlaySFX("rain");
    // "rain" holds slots 0 and 2 with "other" between them, so the stop has to go on past its
    // first match and past a slot that does not match.
    service.StopSFX("rain");
    EXPECT_FALSE(rig.Busy(0));
    EXPECT_TRUE(rig.Busy(1));
    EXPECT_FALSE(rig.Busy(2));
}

TEST_F(AudioManagerControllerTest, StopByClipAlsoFreesSourcesWithoutAClip) {
    auto clip = SoundRig::Clip("drone", 4.0f);
    auto other = SoundRig::Clip("other", 4.0f);
    service.PlaySFXLoop(clip, 1.0f, 1.0f);
    service.PlaySFXLoop(other, 1.0f, 1.0f);
    rig.pool->GetObject(true); // slot 2 taken without a clip
    // Slot 2 is freed along with the matching slot 0. Code that takes a source from the pool and
    // has not yet given it a clip therefore loses it to a stop by clip.
    service.StopSFX(clip);
    EXPECT_FALSE(rig.Busy(0));
    EXPECT_TRUE(rig.Busy(1));
    EXPECT_FALSE(rig.Busy(2));
}

TEST_F(AudioManagerControllerTest, NothingToPlayTakesNoSource) {
    rig.AddEntry("empty", {});
    // Each case wraps one call in a function returning a float; calls that return nothing yield 0
    // themselves, so for them the slot count is the real check.
    struct Case {
        const char* what;
        std::function<float()> play;
    };
    const std::vector<Case> cases = {
        {"missing id", [&] { return service.PlaySFX("NOT_AN_ID"); }},
        {"case differs", [&] { return service.PlaySFX("Empty"); }},
        {"entry without clips", [&] { return service.PlaySFX("empty"); }},
        {"bare clip none",
         [&] {
             service.PlayCustomSFX(nullptr, 1.0f, 1.0f);
             return 0.0f;
         }},
        {"loop clip none",
         [&] {
             service.PlaySFXLoop(nullptr, 1.0f, 1.0f);
             return 0.0f;
         }},
        {"note of unknown instrument",
         [&] {
             service.PlayA(5);
             return 0.0f;
         }},
        {"song of unknown type",
         [&] {
             service.PlayCompleteSong(-1);
             return 0.0f;
         }},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.play(), 0.0f) << c.what;
        // Checked after each case, so a slot taken by mistake is reported under the case that took
        // it.
        EXPECT_EQ(rig.BusyCount(), 0) << c.what;
    }
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Error, "There is no audio with id: NOT_AN_ID"));
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Error, "There is no audio with id: Empty"));
}

TEST_F(AudioManagerControllerTest, HyphenatedIdIsLookedUpByItsValue) {
    // A C++ identifier cannot contain a hyphen, so the constant is spelled with an underscore
    // while its value, and the table id, keep the hyphen.
    rig.AddEntry("FOOTSTEPS_freeze_CLEAN-001", {0.3f});
    EXPECT_FLOAT_EQ(service.PlaySFX(Audios::FOOTSTEPS_freeze_CLEAN_001), 0.3f);
}

TEST_F(AudioManagerControllerTest, CustomRecordVolumeAppliesToOneShotsButNotToLoops) {
    AudioClipCustom record{SoundRig::Clip("boat", 2.0f), 0.3f};
    // No time is stepped, so the three plays hold slots 0, 1 and 2. The record's 0.3 is used by
    // the plain one-shot, the loop plays at 1.0, and an explicit 0.6 replaces the record's volume.
    service.PlaySFX(record);
    EXPECT_FLOAT_EQ(rig.SourceOf(0).volume, 0.3f);
    service.PlaySFXLoop(record);
    EXPECT_FLOAT_EQ(rig.SourceOf(1).volume, 1.0f);
    EXPECT_TRUE(rig.SourceOf(1).loop);
    service.PlaySFX(record, 0.6f);
    EXPECT_FLOAT_EQ(rig.SourceOf(2).volume, 0.6f);
}

TEST_F(AudioManagerControllerTest, OverrideSourcePlaysOutsideThePool) {
    rig.AddEntry("ambience", {1.0f});
    engine::Object& ambience = rig.world.CreateObject("Ambience");
    ambience.AddComponent<engine::AudioSource>();
    AudioSourceController& own = ambience.AddComponent<AudioSourceController>();
    EXPECT_FLOAT_EQ(service.PlaySFX("ambience", own), 1.0f);
    EXPECT_EQ(rig.BusyCount(), 0);
    EXPECT_TRUE(ambience.GetComponent<engine::AudioSource>()->IsPlaying());
    // The same half second applies outside the pool: 1.0 + 0.5 = 1.5 s, after which the object
    // itself is deactivated.
    rig.world.StepSeconds(1.6f);
    EXPECT_FALSE(ambience.ActiveSelf()); // a one-shot gives its source back, pooled or not
}

TEST_F(AudioManagerControllerTest, NotesAndSongsLoadByPath) {
    engine::ResourceStore& store = rig.world.runtime.GetResources();
    store.Add("MusicWindow/Bongos/Bongos_4", SoundRig::Clip("Bongos_4", 0.5f));
    store.Add("MusicWindow/CompleteSongs/New/Clima_6", SoundRig::Clip("Clima_6", 12.0f));
    // Song type 3 loads Clima_6, not Clima_4. With this clip present too, an index-plus-one choice
    // would find a clip and be caught by the name check.
    store.Add("MusicWindow/CompleteSongs/New/Clima_4", SoundRig::Clip("Clima_4", 12.0f));

    service.PlayD(1);
    EXPECT_EQ(rig.SourceOf(0).clip->name, "Bongos_4");
    EXPECT_FLOAT_EQ(rig.SourceOf(0).volume, 1.0f);

    service.PlayCompleteSong(3);
    EXPECT_EQ(rig.SourceOf(1).clip->name, "Clima_6");
    EXPECT_FLOAT_EQ(rig.SourceOf(1).volume, 0.8f);

    // The missing clip takes no slot, so the count stays at 2. The warning carries the path tried,
    // whose folder and file name spell the instrument differently.
    service.PlayA(0); // not packaged: only a warning
    EXPECT_EQ(rig.BusyCount(), 2);
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Warning, "MusicWindow/Ukelele/Ukulele_1"));
}

TEST_F(AudioManagerControllerTest, FirstServiceWinsAndALaterCopyDestroysItsObject) {
    engine::Object& copy = rig.world.CreateObject("SecondAudioManager");
    copy.AddComponent<AudioManagerController>();
    rig.world.StepFrames(1);
    EXPECT_EQ(AudioManagerController::Instance(), &service);
    EXPECT_EQ(rig.world.runtime.Find("SecondAudioManager"), nullptr);
}

TEST_F(AudioManagerControllerTest, ParameterlessStopOnlySilencesSlotZeroWhenEveryoneIsBusy) {
    rig.AddEntry("long", {10.0f});
    service.PlaySFX("long");
    // With one of three slots busy this call changes nothing; once all three are busy, the same
    // call frees slot 0 and leaves two playing.
    service.StopSFX();
    EXPECT_EQ(rig.BusyCount(), 1);
    service.PlaySFX("long");
    service.PlaySFX("long");
    service.StopSFX();
    EXPECT_FALSE(rig.Busy(0));
    EXPECT_EQ(rig.BusyCount(), 2);
}

TEST_F(AudioManagerControllerTest, DestroyingTheServiceMidReleaseIsSafe) {
    service.PlayCustomSFX(SoundRig::Clip("tail", 1.0f), 1.0f, 1.0f);
    rig.world.runtime.Destroy(rig.service->GetObject());
    // The clip's release would fall due at 1.0 s, after the service's object was destroyed.
    // Stepping to 2.0 s passes that moment, so a wait that still reached into the service would
    // show up here.
    rig.world.StepSeconds(2.0f);
    EXPECT_EQ(AudioManagerController::Instance(), nullptr);
}
