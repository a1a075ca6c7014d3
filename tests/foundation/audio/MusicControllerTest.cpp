/*
 * Checks how the music controller moves between two audio sources: a new track fades in on one
 * source while the old one fades out on the other and is then stopped. The fixture wires the track
 * list and both sources before EndBuild and runs one frame before a test starts. Tests request
 * keys, step the clock and compare source states, so their step lengths depend on the fade times
 * set up here.
 */
#include "foundation/audio/MusicController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class MusicControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys a and b fade for 1 s; the 1.2 s steps in the tests outlast that with room for frame
        // rounding.
        list->tracks.push_back(Track("a", "A", 1.0f));
        list->tracks.push_back(Track("b", "B", 1.0f));
        list->tracks.push_back(Track("tower", "Tower", 0.5f));
        list->tracks.push_back(Track("darkMode", "Dark", 1.0f));
        for (int i = 0; i < 2; ++i)
            sources[i] = &world.CreateObject("Source").AddComponent<engine::AudioSource>();
        world.runtime.BeginBuild(&world.TestScene());
        music = &world.CreateObject("Music").AddComponent<MusicController>();
        music->tracklist = list;
        music->audioSources = {engine::Ref<engine::AudioSource>(sources[0]),
                               engine::Ref<engine::AudioSource>(sources[1])};
        world.runtime.EndBuild();
        world.StepFrames(1);
    }

    void TearDown() override { SaveData::current(nullptr); } // the hub's start writes to the record in play

    static AudioTrackSettings Track(const char* key, const char* clipName, float fade) {
        AudioTrackSettings track;
        track.key = key;
        track.audioClip = engine::AudioClip::Placeholder(clipName, 120.0f);
        track.volume = 0.8f;
        track.fadeDuration = fade;
        return track;
    }

    const std::string& ClipOn(int index) const { return sources[index]->clip->name; }

    TestWorld world;
    std::shared_ptr<AudioTrackList> list = std::make_shared<AudioTrackList>();
    engine::AudioSource* sources[2] = {};
    MusicController* music = nullptr;
};

TEST_F(MusicControllerTest, SourcesLoopAndTakeTurnsAtEverySwitch) {
    EXPECT_TRUE(sources[0]->loop);
    EXPECT_TRUE(sources[1]->loop);
    music->PlayMusic("a");
    // The turn passes to the other source before the clip is set, so the first track lands on
    // index 1 and the next on index 0.
    EXPECT_EQ(music->activeSource, 1);
    EXPECT_EQ(ClipOn(1), "A");
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.8f);

    music->PlayMusic("b");
    EXPECT_EQ(music->activeSource, 0);
    EXPECT_EQ(ClipOn(0), "B");
    world.StepSeconds(1.2f);
    EXPECT_FALSE(sources[1]->IsPlaying()); // faded out, then stopped
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.8f);
}

TEST_F(MusicControllerTest, SwitchingBackWithinAFadeTakesTheFadingSourceBack) {
    music->PlayMusic("a");
    world.StepSeconds(1.2f);
    music->PlayMusic("b");
    // After 0.3 s of the 1 s fade, source 1 still plays A and its stop lies ahead; taking the
    // source back must cancel that stop or the returned track would go silent.
    world.StepSeconds(0.3f);
    music->PlayMusic("a"); // source 1 is still fading A out
    EXPECT_EQ(music->activeSource, 1);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(sources[1]->IsPlaying()); // its pending stop was cancelled
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.8f);
    EXPECT_FALSE(sources[0]->IsPlaying());
}

TEST_F(MusicControllerTest, TheSameSingleTrackKeyChangesNothingUntilStopped) {
    music->PlayMusic("a");
    music->PlayMusic("a");
    // A restart would have moved the turn to index 0.
    EXPECT_EQ(music->activeSource, 1);

    music->StopMusic();
    EXPECT_FALSE(music->playingSoung);
    EXPECT_FALSE(sources[1]->IsPlaying());
    music->PlayMusic("a"); // the current track was forgotten, so it starts again
    EXPECT_EQ(music->activeSource, 0);
    EXPECT_TRUE(sources[0]->IsPlaying());
}

TEST_F(MusicControllerTest, AKeyWithoutTracksKeepsThePlayingMusic) {
    music->PlayMusic("a");
    music->PlayMusic("nothing");
    // The key is remembered though no track matches it, so currentKey can differ from what is
    // heard.
    EXPECT_EQ(music->currentKey, "nothing");
    EXPECT_EQ(music->activeSource, 1);
    EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST_F(MusicControllerTest, ResumeAfterStopRestartsTheRememberedKey) {
    music->PlayMusic("b");
    music->StopMusic();
    // StopMusic forgets the track but keeps the key, and ResumeMusic picks a track from that key.
    music->ResumeMusic();
    EXPECT_TRUE(music->playingSoung);
    EXPECT_EQ(ClipOn(music->activeSource), "B");
    EXPECT_TRUE(sources[music->activeSource]->IsPlaying());
}

TEST_F(MusicControllerTest, AlwaysNightRemembersEveryKeyButTowerAsDarkMode) {
    GameController& hub = world.Spawn<GameController>();
    // Set after the controller has started, so the flag has to be read when a key is requested.
    hub.isAlwaysNightMode = true;
    music->PlayMusic("a");
    EXPECT_EQ(music->currentKey, "darkMode");
    EXPECT_EQ(ClipOn(music->activeSource), "A"); // the requested key still plays
    music->PlayMusic("tower");
    EXPECT_EQ(music->currentKey, "tower");

    // B plays, but the remembered key is darkMode, so resuming after the stop brings up Dark
    // instead.
    music->PlayMusic("b");
    music->StopMusic();
    music->ResumeMusic();
    EXPECT_EQ(ClipOn(music->activeSource), "Dark");
}

TEST_F(MusicControllerTest, InstantSwitchSilencesTheOldSourceAtOnce) {
    music->PlayMusic("a");
    world.StepSeconds(1.2f);
    music->PlayInstantMusic("b");
    // No frame has run since the switch, so the 0 is written within the call; the stop may take up
    // to two more frames.
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.0f);
    world.StepFrames(2);
    EXPECT_FALSE(sources[1]->IsPlaying());
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.8f);
}

} // namespace
