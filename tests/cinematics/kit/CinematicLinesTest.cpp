/*
 * Drives CinematicLines frame by frame: a Speaker component starts one of its line routines,
 * injected Space presses answer it, and the trace string of RecordingDialogue shows what the box
 * was asked and in which order. A test then checks three things together: whether the routine
 * still runs, what the trace reads, and whether a held track has its speed back. The box, the
 * speaker and the director belong to the fixture, so a test that plays several lines has to reset
 * them in between. Who closes the box depends on the shape of the line, and the tests for
 * abandoned and polled lines rest on that difference.
 */
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// A sixteenth is exact in binary floating point, so 16 frames add up to exactly one second with no
// rounding drift.
constexpr float Frame = 1.0f / 16.0f;

// A component that speaks one line of a given shape, as a cutscene does from its own routine.
class Speaker final : public engine::Component {
public:
    CinematicLines lines;
    engine::RoutineHandle running;
    engine::Ref<engine::PlayableDirector> track;

    void Say(int shape) {
        const ScriptLine line{nullptr, "NPC_OWL_01", "Line"};
        switch (shape) {
        case 0:
            running = StartRoutine(lines.Confirmed(line, 1.0f));
            break;
        case 1:
            running = StartRoutine(lines.Polled(line, 1.0f));
            break;
        case 2:
            // Shapes 2 and 3 dereference the track, so it has to be assigned before Say; SetUp
            // does this.
            running = StartRoutine(lines.Track(line, *track, CinematicLines::TrackEnd::AnyPress));
            break;
        default:
            running = StartRoutine(lines.Track(line, *track, CinematicLines::TrackEnd::ConfirmedPress));
        }
    }

protected:
    // Runs on each deactivation of the object, including those where no line is open, so Abandon
    // has to tolerate a box that is already closed.
    void OnDeactivate() override { lines.Abandon(); }
};

class CinematicLinesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, and the injector takes world.runtime, so the world
    // has to stay above it.
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    RecordingDialogue box;
    Speaker* speaker = nullptr;
    engine::PlayableDirector* director = nullptr;

    void SetUp() override {
        engine::Object& stage = world.CreateObject("Track");
        director = &stage.AddComponent<engine::PlayableDirector>();
        auto asset = std::make_shared<engine::TimelineAsset>();
        // Much longer than the few seconds a test runs, so a change in the director's speed comes
        // from the line and not from the track running out.
        asset->duration = 60.0;
        director->Play(asset);
        speaker = &world.Spawn<Speaker>();
        speaker->track = engine::Ref<engine::PlayableDirector>(director);
    }

    // One frame with the key down and one with it up. Without the second frame, two calls in a row
    // would look like one held key instead of two presses.
    void Press() {
        inject.PressKey(engine::Key::Space);
        world.Step(Frame);
        inject.ReleaseKey(engine::Key::Space);
        world.Step(Frame);
    }
};

