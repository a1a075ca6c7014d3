/*
 * Checks the hub's timed sequences: videos, weather pauses, chapter badges and zone unlocks. The
 * fixture wires a hub, a hero, an input controller and a small cinematics table, and records the
 * video events in the order they are raised. Tests start a sequence, step game time in fixed
 * frames, and compare the event log, the keyed holds on the hero and the save with the expected
 * moment. Times are checked as ranges, since events can land only on whole frames.
 */
#include "engine/core/Object.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/CinematicsData.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "player/HeroHold.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// At 20 frames a second a step is 0.05 s, so a tolerance of 0.2 s allows four frames.
constexpr float Frame = 1.0f / 20.0f;

class GameControllerVideoTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
    InputController* input = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::Object* mainCanvas = nullptr;
    // One shared log for all three events, so tests can compare their order as well as their
    // number.
    std::vector<std::string> raised;
    engine::Subscription started;
    engine::Subscription stopped;
    engine::Subscription weather;

    void SetUp() override {
        // A new record for each test, so chapters and zone flags start from their defaults.
        SaveData::current(std::make_shared<SaveData>());
        hub = &world.Spawn<GameController>();
        hero = &world.Spawn<PlayerController>();
        input = &world.Spawn<InputController>();
        auto table = std::make_shared<CinematicsData>();
        // The weather entry has no clip, so it can run only as a pause. The other two differ in
        // length, 5 s and 4 s, which the timing checks rely on.
        table->cinematicData = {{"Intro", std::make_shared<engine::VideoClip>("Intro", 5.0), nullptr},
                                {"ZadWins", std::make_shared<engine::VideoClip>("ZadWins", 4.0), nullptr},
                                {"Weather-Rain", nullptr, nullptr}};
        hub->scriptableCinematics = table;
        engine::Object& screen = world.CreateObject("VideoPlayer");
        player = &screen.AddComponent<engine::VideoPlayer>();
        screen.SetActive(false);
        hub->videoPlayer = player;
        hub->inputController = input;
        mainCanvas = &world.CreateObject("MainCanvas");
        hub->MainCanves = mainCanvas;
        // The number comes back as the argument of the weather event, which is why tests expect
        // "weather 7".
        hub->indexLastPlayedSong = 7;
        // Start-up runs before the subscriptions are made, so nothing raised during it enters the
        // log.
        world.StepFrames(2);
        started = hub->eventWhenVideoStarts.Subscribe([this] { raised.push_back("started"); });
        stopped = hub->eventWhenVideoStops.Subscribe([this] { raised.push_back("stopped"); });
        weather = hub->eventAfterVideoWeatherPlays.Subscribe(
            [this](int song) { raised.push_back("weather " + std::to_string(song)); });
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Seconds of game time until `what` was raised, stepping at most `limit`.
    float SecondsUntil(const std::string& what, float limit) {
        // The log is searched before each step, so an event already in it gives 0. Running out of
        // time gives -1, which fails the lower bounds in the tests. Entries stay in the log, so a
        // test that repeats a sequence has to clear it first.
        float elapsed = 0.0f;
        while (elapsed < limit) {
            for (const std::string& entry : raised)
                if (entry == what) return elapsed;
            world.Step(Frame);
            elapsed += Frame;
        }
        return -1.0f;
    }
};

TEST_F(GameControllerVideoTest, MissingIdStillAnnouncesTheStopAtOnce) {
    hub->PlayVideo("NoSuchVideo", false, 0.0f);
    // No frame has been stepped: an unknown id raises the stop inside the call, without a start
    // and without holding the hero. Code waiting for the stop is therefore not left hanging.
    EXPECT_EQ(raised, std::vector<std::string>({"stopped"}));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "ID Video not found"));
    EXPECT_FALSE(hero->IsHeld("gcontroller_video"));

    raised.clear();
    hub->PlayVideo("Weather-Nothing", true, 0.0f);
    // With the weather flag set, the song event follows the stop even though the id is unknown.
    EXPECT_EQ(raised, std::vector<std::string>({"stopped", "weather 7"}));
}

