/*
 * Checks that a director plays a timeline: signals fire at their times, and stopped is raised when
 * the track ends or is cut short. The fixture records each signal with the track time at which it
 * arrived and counts the stops. Its track object starts out inactive, so a test can adjust the
 * director first and then start it by activating the object. From there the tests step time and
 * compare the record.
 */
#include "engine/video/PlayableDirector.h"
#include "engine/core/Time.h"
#include "engine/video/TimelineAsset.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class PlayableDirectorTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    std::shared_ptr<TimelineAsset> track = std::make_shared<TimelineAsset>();
    // Built by MakeTrackObject during member initialisation, so world and track must be declared
    // above it. The listeners it adds use director and calls, which are constructed later; that
    // works because no signal fires before a test starts the track.
    Object& trackObject = MakeTrackObject();
    PlayableDirector& director = *trackObject.GetComponent<PlayableDirector>();
    std::vector<std::string> calls;
    int stops = 0;
    Subscription stopSub = director.stopped.Subscribe([this](PlayableDirector&) { ++stops; });

    // The signals are added out of time order on purpose, and the two at 2.0 must fire in the
    // order they were added.
    Object& MakeTrackObject() {
        track->duration = 3.0;
        track->AddSignal(2.0, "RunDialog");
        track->AddSignal(0.5, "StopPlayer");
        track->AddSignal(2.0, "CloseDialog");
        Object& o = world.CreateObject("Track");
        // Deactivated before the director is added, so that it cannot start playing without its
        // asset.
        o.SetActive(false);
        PlayableDirector& d = o.AddComponent<PlayableDirector>();
        d.playableAsset = track;
        for (const char* name : {"StopPlayer", "RunDialog", "CloseDialog"})
            d.Signal(name).AddListener([this, name] {
                // Records the name and the time in tenths of a second, so 0.5 s reads "@5" and 2.0
                // s reads "@20". The cast drops any remainder.
                calls.push_back(std::string(name) + "@" +
                                std::to_string(static_cast<int>(director.Time() * 10)));
            });
        return o;
    }
};

TEST_F(PlayableDirectorTest, ActivatingTheObjectPlaysTheSignalsAtTheirTimes) {
    trackObject.SetActive(true);
    EXPECT_EQ(director.State(), PlayState::Playing);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(calls.empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"StopPlayer@5"});
    world.StepSeconds(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StopPlayer@5", "RunDialog@20", "CloseDialog@20"}));
    EXPECT_EQ(stops, 0);
    world.StepSeconds(1.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director.State(), PlayState::Stopped);
    world.StepSeconds(2.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PlayableDirectorTest, StopRaisesStoppedOnceAndNoLaterSignal) {
    trackObject.SetActive(true);
    world.StepSeconds(1.0f);
    director.Stop();
    director.Stop();
    EXPECT_EQ(stops, 1);
    world.StepSeconds(3.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"StopPlayer@5"});
}

// Both directors are watched but only the second plays, so the event must carry the one that
// raised it. Play is given the track directly here.
TEST_F(PlayableDirectorTest, StoppedNamesItsDirector) {
    Object& other = world.CreateObject("Other");
    PlayableDirector& second = other.AddComponent<PlayableDirector>();
    second.Play(track);
    std::vector<PlayableDirector*> seen;
    Subscription a = director.stopped.Subscribe([&](PlayableDirector& d) { seen.push_back(&d); });
    Subscription b = second.stopped.Subscribe([&](PlayableDirector& d) { seen.push_back(&d); });
    second.Stop();
    EXPECT_EQ(seen, std::vector<PlayableDirector*>{&second});
}

TEST_F(PlayableDirectorTest, DeactivatingEndsTheTrack) {
    trackObject.SetActive(true);
    world.StepSeconds(1.0f);
    trackObject.SetActive(false);
    // No frame is stepped in between: deactivating raises stopped immediately.
    EXPECT_EQ(stops, 1);
    world.StepSeconds(3.0f);
    EXPECT_EQ(calls.size(), 1u);
    trackObject.SetActive(true); // starts again from the top
    world.StepSeconds(0.5f);
    // The second entry is StopPlayer again, at 0.5 s of the new run.
    EXPECT_EQ(calls.size(), 2u);
}