// Each shape against the two presses a player gives: one while the text still types, one after.
TEST_F(CinematicLinesTest, EachShapeEndsOnThePressItsShapeSays) {
    struct Case {
        int shape;
        const char* name;
        bool endsOnFirstPress;  // the press while typing ends the wait
        const char* traceAtEnd; // what the box was asked, once the line is over
        bool trackResumedAtEnd;
    };
    // "full" stands in the trace only where the first press completes the text and a second one
    // ends the line. The polled shape is the one without "close", since it leaves its box open.
    const Case cases[] = {
        {0, "confirmed", false, "open:Line arrow full close", false},
        {1, "polled", true, "open:Line arrow", false},
        {2, "track, any press", true, "open:Line arrow close", true},
        {3, "track, confirmed", false, "open:Line arrow full close", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one box and one director, so each starts from an empty trace and a
        // running track.
        box.trace.clear();
        director->SetSpeed(1.0);
        speaker->Say(c.shape);
        if (c.shape >= 2) {
            EXPECT_EQ(director->Speed(), 0.0) << "the track holds while its line shows";
        }
        // A press before the arrow shows does not count.
        Press();
        // The line has to be still waiting: an accepted early press would add to the trace or end
        // the routine too soon.
        EXPECT_EQ(box.trace, "open:Line");
        // Together with the two frames of the early press, 1.125 s have passed since the line
        // began, enough for the arrow to appear in the trace.
        world.StepSeconds(1.0f);
        // If the text had already finished, the next press would end any shape and the cases could
        // not be told apart.
        ASSERT_TRUE(box.Typing());
        Press();
        if (c.endsOnFirstPress) {
            EXPECT_FALSE(speaker->running.IsRunning());
        } else {
            EXPECT_TRUE(speaker->running.IsRunning()) << "the first press only completes the text";
            if (c.shape >= 2) {
                EXPECT_EQ(director->Speed(), 0.0);
            }
            Press();
            world.StepSeconds(0.5f); // the confirmed line's 0.4 s after closing
            EXPECT_FALSE(speaker->running.IsRunning());
        }
        EXPECT_EQ(box.trace, c.traceAtEnd);
        if (c.trackResumedAtEnd) {
            EXPECT_EQ(director->Speed(), 1.0);
        }
        // The polled case still has its box open here. Closing it keeps it out of the next case,
        // and the clear at the top of the loop removes whatever this adds to the trace.
        speaker->lines.Close();
    }
}

// Two typing frames are over long before the 1.2 s have passed, so the press finds a complete
// text: it ends the line at once and no "full" enters the trace.
TEST_F(CinematicLinesTest, ALineOfACompletedTextEndsOnOnePress) {
    box.typingFrames = 2;
    speaker->Say(0);
    world.StepSeconds(1.2f);
    ASSERT_FALSE(box.Typing());
    Press();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(speaker->running.IsRunning());
    EXPECT_EQ(box.trace, "open:Line arrow close");
}

// The owner's deactivation mid-line closes the box it opened, once; a finished line leaves nothing
// to close.
TEST_F(CinematicLinesTest, AbandonClosesOnlyABoxTheOwnerLeftOpen) {
    speaker->Say(1);
    world.StepSeconds(1.2f);
    Press();
    ASSERT_TRUE(speaker->lines.IsOpen()) << "a polled line leaves its box for the next line";
    speaker->GetObject().SetActive(false);
    EXPECT_EQ(box.trace, "open:Line arrow close");
    EXPECT_FALSE(box.shown);
    // Reactivating and deactivating runs Abandon a second time with no box open; an unchanged
    // trace proves that it did not close twice.
    speaker->GetObject().SetActive(true);
    speaker->GetObject().SetActive(false);
    EXPECT_EQ(box.trace, "open:Line arrow close");
}

// The line holds the track by setting its speed, so its end would normally write to the director.
// Here the director is destroyed first, and the frame after that lets the removal take effect; the
// press must still end the routine and close the box.
TEST_F(CinematicLinesTest, ATrackGoneDuringItsLineIsNotTouched) {
    speaker->Say(2);
    world.StepSeconds(1.2f);
    world.runtime.Destroy(director->GetObject());
    world.StepFrames(1);
    Press();
    EXPECT_FALSE(speaker->running.IsRunning());
    EXPECT_EQ(box.trace, "open:Line arrow close");
}

// With no dialogue installed there is nothing to press for, so the routine has to finish on its
// own within the 0.5 s, or a cutscene would hang on its first line.
TEST_F(CinematicLinesTest, WithoutABoxALineOnlyWaits) {
    HubDialogue::Install(nullptr);
    speaker->Say(0);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(speaker->running.IsRunning());
    EXPECT_FALSE(speaker->lines.IsOpen());
    // Puts the fixture's box back, undoing the change this test made to the shared dialogue.
    HubDialogue::Install(&box);
}

} // namespace
