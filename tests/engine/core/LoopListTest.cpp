/*
 * Checks which components the frame loop calls, in what order, and which runtime counts as the
 * current one. Each component class reports the hooks it overrides as a bit mask. The loop tests
 * create named callers, run one frame at a time and compare the journal of that frame alone. The
 * last tests create and end runtimes by hand, because a test world would bring one of its own.
 */
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Internal to this file through the unnamed namespace, so it does not clash with a journal of the
// same name in another test file.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& call) {
    // The hook mask test sets no journal, so calls made there are dropped.
    if (journal) journal->push_back(call);
}

// Hook overrides in every visibility a component class may use, and inherited ones.
class Plain : public Component {};
class ProtectedFrame : public Component {
protected:
    void OnFrame() override { Note("protected"); }
};
class PrivateFrame final : public Component {
    void OnFrame() override { Note("private"); }
};
class PublicFrame : public Component {
public:
    void OnFrame() override { Note("public"); }
};
// Overrides nothing itself; its frame bit has to come from the base class.
class InheritsFrame final : public ProtectedFrame {};
class OnlyPhysics final : public Component {
protected:
    void OnPhysicsStep() override { Note("physics"); }
};
class HearsTriggers final : public Component {
public:
    // An empty body still counts: what matters is that the function is overridden, not what it
    // does.
    void OnTriggerEnter2D(Collider2D&) override {}
};
class HearsCollisionsProtected final : public Component {
protected:
    void OnCollisionStay2D(const Collision2D&) override {}
};

TEST(ComponentHooksTest, ClassesCountAsOverridingWhatTheyOrTheirBasesOverride) {
    TestWorld world;
    Object& o = world.CreateObject("Hooks");
    EXPECT_EQ(o.AddComponent<Plain>().Hooks(), 0u);
    EXPECT_EQ(o.AddComponent<ProtectedFrame>().Hooks(), unsigned{ComponentHooks::Frame});
    EXPECT_EQ(o.AddComponent<PrivateFrame>().Hooks(), unsigned{ComponentHooks::Frame});
    EXPECT_EQ(o.AddComponent<PublicFrame>().Hooks(), unsigned{ComponentHooks::Frame});
    EXPECT_EQ(o.AddComponent<InheritsFrame>().Hooks(), unsigned{ComponentHooks::Frame});
    EXPECT_EQ(o.AddComponent<OnlyPhysics>().Hooks(), unsigned{ComponentHooks::PhysicsStep});
    EXPECT_EQ(o.AddComponent<HearsTriggers>().Hooks(), unsigned{ComponentHooks::TriggerEnter});
    EXPECT_EQ(o.AddComponent<HearsCollisionsProtected>().Hooks(), unsigned{ComponentHooks::CollisionStay});
    // The object's union is the OR of its components' masks, so Frame appears once although four
    // of them set it.
    EXPECT_EQ(o.ComponentHookUnion(), unsigned{ComponentHooks::Frame | ComponentHooks::PhysicsStep |
                                               ComponentHooks::TriggerEnter | ComponentHooks::CollisionStay});
}

// Writes its name on every loop call, and may add or destroy others from its frame call.
class Caller : public Component {
public:
    std::string name;
    std::function<void(Caller&)> onFrame;

protected:
    void OnPhysicsStep() override { Note(name + ":physics"); }
    void OnFrame() override {
        Note(name + ":frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note(name + ":late"); }
};

class LoopListTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    Caller& Make(const std::string& name) {
        Caller& c = world.CreateObject(name).AddComponent<Caller>();
        c.name = name;
        return c;
    }
    // Returns the calls of a single frame. The step of 0.02 s equals the fixed step, so each frame
    // holds one physics pass.
    std::vector<std::string> Frame() {
        calls.clear();
        world.Step(0.02f);
        return calls;
    }

    std::vector<std::string> calls;
    TestWorld world{0.02f};
};

TEST_F(LoopListTest, ComponentAddedDuringAPassJoinsFromTheNextPass) {
    Caller& a = Make("a");
    a.onFrame = [this](Caller& self) {
        Make("b");
        // Cleared so that only the first frame adds a "b".
        self.onFrame = nullptr;
    };
    // The late pass of this frame runs after b was made, yet b is not in it. Its calls begin with
    // the next frame.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:physics", "a:frame", "a:late"}));
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:physics", "b:physics", "a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(LoopListTest, DestroyedComponentsLeaveEveryPassAndTheRestKeepCreationOrder) {
    Make("a");
    Caller& b = Make("b");
    Make("c");
    // All three have been through a full frame before b is destroyed, so it leaves lists that were
    // already in use.
    Frame();
    world.runtime.Destroy(b);
    // Destroyed at the end of this frame: it still runs in it.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:physics", "b:physics", "c:physics", "a:frame", "b:frame",
                                                 "c:frame", "a:late", "b:late", "c:late"}));
    // Added after b has gone, d comes last and does not take the freed place between a and c.
    Make("d");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:physics", "c:physics", "d:physics", "a:frame", "c:frame",
                                                 "d:frame", "a:late", "c:late", "d:late"}));
}

TEST_F(LoopListTest, DisabledAndInactiveComponentsAreSkippedUntilBackOn) {
    Caller& a = Make("a");
    Caller& b = Make("b");
    Frame();
    // The two ways of being switched off: a through its own flag, b through its object.
    a.SetEnabled(false);
    b.GetObject().SetActive(false);
    EXPECT_TRUE(Frame().empty());
    a.SetEnabled(true);
    b.GetObject().SetActive(true);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:physics", "b:physics", "a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(LoopListTest, ComponentWithOneHookIsCalledForItAlone) {
    world.CreateObject("p").AddComponent<OnlyPhysics>();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"physics"}));
    // No physics step in a frame shorter than the fixed step.
    calls.clear();
    world.Step(0.005f);
    EXPECT_TRUE(calls.empty());
}

TEST(RuntimeCurrentTest, WithoutARuntimeCallsReachAnIdleStandInAndOneErrorIsLogged) {
    LogCapture log;
    { Runtime passing; } // the last runtime is gone again
    ASSERT_FALSE(Runtime::HasCurrent());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Runtime::Current().Step(0.1f); // a stray step changes nothing for a later runtime
    // Three calls without a runtime leave a single error, so repeated ones do not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No engine runtime is running"));
    EXPECT_FALSE(Runtime::HasCurrent());

    Runtime fresh;
    EXPECT_EQ(&Runtime::Current(), &fresh);
    // The stray step above must not show up in the new runtime's count.
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST(RuntimeCurrentTest, RuntimesEndedOutOfOrderLeaveTheLastLiveOneCurrent) {
    LogCapture log;
    // Held by pointer so that the test can end them in an order that scopes would not allow.
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    auto third = std::make_unique<Runtime>();
    EXPECT_EQ(&Runtime::Current(), third.get());
    // Ending one in the middle leaves the current one alone, but it must also be forgotten, or
    // ending the third would fall back to it.
    second.reset();
    EXPECT_EQ(&Runtime::Current(), third.get());
    third.reset();
    EXPECT_EQ(&Runtime::Current(), first.get()); // not the ended second one
    first.reset();
    EXPECT_FALSE(Runtime::HasCurrent());
}

} // namespace