TEST_F(GameControllerVideoTest, OtherVideosWaitTheirDelayAfterPreparation) {
    struct Case {
        float delay;
        float expectedStart;
    };
    // Preparation takes about 1 s and runs alongside the delay, so the start comes at the longer
    // of the two: 1 s for a delay of 0, and 3 s, not 4, for a delay of 3.
    for (const Case c : {Case{0.0f, 1.0f}, Case{3.0f, 3.0f}}) {
        SCOPED_TRACE(c.delay);
        raised.clear();
        hub->PlayVideo("ZadWins", false, c.delay);
        // The hero is held from the call on, not from the moment the picture starts.
        EXPECT_TRUE(hero->IsHeld("gcontroller_video"));
        const float start = SecondsUntil("started", 10.0f);
        EXPECT_GE(start, c.expectedStart);
        EXPECT_LE(start, c.expectedStart + 0.2f);
        EXPECT_FALSE(mainCanvas->ActiveSelf());
        // The clip's 4 s, then 2 s behind the fader.
        const float stop = SecondsUntil("stopped", 10.0f);
        // This count begins at zero when the video starts, so 4 s of clip and 2 s of fader give
        // about 6 s.
        EXPECT_GE(stop, 5.9f);
        EXPECT_LE(stop, 6.2f);
        EXPECT_TRUE(mainCanvas->ActiveSelf());
        EXPECT_FALSE(hero->IsHeld("gcontroller_video"));
        EXPECT_FALSE(player->GetObject().ActiveSelf());
    }
}

TEST_F(GameControllerVideoTest, IntroPlaysAtOnceAndTheSkipActionEndsIt) {
    hub->PlayVideo("Intro", false, 0.0f);
    // The helper's failure value is -1, so this only asks that the start came within one second.
    EXPECT_GE(SecondsUntil("started", 1.0f), 0.0f);
    world.StepSeconds(1.0f);
    input->ActionSkip.Invoke();
    input->ActionSkip.Invoke(); // a second press while stopping announces nothing more
    world.StepFrames(2);
    EXPECT_EQ(raised, std::vector<std::string>({"started", "stopped"}));
    // After the intro the main canvas stays hidden, unlike after the other videos, which bring it
    // back.
    EXPECT_FALSE(mainCanvas->ActiveSelf());
    EXPECT_FALSE(hero->IsHeld("gcontroller_video"));
    // One second of the 5 s clip had played. Six more cover its last 4 s and a 2 s fader, so a
    // sequence left running would have raised its stop by now.
    world.StepSeconds(6.0f);
    EXPECT_EQ(raised.size(), 2u) << "the stopped play sequence raises nothing later";
}

TEST_F(GameControllerVideoTest, WeatherPauseAnnouncesTheStopThenTheSong) {
    hub->PlayVideo("Weather-Rain", true, 0.0f);
    EXPECT_TRUE(hero->IsHeld("gcontroller_videoweather"));
    const float stop = SecondsUntil("stopped", 5.0f);
    // With no clip to play, the pause lasts about 3 s. It holds the hero under a key of its own,
    // separate from the one for videos.
    EXPECT_GE(stop, 2.95f);
    EXPECT_LE(stop, 3.2f);
    EXPECT_EQ(raised, std::vector<std::string>({"stopped", "weather 7"}));
    EXPECT_FALSE(hero->IsHeld("gcontroller_videoweather"));
}

TEST_F(GameControllerVideoTest, ChapterBadgeSetsTheChapterFirstAndAnnouncesItAfterTwelveSeconds) {
    int changes = 0;
    engine::Subscription changed = hub->OnChapterChanged.Subscribe([&] { ++changes; });
    hub->PreviewChapter3Badge();
    // The chapter and the shop flag are saved inside the call, before any frame, so they are in
    // place well ahead of the announcement.
    EXPECT_EQ(SaveData::current().currentChapter, 3);
    EXPECT_EQ(SaveData::current().areNewItemsOnFlowersStore, 1);
    EXPECT_TRUE(hero->IsHeld("gcontroller_chapterbadge"));
    // Twelve seconds are bracketed: nothing announced at 11.8 s, one change at 12.2 s, with the
    // hold gone by then.
    world.StepSeconds(11.8f);
    EXPECT_EQ(changes, 0);
    world.StepSeconds(0.4f);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(hero->IsHeld("gcontroller_chapterbadge"));
}

