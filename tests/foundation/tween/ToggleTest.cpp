/*
 * Checks when Toggle changes state and which events it raises: at start, on a normal flip, and on
 * flips that only change the logic. Listeners append their names to calls, so a comparison covers
 * both which events came and in what order. The last test also hands Toggle a TweenUtilities and
 * reads the position it is snapped to.
 */
#include "foundation/tween/Toggle.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ToggleTest : public ::testing::Test {
protected:
    TestWorld world;
    std::vector<std::string> calls;

    void Listen(Toggle& t) {
        t.Toggled.AddListener([this] { calls.push_back("Toggled"); });
        t.TurnedOn.AddListener([this] { calls.push_back("TurnedOn"); });
        t.TurnedOff.AddListener([this] { calls.push_back("TurnedOff"); });
        t.StartingTurnedOn.AddListener([this] { calls.push_back("StartingTurnedOn"); });
        t.StartingTurnedOff.AddListener([this] { calls.push_back("StartingTurnedOff"); });
    }
};

// With normalCallbacksAtStart the start raises the same pair as a flip, the specific event before
// Toggled. Without it a single Starting event is raised.
struct StartCase {
    Enums::OnOffStates initialState;
    bool normalCallbacksAtStart;
    Enums::OnOffStates expectedState;
    std::vector<std::string> expectedCalls;
};

class ToggleStartTest : public ToggleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ToggleStartTest, StartTakesTheInitialStateWithItsEvents) {
    const StartCase& c = GetParam();
    engine::Object& object = world.CreateObject("Switch");
    // Kept inactive until the fields and listeners are in place, so that the start cannot run
    // before them.
    object.SetActive(false);
    Toggle& t = object.AddComponent<Toggle>();
    t.initialState = c.initialState;
    // Set to the opposite of the initial state, so the check fails unless the start really takes
    // that state over.
    t.currentState =
        c.initialState == Enums::OnOffStates::On ? Enums::OnOffStates::Off : Enums::OnOffStates::On;
    t.normalCallbacksAtStart = c.normalCallbacksAtStart;
    Listen(t);
    object.SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(t.currentState, c.expectedState);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(
    States, ToggleStartTest,
    ::testing::Values(
        StartCase{Enums::OnOffStates::On, true, Enums::OnOffStates::On, {"TurnedOn", "Toggled"}},
        StartCase{Enums::OnOffStates::Off, true, Enums::OnOffStates::Off, {"TurnedOff", "Toggled"}},
        StartCase{Enums::OnOffStates::On, false, Enums::OnOffStates::On, {"StartingTurnedOn"}},
        StartCase{Enums::OnOffStates::Off, false, Enums::OnOffStates::Off, {"StartingTurnedOff"}}));

TEST_F(ToggleTest, ToggleStateFlipsWithEventsInOrder) {
    Toggle& t = world.Spawn<Toggle>();
    // Lets the start pass before listening, so calls holds the events of the two flips alone.
    world.StepFrames(1);
    Listen(t);
    t.ToggleState();
    EXPECT_EQ(t.currentState, Enums::OnOffStates::Off);
    t.ToggleState();
    EXPECT_EQ(t.currentState, Enums::OnOffStates::On);
    EXPECT_EQ(calls, (std::vector<std::string>{"TurnedOff", "Toggled", "TurnedOn", "Toggled"}));
}

TEST_F(ToggleTest, LogicOnlyFlipFromOnSnapsToInitialValuesWithoutEvents) {
    Toggle& t = world.Spawn<Toggle>();
    world.StepFrames(1);
    engine::Object& door = world.CreateObject("Door");
    TweenUtilities& tween = door.AddComponent<TweenUtilities>();
    TweenSettings entry;
    entry.tweenType = TweenType::Position;
    entry.initialValue = engine::Vector3(1, 0, 0);
    entry.endValue = engine::Vector3(5, 0, 0);
    tween.tweens.push_back(std::move(entry));
    // 3 is neither end value, so each snap below shows as a change.
    door.transform.SetLocalPosition(engine::Vector3(3, 0, 0));
    Listen(t);

    // On becomes Off, which belongs to initialValue, x = 1. The next flip, back to On, snaps to
    // endValue, x = 5.
    t.ToggleStateOnlyOnLogic(&tween);
    EXPECT_EQ(t.currentState, Enums::OnOffStates::Off);
    EXPECT_EQ(door.transform.LocalPosition(), engine::Vector3(1, 0, 0));
    t.ToggleStateOnlyOnLogic(&tween);
    EXPECT_EQ(door.transform.LocalPosition(), engine::Vector3(5, 0, 0));
    // Without a tweener the state still flips, here from On to Off, and nothing is moved.
    t.ToggleStateOnlyOnLogic(nullptr);
    EXPECT_EQ(t.currentState, Enums::OnOffStates::Off);
    EXPECT_TRUE(calls.empty());

    // Applies the state without flipping it: Off moves the door from 5 back to 1.
    t.TweenBasedOnCurrentState(&tween);
    EXPECT_EQ(door.transform.LocalPosition(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(t.currentState, Enums::OnOffStates::Off);
}

} // namespace
