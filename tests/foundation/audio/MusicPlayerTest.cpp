/*
 * Covers two ways in which a scene asks the shared controller for music. MusicPlayer requests one
 * fixed key and, if its GameData has no controller published yet, waits until SetMusicController
 * is called; ChangeTrackOnTime picks between two keys by the clock's hour and then follows the
 * hours as they strike. Both end in the controller's current track, which the tests read.
 */
#include "foundation/audio/MusicPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/audio/AudioTrackSettings.h"
#include "foundation/audio/ChangeTrackOnTime.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The hub's music controller over a list with one track per key, and its clock running an hour
// a second.
class SceneMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the record before the hub is built, and TearDown clears it again, so the
        // always-night flag set by one test cannot carry over.
        SaveData::current(nullptr);
        for (const char* key : {"forest", "day", "night"}) {
            AudioTrackSettings track;
            track.key = key;
            track.audioClip = engine::AudioClip::Placeholder(key, 120.0f);
            track.volume = 0.8f;
            track.fadeDuration = 1.0f;
            list->tracks.push_back(track);
        }
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        hub = &hubObject.AddComponent<GameController>();
        music = &hubObject.AddComponent<MusicController>();
        music->tracklist = list;
        for (int i = 0; i < 2; ++i)
            music->audioSources[static_cast<std::size_t>(i)] =
                &world.CreateObject("Source").AddComponent<engine::AudioSource>();
        clock = &hubObject.AddComponent<TimeController>();
        clock->minutesPerSecond = 60.0f;
        hub->musicController = music;
        hub->timeController = clock;
        world.runtime.EndBuild();
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Reads the current track and not currentKey, because a key without tracks is remembered too
    // while the old music goes on.
    std::string Playing() const { return music->currentTrack ? music->currentTrack->key : std::string(); }
    // The keys are set after the spawn but before the frame step, because the changer chooses its
    // track in that frame.
    ChangeTrackOnTime& DayAndNight() {
        ChangeTrackOnTime& changer = world.Spawn<ChangeTrackOnTime>();
        changer.firstTrackKey = "day";
        changer.secondTrackKey = "night";
        world.StepFrames(1);
        return changer;
    }

    // With 60 game minutes a second, a frame of 0.05 s moves the clock by three minutes.
    TestWorld world{0.05f};
    std::shared_ptr<AudioTrackList> list = std::make_shared<AudioTrackList>();
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    GameController* hub = nullptr;
    MusicController* music = nullptr;
    TimeController* clock = nullptr;
};

TEST_F(SceneMusicTest, ASceneKeyPlaysOnceTheControllerIsPublishedEarlierOrLater) {
    for (bool publishedFirst : {true, false}) {
        SCOPED_TRACE(publishedFirst);
        music->StopMusic();
        // Fresh data has no controller published, which the late pass relies on.
        data = std::make_shared<GameData>();
        if (publishedFirst) data->SetMusicController(engine::Ref<MusicController>(music));
        MusicPlayer& player = world.Spawn<MusicPlayer>();
        player.gameData = data;
        player.musicKey = "forest";
        player.playImmediately = true;
        world.StepFrames(1);
        EXPECT_EQ(Playing(), publishedFirst ? "forest" : "");
        // Publishing starts the music within the call; no frame runs before the next check.
        if (!publishedFirst) data->SetMusicController(engine::Ref<MusicController>(music));
        EXPECT_EQ(Playing(), "forest");
        world.runtime.Destroy(player.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(SceneMusicTest, ADestroyedScenePlayerIsNotCalledWhenTheControllerComes) {
    MusicPlayer& player = world.Spawn<MusicPlayer>();
    player.gameData = data;
    player.musicKey = "forest";
    player.playImmediately = true;
    world.StepFrames(1);
    world.runtime.Destroy(player.GetObject());
    world.StepFrames(1);
    data->SetMusicController(engine::Ref<MusicController>(music));
    EXPECT_EQ(Playing(), "");
}

TEST_F(SceneMusicTest, TheKeyFollowsTheHourOfTheStart) {
    // Day covers hours 6 up to but not including 20. The cases sit on both sides of each boundary,
    // 5 and 6, then 19 and 20, with 0 for midnight.
    const struct {
        int hour;
        const char* key;
    } cases[] = {{5, "night"}, {6, "day"}, {19, "day"}, {20, "night"}, {0, "night"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.hour);
        // Neighbouring cases can expect the same key, as 6 and 19 do, so the old track is cleared
        // to make the new changer prove itself.
        music->StopMusic();
        clock->SetTime(test.hour);
        ChangeTrackOnTime& changer = DayAndNight();
        EXPECT_EQ(Playing(), test.key);
        world.runtime.Destroy(changer.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(SceneMusicTest, TheStrikingHoursCrossFadeAndAnUnfollowedChangerStaysQuiet) {
    clock->SetTime(5);
    ChangeTrackOnTime& changer = DayAndNight();
    ASSERT_EQ(Playing(), "night");
    // 1.1 s is 66 game minutes, so 5:00 becomes 6:06 and passes the hour once.
    world.StepSeconds(1.1f); // 6:00 strikes
    EXPECT_EQ(Playing(), "day");
    EXPECT_TRUE(world.log.Contains("called first"));

    // Switching the object off ends the hour subscription, and switching it on again does not
    // renew it.
    changer.GetObject().SetActive(false);
    changer.GetObject().SetActive(true);
    clock->SetTime(19);
    world.StepSeconds(1.1f); // 20:00 strikes, but the changer no longer listens
    EXPECT_EQ(Playing(), "day");
}

TEST_F(SceneMusicTest, AlwaysNightPlaysTheSecondKeyAndNeverListens) {
    SaveData::current().isAlwaysNightModeEnabled = 1;
    // Hour 10 would select the day key, so hearing the night key proves that the saved flag
    // overrides the clock.
    clock->SetTime(10);
    ChangeTrackOnTime& changer = DayAndNight();
    EXPECT_EQ(Playing(), "night");
    EXPECT_FALSE(changer.eventSuscribed);
}

} // namespace
