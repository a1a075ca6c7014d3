/*
 * Checks a floor plate that goes on when the hero's collider enters and off when it leaves,
 * announcing each step through its events. Build wires the plate while it is inactive and
 * subscribes first, so the events list also holds what the plate says on starting. The tests call
 * the trigger methods directly instead of moving bodies through physics.
 */
#include "tower/blocks/ButtonSwitch.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using S = Enums::OnOffStates;

class ButtonSwitchTest : public ::testing::Test {
protected:
    ButtonSwitch& Build(S initial) {
        engine::Object& plate = world.CreateObject("Plate");
        // Activation makes the plate announce its initial state, so the subscriptions below have
        // to exist before it.
        plate.SetActive(false);
        plate.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        CollisionListener& listener = plate.AddComponent<CollisionListener>();
        ButtonSwitch& button = plate.AddComponent<ButtonSwitch>();
        button.buttonCollision = engine::Ref<CollisionListener>(&listener);
        button.initialState = initial;
        // Kept in a member so that they outlive Build. StateChanged and the pressed or released
        // event write to one list, which lets the tests check their order.
        subscriptions.push_back(button.StateChanged.Subscribe(
            [this](S state) { events.push_back(state == S::On ? "state on" : "state off"); }));
        subscriptions.push_back(button.OnButtonPressed.Subscribe([this] { events.push_back("pressed"); }));
        subscriptions.push_back(button.OnButtonReleased.Subscribe([this] { events.push_back("released"); }));
        plate.SetActive(true);
        world.StepFrames(1);
        return button;
    }

    TestWorld world;
    TowerRig rig{world};
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST_F(ButtonSwitchTest, APlateStartsInItsInitialStateAndSaysSo) {
    const struct {
        const char* name;
        S initial;
        std::vector<std::string> heard;
    } cases[] = {
        {"released", S::Off, {"state off", "released"}},
        {"pressed", S::On, {"state on", "pressed"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The fixture lives through both cases, so the first plate's events would otherwise count
        // for the second.
        events.clear();
        ButtonSwitch& button = Build(test.initial);
        EXPECT_EQ(events, test.heard);
        EXPECT_EQ(button.currentState, test.initial);
        // Build never sets isTrigger; the plate does that itself.
        EXPECT_TRUE(button.GetObject().GetComponent<engine::BoxCollider2D>()->isTrigger);
    }
}

TEST_F(ButtonSwitchTest, OnlyTheHeroPressesItAndEveryStepOnOrOffIsHeardAgain) {
    ButtonSwitch& button = Build(S::Off);
    engine::Collider2D& heroFeet = rig.hero->GetObject().AddComponent<engine::BoxCollider2D>();
    engine::Collider2D& crate = world.CreateObject("Crate").AddComponent<engine::BoxCollider2D>();
    // Drops the two startup events, so the list holds only what the colliders cause.
    events.clear();
    button.TriggerEnter(crate);
    button.TriggerExit(crate);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(button.currentState, S::Off);
    button.TriggerEnter(heroFeet);
    EXPECT_EQ(button.currentState, S::On);
    // Entering again while on is announced again. Entries are not counted either: after two
    // enters, a single exit turns the plate off.
    button.TriggerEnter(heroFeet);
    button.TriggerExit(heroFeet);
    EXPECT_EQ(events, (std::vector<std::string>{"state on", "pressed", "state on", "pressed", "state off",
                                                "released"}));
    EXPECT_EQ(button.currentState, S::Off);
}

} // namespace
