/*
 * Runs coroutine-style routines in a simulated world with a fixed frame length and checks in which
 * frame each step happens. The routines leave notes on a Host or raise a counter owned by the
 * test, so after StepFrames the order and timing of their steps can be compared with what is
 * expected. A routine runs up to its first wait inside StartRoutine, so notes and counts are
 * already one step ahead before the first frame. The remaining tests cover what ends a routine
 * early: its handle, its slot, its owner, or an exception.
 */
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A component whose routines are written by each test.
class Host : public Component {
public:
    // Steps in the order they ran; routines of one host share this list, so interleaving shows up
    // in it.
    std::vector<std::string> notes;
    using Component::StartRoutine;
};

class RoutineTest : public ::testing::Test {
protected:
    // At 0.1 s a frame, a 0.3 s wait spans three frames. Declared before host, whose initialiser
    // spawns from it.
    TestWorld world{0.1f};
    Host& host = world.Spawn<Host>();
};

// Leaves one note before the wait and one after, so a size of 1 means still waiting and 2 means
// finished.
Routine Seconds(Host& h, float s, bool realtime) {
    h.notes.push_back("begin");
    if (realtime)
        co_await WaitForSecondsRealtime{s};
    else
        co_await WaitForSeconds{s};
    h.notes.push_back("end");
}

Routine Child(Host& h, float s) {
    h.notes.push_back("child-begin");
    co_await WaitForSeconds{s};
    h.notes.push_back("child-end");
}

// Awaits two children in turn, one with a real wait and one with a zero wait, to show that neither
// costs the parent a frame beyond the child's own.
Routine Parent(Host& h) {
    h.notes.push_back("parent-begin");
    co_await Child(h, 0.25f);
    h.notes.push_back("parent-after-first");
    co_await Child(h, 0.0f);
    // The frame number in the note proves in which frame the parent got past its second child.
    h.notes.push_back("parent-end@" + std::to_string(Time::FrameCount()));
}

// Never ends by itself. It counts once in the start call and once per frame after that, so n
// frames give n + 1. The int is held by reference and must outlive the last step that runs.
Routine Counter(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame{};
    }
}

} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    // No frame is stepped here, so the note can only come from the start call itself.
    host.StartRoutine(Seconds(host, 1.0f, false));
    EXPECT_EQ(host.notes, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledGoOn) {
    Host& other = world.Spawn<Host>();
    host.StartRoutine(Seconds(host, 0.3f, false));
    other.StartRoutine(Seconds(other, 0.3f, true));
    Time::SetTimeScale(0.0f);
    // Ten frames are 1 s of unscaled time, well past 0.3 s, yet no scaled time at all.
    world.StepFrames(10);
    EXPECT_EQ(host.notes.size(), 1u);
    EXPECT_EQ(other.notes.size(), 2u);
    Time::SetTimeScale(1.0f);
    // Nothing was credited while frozen, so the scaled wait still needs its full 0.3 s, which is
    // three frames.
    world.StepFrames(3);
    EXPECT_EQ(host.notes.size(), 2u);
}

