/*
 * Checks which events the input hub raises, in what order and when, for presses and releases sent
 * through the hero or straight to the hub. SetUp subscribes to seven events, and each one that
 * arrives appends its name to a list the tests compare or count. The hold event comes after a
 * delay, so those tests step the world in 0.02 s frames around the expected moment.
 */
#include "engine/input/PlayerInput.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the order in which the hub's interact events arrive.
class InputControllerTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    InputController& input = *rig.input;
    std::vector<std::string> raised;
    // Declared last so that it is destroyed first, ahead of the list its callbacks write to and
    // the rig whose events it listens to.
    std::vector<engine::Subscription> tokens;

    void Record(engine::Event<>& event, const char* name) {
        tokens.push_back(event.Subscribe([this, name] { raised.emplace_back(name); }));
    }
    void SetUp() override {
        Record(input.ActionPressed, "pressed");
        Record(input.AnyInputReceived, "any");
        Record(input.ActionPerformed, "performed");
        Record(input.ActionHolded, "holded");
        Record(input.ActionReleased, "released");
        Record(input.ActionBack, "back");
        Record(input.ActionControllerDetected, "controller");
        rig.interaction->SetEnabled(false); // the hero's own answer is not under test here
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& r : raised)
            n += r == name;
        return n;
    }
};

TEST_F(InputControllerTest, AcceptedPressRaisesThreeEventsAtOnceAndTheHoldAfterItsTime) {
    rig.hero->ActionTry(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"pressed", "any", "performed"}));
    // Nothing at 0.2 s and one hold by 0.3 s puts the delay between the two; the extra second
    // shows that it does not repeat.
    world.StepSeconds(0.2f);
    EXPECT_EQ(Count("holded"), 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(Count("holded"), 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Count("holded"), 1);
}

TEST_F(InputControllerTest, AQuickReleaseDoesNotCancelTheHold) {
    rig.hero->ActionTry(true);
    world.StepSeconds(0.1f);
    rig.hero->ActionTry(false);
    // By now 0.4 s have passed since the press, well beyond the hold delay, although the key was
    // down for only 0.1 s.
    world.StepSeconds(0.3f);
    EXPECT_EQ(Count("performed"), 1);
    EXPECT_EQ(Count("holded"), 1);
}

TEST_F(InputControllerTest, TwoQuickPressesGiveOneHold) {
    rig.hero->ActionTry(true);
    world.StepSeconds(0.1f);
    rig.hero->ActionTry(true);
    // At 0.3 s the first press would be due, but the second is only 0.2 s old. At 0.4 s the second
    // is 0.3 s old and gives the single hold.
    world.StepSeconds(0.2f);
    EXPECT_EQ(Count("holded"), 0); // the second press restarted the wait
    world.StepSeconds(0.1f);
    EXPECT_EQ(Count("performed"), 2);
    EXPECT_EQ(Count("holded"), 1);
}

TEST_F(InputControllerTest, TheFirstReleaseSinceStartRaisesNothing) {
    rig.hero->ActionTry(false);
    EXPECT_EQ(Count("released"), 0);
    // Three releases in all give two events, because the first one is swallowed.
    rig.hero->ActionTry(false);
    rig.hero->ActionTry(false);
    EXPECT_EQ(Count("released"), 2);
}

TEST_F(InputControllerTest, SwitchOffSilencesTheSwitchedEventsButNotTheDirectOnes) {
    input.SendInput(false);
    rig.hero->ActionTry(true);
    world.StepSeconds(0.5f);
    input.BackAction();
    input.ControllerDetected();
    input.CloseWindow();
    EXPECT_EQ(raised, (std::vector<std::string>{"back", "controller"}));
}

TEST_F(InputControllerTest, PressWhileRollingIsRefusedAndStaysArmed) {
    rig.hero->isRolling = true;
    // This arms the press. The refusal while rolling leaves interactionController set, so the
    // second button-down needs no new arming; the accepted press then clears it.
    input.InteractionAction();
    input.inputInteractButtonDown();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(input.interactionController);
    rig.hero->isRolling = false;
    input.inputInteractButtonDown();
    EXPECT_EQ(Count("performed"), 1);
    EXPECT_FALSE(input.interactionController);
}

TEST_F(InputControllerTest, AnUnarmedPressIsRefused) {
    input.inputInteractButtonDown();
    EXPECT_TRUE(raised.empty());
}

TEST_F(InputControllerTest, PressInTheUiMapIsLoggedAndRaisesNothing) {
    rig.hero->SwitchCurActionMap("UI");
    rig.hero->ActionTry(true);
    // Half a second outlasts the hold delay, so a late hold would be caught too.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(world.log.Contains("Bloqueado por action map"));
}

TEST_F(InputControllerTest, TheHoldWaitsWhileThePlayerInputIsDisabled) {
    engine::PlayerInput& playerInput = rig.object->AddComponent<engine::PlayerInput>();
    rig.hero->playerInput = engine::Ref<engine::PlayerInput>(&playerInput);
    rig.hero->ActionTry(true);
    playerInput.SetEnabled(false);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Count("holded"), 0);
    playerInput.SetEnabled(true);
    // One frame is enough after enabling, so the delay had run out before and is not started over.
    world.StepFrames(1);
    EXPECT_EQ(Count("holded"), 1);
}

TEST_F(InputControllerTest, HubRegistersItselfInTheRegistry) {
    EXPECT_EQ(rig.gameData->InputController(), &input);
}

} // namespace
