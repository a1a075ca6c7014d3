/*
 * Checks the Animator's state machine: parameters, transitions, and the events that clips fire as
 * their time passes. MakeController builds a small door-like graph, and the fixture puts an
 * animator on an object beside an EventListener that journals what it hears. Tests move time
 * either by stepping the world or, with the animator disabled, by calling Update with one large
 * step. The later ones change the animator from inside an event handler, while that step is still
 * being worked through.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes each animation event it hears into a shared journal.
class EventListener : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    // The name is captured by value because the handler runs long after this call has returned. A
    // handler registered later for the same name runs beside this one and does not replace it.
    void Listen(const std::string& name) {
        RegisterHandler(name, [this, name] {
            if (journal) journal->push_back(name);
        });
    }
};

// Idle is added first and is the state an animator starts in. Opening is left by its end alone,
// Walk can be entered from any state, and Opened has no way out except Walk.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("walking", AnimatorParameterType::Bool)
        .AddParameter("ActivityIndex", AnimatorParameterType::Int)
        .AddParameter("walkSpeed", AnimatorParameterType::Float);
    AnimatorState& idle = c->AddState("Idle", 1.0f, true);
    idle.events.push_back({0.5f, "Blink"});
    AnimatorState& open = c->AddState("Opening", 1.0f, false);
    open.events.push_back({0.0f, "OpenDoorAudio"});
    // Sits at the very end of a clip that is left when it ends, so it must fire before the
    // transition takes over.
    open.events.push_back({1.0f, "FinishInteraction"});
    c->AddState("Opened", 1.0f, true);
    c->AddState("Walk", 0.5f, true);
    c->AddTransition("Idle", "Opening").conditions.push_back({"Open", AnimatorConditionMode::If, 0});
    // With no conditions, the exit time alone triggers the move once the clip has run out.
    c->AddTransition("Opening", "Opened").hasExitTime = true;
    AnimatorTransition& walk = c->AddAnyStateTransition("Walk");
    walk.conditions.push_back({"walking", AnimatorConditionMode::If, 0});
    walk.conditions.push_back({"walkSpeed", AnimatorConditionMode::Greater, 0.1f});
    c->AddTransition("Walk", "Idle").conditions.push_back({"walking", AnimatorConditionMode::IfNot, 0});
    return c;
}

// AddAnimator uses heard, listener and object, so animator must be declared after them. The
// listener sits on the animator's own object, where its events are delivered.
class AnimatorTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    Object& object = world.CreateObject("Door");
    std::vector<std::string> heard;
    EventListener& listener = object.AddComponent<EventListener>();
    Animator& animator = AddAnimator();

    Animator& AddAnimator() {
        listener.journal = &heard;
        for (const char* name : {"Blink", "OpenDoorAudio", "FinishInteraction"})
            listener.Listen(name);
        Animator& a = object.AddComponent<Animator>();
        a.controller = MakeController();
        return a;
    }
};

TEST_F(AnimatorTest, EventsFireWhenTheirTimeIsCrossedInEachLoop) {
    world.StepFrames(4); // 0.4 s into the idle loop
    EXPECT_TRUE(heard.empty());
    // This brings the state to 0.6 s, past the event at 0.5 s. The ten steps after it end at 1.6
    // s, past 1.5 s, where the second cycle fires it again.
    world.StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Blink"}));
    world.StepFrames(10); // one more cycle
    EXPECT_EQ(heard, (std::vector<std::string>{"Blink", "Blink"}));
}

TEST_F(AnimatorTest, ALargeStepFiresEveryCycleItCrosses) {
    animator.SetEnabled(false); // step by hand only
    // Update works by hand even on a disabled animator. A step of 3.2 s crosses the event at 0.5,
    // 1.5 and 2.5 s, but not yet at 3.5 s.
    animator.Update(3.2f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AnimatorTest, TriggerRunsTransitionAndIsConsumed) {
    world.StepFrames(1);
    animator.SetTrigger("Open");
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    // One step takes the transition, uses up the trigger and fires the event at time 0 of the new
    // state.
    world.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Opening"));
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
    EXPECT_EQ(heard, (std::vector<std::string>{"OpenDoorAudio"}));
    // Ten steps of 0.1 s cover the whole 1 s of Opening.
    world.StepFrames(10);
    EXPECT_TRUE(animator.IsInState("Opened"));
    EXPECT_EQ(heard, (std::vector<std::string>{"OpenDoorAudio", "FinishInteraction"}));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilUsedAndCanBeReset) {
    animator.Play("Opened");
    animator.SetTrigger("Open");
    world.StepFrames(5);
    EXPECT_TRUE(animator.IsTriggerSet("Open")); // no transition from Opened reads it
    animator.ResetTrigger("Open");
    // Idle does have a transition on Open, so a trigger still set would be taken here and open the
    // door.
    animator.Play("Idle");
    world.StepFrames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionNeedsAllConditionsAndDoesNotRestartItself) {
    // One of the two conditions holds. The speed is still 0, which is not above 0.1.
    animator.SetBool("walking", true);
    world.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle")); // speed still 0
    // Parameters can be set by hash as well as by name.
    animator.SetFloat(Animator::StringToHash("walkSpeed"), 1.0f);
    world.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
    // Both conditions stay true during these steps. If the transition entered Walk again on each
    // one, the state time would never get past a single step.
    world.StepFrames(3);
    EXPECT_GT(animator.CurrentStateTime(), 0.25f); // not restarted by the standing condition
    animator.SetBool("walking", false);
    world.StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, RebindRestoresDefaultsAndState) {
    animator.SetInteger("ActivityIndex", 4);
    animator.SetBool("walking", true);
    animator.SetTrigger("Open");
    world.StepFrames(3);
    animator.Rebind();
    // A step of no length lets transitions be evaluated without moving time, so a trigger or bool
    // that survived the rebind would show itself.
    animator.Update(0.0f);
    EXPECT_EQ(animator.GetInteger("ActivityIndex"), 0);
    EXPECT_FALSE(animator.GetBool("walking"));
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.CurrentStateTime(), 0.0f);
}

// An unknown name is ignored without a log entry, and its getter returns 0. A known name used with
// the wrong type is different: it is refused with a warning, as the next test shows.
TEST_F(AnimatorTest, MissingParametersAreSilentNoOps) {
    animator.SetTrigger("NotThere");
    animator.SetBool("NotThere", true);
    animator.SetInteger(Animator::StringToHash("NotThere"), 3);
    animator.SetFloat("NotThere", 2.0f);
    EXPECT_FALSE(animator.HasParameter("NotThere"));
    EXPECT_TRUE(animator.HasParameter("walking"));
    EXPECT_EQ(animator.GetInteger("NotThere"), 0);
    EXPECT_TRUE(world.log.Entries().empty());
}

TEST_F(AnimatorTest, WrongTypeIsRefusedWithAWarning) {
    animator.SetFloat("walking", 1.0f);
    EXPECT_FALSE(animator.GetBool("walking"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "walking"));
}

TEST_F(AnimatorTest, SpeedAndUnscaledTime) {
    animator.speed = 0.5f;
    // Ten steps of 0.1 s at half speed make 0.5 s.
    world.StepFrames(10);
    EXPECT_NEAR(animator.CurrentStateTime(), 0.5f, 1e-4f);
    animator.Rebind();
    animator.speed = 1.0f;
    world.runtime.GetTime().timeScale = 0.0f;
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(animator.CurrentStateTime(), 0.0f);
    // Unscaled time ignores the time scale of 0, so three steps now count as 0.3 s.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    world.StepFrames(3);
    EXPECT_NEAR(animator.CurrentStateTime(), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorDoesNotAdvance) {
    animator.SetEnabled(false);
    // A full second would have crossed the event at 0.5 s.
    world.StepFrames(10);
    EXPECT_TRUE(heard.empty());
    animator.SetEnabled(true);
    object.SetActive(false);
    world.StepFrames(10);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorTest, EventFiredDirectlyReachesHandlersAndWarnsWithoutOne) {
    // The result tells whether a handler took the event. The one that nobody handles gives false
    // and a warning.
    EXPECT_TRUE(animator.FireEvent("FinishInteraction"));
    EXPECT_EQ(heard, (std::vector<std::string>{"FinishInteraction"}));
    EXPECT_FALSE(animator.FireEvent("Nobody"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Nobody"));
}

TEST_F(AnimatorTest, HandlerThatDestroysTheObjectStopsTheSweep) {
    listener.RegisterHandler("Blink", [this] { world.runtime.Destroy(object); });
    animator.SetEnabled(false);
    // Crosses Blink at 0.5 s, so the object is destroyed in the middle of this call. From here on
    // the fixture's references to it must not be used, and the check goes through Find by name.
    animator.Update(0.6f);
    world.StepFrames(2);
    EXPECT_EQ(world.runtime.Find("Door"), nullptr);
}

TEST_F(AnimatorTest, HandlerThatRebindsStopsEventsOfTheOldState) {
    listener.RegisterHandler("OpenDoorAudio", [this] { animator.Rebind(); });
    animator.SetEnabled(false);
    animator.Play("Opening");
    // Without the rebind this step would cross both events of Opening, at 0 and at 1 s. The rest
    // of it is not spent on Idle either, or Blink would be in the journal.
    animator.Update(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"OpenDoorAudio"})); // no FinishInteraction after the rebind
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, HandlerThatSwapsTheControllerIsSafe) {
    listener.RegisterHandler("Blink", [this] {
        auto other = std::make_shared<AnimatorController>();
        other->AddState("Other", 1.0f, true);
        animator.controller = other; // the old asset dies here
    });
    animator.SetEnabled(false);
    // The step is long enough for three blinks of the old Idle state. The first one swaps the
    // controller, and the sweep must not go on reading the old state.
    animator.Update(2.7f);
    EXPECT_TRUE(animator.IsInState("Other"));
}

TEST(AnimatorHashTest, HashIsStableAndDistinguishesNames) {
    EXPECT_EQ(Animator::StringToHash("Jump"), Animator::StringToHash("Jump"));
    // Names are case-sensitive.
    EXPECT_NE(Animator::StringToHash("Jump"), Animator::StringToHash("jump"));
}

// With no controller there are no parameters and no states, so queries give false or an empty
// name.
TEST(AnimatorNoControllerTest, CallsAreHarmless) {
    TestWorld world;
    Animator& a = world.Spawn<Animator>();
    a.SetTrigger("Any");
    a.Update(1.0f);
    a.Rebind();
    EXPECT_FALSE(a.HasParameter("Any"));
    EXPECT_EQ(a.CurrentStateName(), "");
}

} // namespace