TEST_F(RoutineTest, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
    host.StartRoutine(Seconds(host, 0.3f, false));
    // Two frames reach only 0.2 s; the third reaches 0.3 s and ends the wait.
    world.StepFrames(2);
    EXPECT_EQ(host.notes.size(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(host.notes.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParentInTheSameFrame) {
    host.StartRoutine(Parent(host));
    EXPECT_EQ(host.notes, (std::vector<std::string>{"parent-begin", "child-begin"}));
    long long startFrame = Time::FrameCount();
    world.StepFrames(3); // 0.3 s: the first child ends, the parent goes on at once
    // Stops the test here if notes are missing, since the lines below index into the list.
    ASSERT_GE(host.notes.size(), 5u);
    EXPECT_EQ(host.notes[2], "child-end");
    EXPECT_EQ(host.notes[3], "parent-after-first");
    EXPECT_EQ(host.notes[4], "child-begin");
    world.StepFrames(1); // a zero wait takes one frame, and the parent needs none of its own
    ASSERT_EQ(host.notes.size(), 7u);
    // Three frames for the 0.25 s child, rounded up to whole frames, plus one for the zero wait.
    EXPECT_EQ(host.notes[6], "parent-end@" + std::to_string(startFrame + 4));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int count = 0;
    host.StartRoutine(Counter(count));
    host.SetEnabled(false);
    world.StepFrames(2);
    // One count from the start call and two from the frames: disabling the component changes
    // nothing for the routine.
    EXPECT_EQ(count, 3);
    host.GetObject().SetActive(false);
    world.StepFrames(2);
    // Deactivation ends the routine rather than pausing it, so activating the object again does
    // not bring it back and the count stays at 3.
    host.GetObject().SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(host.RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    host.GetObject().SetActive(false);
    // A refused start still returns a handle, one that is not running. Not even the first step
    // runs, so there is no "begin" note.
    RoutineHandle h = host.StartRoutine(Seconds(host, 0.1f, false));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(host.notes.empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    int a = 0, b = 0;
    RoutineHandle ha = host.StartRoutine(Counter(a));
    host.StartRoutine(Counter(b));
    // Stopped before any frame, so a keeps the 1 from its start call while b goes on to 2.
    ha.Stop();
    world.StepFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host.StopAllRoutines();
    world.StepFrames(1);
    EXPECT_EQ(b, 2);
}

TEST_F(RoutineTest, DestroyedOwnerStopsItsRoutinesAndTheirLocals) {
    // Its destructor sets the flag, which makes the destruction of a suspended routine's locals
    // visible from outside.
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    bool released = false;
    // The pointer is passed as a parameter, not captured: parameters are copied into the
    // coroutine's own frame, while captures would live in the lambda object.
    auto holding = [](bool* flag) -> Routine {
        Guard g{flag};
        // Far longer than the frames stepped, so the flag cannot be set by the routine reaching
        // its end.
        co_await WaitForSeconds{100.0f};
    };
    host.StartRoutine(holding(&released));
    Destroy(host.GetObject());
    world.StepFrames(2);
    EXPECT_TRUE(released);
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
    TestWorld w(0.05f);
    Host& h = w.Spawn<Host>();
    std::vector<std::string>& log = h.notes;
    auto endOfFrame = [](Host& hh) -> Routine {
        co_await WaitForEndOfFrame{};
        hh.notes.push_back("eof@" + std::to_string(Time::FrameCount()));
        co_await WaitForEndOfFrame{};
        hh.notes.push_back("eof@" + std::to_string(Time::FrameCount()));
    };
    auto physics = [](Host& hh) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForPhysicsStep{};
            hh.notes.push_back("phys@" + std::to_string(Time::FrameCount()));
        }
    };
    // Brings game time to 0.05 s, so the physics steps up to 0.04 s are already past when the
    // routines start.
    w.StepFrames(1);
    long long f = Time::FrameCount();
    h.StartRoutine(endOfFrame(h)); // started outside a frame: its first end of frame is the next frame's
    h.StartRoutine(physics(h));
    w.StepFrames(2);
    // Game time goes from 0.05 to 0.10 s in the next frame: three physics steps (0.06, 0.08, 0.10).
    std::string f1 = std::to_string(f + 1), f2 = std::to_string(f + 2);
    // All three physics waits end within one frame, before that frame's end. The second
    // end-of-frame wait, begun at the end of f + 1, holds until the end of f + 2 instead of
    // passing at once.
    std::vector<std::string> expected = {"phys@" + f1, "phys@" + f1, "phys@" + f1, "eof@" + f1, "eof@" + f2};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    Host& other = world.Spawn<Host>();
    RoutineHandle target = other.StartRoutine(Seconds(other, 0.2f, false));
    auto waiter = [](Host& h, RoutineHandle t) -> Routine {
        // Awaits a routine already running on another host; the handle only observes it and does
        // not start it again.
        co_await t;
        h.notes.push_back("after@" + std::to_string(Time::FrameCount()));
    };
    long long f = Time::FrameCount();
    host.StartRoutine(waiter(host, target));
    world.StepFrames(2);
    // The 0.2 s target ends in the second frame, and the waiter goes on in that same frame.
    EXPECT_EQ(host.notes, (std::vector<std::string>{"after@" + std::to_string(f + 2)}));
}

TEST_F(RoutineTest, ConditionWaitAndSlotReplacement) {
    bool open = false;
    auto gate = [](Host& h, bool* flag) -> Routine {
        // The condition reads the test's variable through the pointer, so a change made between
        // frames is noticed in the next one.
        co_await WaitUntil{[flag] { return *flag; }};
        h.notes.push_back("open");
    };
    host.StartRoutine(gate(host, &open));
    world.StepFrames(3);
    EXPECT_TRUE(host.notes.empty());
    open = true;
    world.StepFrames(1);
    EXPECT_EQ(host.notes.size(), 1u);

    int a = 0, b = 0;
    RoutineSlot slot;
    slot = host.StartRoutine(Counter(a));
    slot = host.StartRoutine(Counter(b)); // replaces the first
    world.StepFrames(2);
    // The first counter got only its start step before being replaced; the second has its start
    // step and two frames.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, AnExceptionStopsOnlyThatRoutine) {
    auto thrower = []() -> Routine {
        // Waiting first makes the exception arise during a later frame instead of inside
        // StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    int count = 0;
    host.StartRoutine(thrower());
    host.StartRoutine(Counter(count));
    world.StepFrames(2);
    // 1 + 2 frames: the counter was started after the thrower and still missed no frame.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "boom"));
}