TEST_F(GameControllerVideoTest, ChapterFourWaitsForTheHerosMoveAndStartsOnce) {
    int changes = 0;
    engine::Subscription changed = hub->OnChapterChanged.Subscribe([&] { ++changes; });
    hub->WaitForCH4R();
    // This move comes before the wait is over and must be forgotten, not kept until the 4 s have
    // passed.
    input->ActionMovingZad.Invoke();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(hub->IsBadgeRunning()) << "a move before the 4 s does not count";
    input->ActionMovingZad.Invoke();
    EXPECT_TRUE(hub->IsBadgeRunning());
    EXPECT_EQ(SaveData::current().currentChapter, 4);
    world.StepSeconds(1.0f);
    // One move falls during the badge and the next after it has ended. The last 13 s would be
    // enough for a second 12 s badge to announce itself, so a single change proves that neither
    // move started one.
    input->ActionMovingZad.Invoke();
    world.StepSeconds(12.0f);
    input->ActionMovingZad.Invoke();
    EXPECT_FALSE(hub->IsBadgeRunning());
    world.StepSeconds(13.0f);
    EXPECT_EQ(changes, 1);
}

// A hold handed to the chapter 4 wait is given back when the wait ends, or when the hub goes first.
TEST_F(GameControllerVideoTest, AHoldHandedToTheChapterFourWaitEndsWithItOrWithTheHub) {
    HeroHold room("Hanzodead");
    room.Hold(hero);
    hub->WaitForCH4R(std::move(room));
    // The move leaves the local hold empty while the hero stays held, so ownership has passed to
    // the hub. That also lets the same object be used again below.
    EXPECT_FALSE(room.IsHeld());
    world.StepSeconds(3.8f);
    EXPECT_TRUE(hero->IsHeld("Hanzodead"));
    world.StepSeconds(0.4f);
    EXPECT_FALSE(hero->IsHeld("Hanzodead"));

    room.Hold(hero);
    hub->WaitForCH4R(std::move(room));
    world.StepSeconds(1.0f);
    ASSERT_TRUE(hero->IsHeld("Hanzodead"));
    // The hub goes 1 s into the 4 s wait, so the release has to come from its destruction and not
    // from the timer.
    engine::Destroy(hub->GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(hero->IsHeld("Hanzodead"));
}

TEST_F(GameControllerVideoTest, EpilogueBadgeRunsOnceAfterTheNextSceneLoad) {
    int changes = 0;
    engine::Subscription changed = hub->OnChapterChanged.Subscribe([&] { ++changes; });
    SceneController& scenes = hub->GetObject().AddComponent<SceneController>();
    hub->sceneController = &scenes;
    hub->PreviewChapterEpilogueBadgeAfterNextScene();
    // Asking for the badge changes nothing yet; the chapter moves to 6 only when a scene load is
    // announced.
    EXPECT_EQ(SaveData::current().currentChapter, 1);
    scenes.SceneLoaded.Invoke();
    EXPECT_EQ(SaveData::current().currentChapter, 6);
    world.StepSeconds(1.0f);
    // The second load arrives while the badge is running and the third after its 12 s are over.
    // Each is given time for another badge to finish, and the count still has to be 1.
    scenes.SceneLoaded.Invoke();
    world.StepSeconds(12.5f);
    scenes.SceneLoaded.Invoke();
    world.StepSeconds(12.5f);
    EXPECT_EQ(changes, 1);
}

TEST_F(GameControllerVideoTest, ZoneUnlockSetsItsFlagOnceAndSkipsAnUnlockedZone) {
    hub->UnlockDesertZone();
    // The flag is set between 5.0 s and 5.6 s after the call, and the hero has control again by
    // the end of it.
    world.StepSeconds(5.0f);
    EXPECT_EQ(SaveData::current().mapSaveData.desertUnlocked, 0);
    world.StepSeconds(0.6f);
    EXPECT_EQ(SaveData::current().mapSaveData.desertUnlocked, 1);
    EXPECT_FALSE(hero->controlsStopped);

    // The flag is set by hand beforehand, so the call should find the zone unlocked and leave the
    // hero's controls alone.
    SaveData::current().mapSaveData.jungleUnlocked = 1;
    hub->UnlockJungleZone();
    world.StepSeconds(2.6f);
    EXPECT_FALSE(hero->controlsStopped) << "an unlocked zone runs no sequence";
}

TEST_F(GameControllerVideoTest, RetiredQuestCheckOnlyWarns) {
    hub->CheckIfStartQuestActive();
    // The call is expected to leave a warning in the world's log, which is what this looks for.
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "It did nothing."));
}

} // namespace