// Speed 0 freezes the time but the state stays Playing, unlike Pause. The hold is at 2.0 s, so one
// more second at normal speed reaches the end at 3.0.
TEST_F(PlayableDirectorTest, SpeedZeroHoldsAtADialogueLineAndOneResumes) {
    director.Signal("RunDialog").AddListener([this] { director.SetSpeed(0.0); });
    trackObject.SetActive(true);
    world.StepSeconds(2.0f);
    const double held = director.Time();
    world.StepSeconds(5.0f);
    EXPECT_DOUBLE_EQ(director.Time(), held);
    EXPECT_EQ(director.State(), PlayState::Playing);
    EXPECT_EQ(stops, 0);
    director.SetSpeed(1.0);
    world.StepSeconds(1.0f);
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, PauseAndResume) {
    trackObject.SetActive(true);
    world.StepSeconds(0.3f);
    director.Pause();
    EXPECT_EQ(director.State(), PlayState::Paused);
    world.StepSeconds(5.0f);
    EXPECT_TRUE(calls.empty());
    director.Resume();
    // 0.3 s before the pause and 0.2 s after it add up to the first signal at 0.5.
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls.size(), 1u);
}

// This listener is added after the recording one, so RunDialog is still logged before the stop.
// CloseDialog is due at the same 2.0 s and must not follow.
TEST_F(PlayableDirectorTest, HandlerThatStopsTheTrackEndsTheSignalsOfThatMoment) {
    director.Signal("RunDialog").AddListener([this] { director.Stop(); });
    trackObject.SetActive(true);
    world.StepSeconds(2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StopPlayer@5", "RunDialog@20"}));
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, LoopAndHoldAtTheEnd) {
    struct Case {
        DirectorWrapMode mode;
        std::size_t signalsAfter7s;
        PlayState state;
        int stops;
    };
    // In 7 s the 3 s track loops twice for 6 signals, and the third round gets as far as
    // StopPlayer, making 7. Hold stays Playing at the end and raises no stop.
    for (Case c : {Case{DirectorWrapMode::Loop, 7u, PlayState::Playing, 0},
                   Case{DirectorWrapMode::Hold, 3u, PlayState::Playing, 0},
                   Case{DirectorWrapMode::None, 3u, PlayState::Stopped, 1}}) {
        calls.clear();
        stops = 0;
        // Ends the run left over from the previous case. That can raise stopped, so the counter is
        // cleared again afterwards.
        director.Stop();
        stops = 0;
        director.extrapolationMode = c.mode;
        // Otherwise activating the object would already start the track, before the explicit Play.
        director.playOnAwake = false;
        trackObject.SetActive(true);
        director.Play();
        world.StepSeconds(7.0f);
        EXPECT_EQ(calls.size(), c.signalsAfter7s) << static_cast<int>(c.mode);
        EXPECT_EQ(director.State(), c.state);
        EXPECT_EQ(stops, c.stops);
    }
}

TEST_F(PlayableDirectorTest, UnscaledTrackRunsAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    trackObject.SetActive(true);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(calls.empty());
    // Switched while playing. The second spent at time scale 0 is not made up: the track is now at
    // 1.0 s, past StopPlayer only, where 2.0 s would have given all three signals.
    director.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    world.StepSeconds(1.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PlayableDirectorTest, SetTimeSkipsThePassedSignals) {
    trackObject.SetActive(true);
    director.SetTime(1.0);
    world.StepSeconds(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"RunDialog@20", "CloseDialog@20"}));
}

TEST_F(PlayableDirectorTest, WithoutAnAssetNothingPlays) {
    Object& o = world.CreateObject("Empty");
    PlayableDirector& d = o.AddComponent<PlayableDirector>();
    d.Play();
    EXPECT_EQ(d.State(), PlayState::Stopped);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "without a track asset"));
}

// The single call is StopPlayer from before the destroy. The subscription is released only after
// the destroy, an order it has to cope with. The fixture's references to the object and director
// must not be used from here on.
TEST_F(PlayableDirectorTest, DestroyingTheTrackObjectStopsIt) {
    trackObject.SetActive(true);
    world.StepSeconds(1.0f);
    world.runtime.Destroy(trackObject);
    stopSub.Release();
    world.StepSeconds(3.0f);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
