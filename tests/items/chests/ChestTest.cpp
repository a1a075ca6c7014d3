/*
 * Checks that a chest switches between an open and a shut look, announces the change through its
 * events and refuses to switch while locked. The fixture pairs two child objects with a
 * Configurator whose two configurations show one and hide the other. MakeChest attaches the chest
 * to it, counts its events and runs one frame so that the initial state takes effect.
 */
#include "items/chests/Chest.h"
#include "engine/core/Object.h"
#include "foundation/ui/Configurator.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class ChestTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& root = world.CreateObject("Chest");
    engine::Object& open = root.CreateChild("Open");
    engine::Object& shut = root.CreateChild("Shut");
    Configurator& looks = MakeLooks();
    int opened = 0;
    int closed = 0;

    // Runs as the initialiser of looks, so root, open and shut must be declared above it. An entry
    // lists the objects to show first and those to hide second.
    Configurator& MakeLooks() {
        Configurator& configurator = root.AddComponent<Configurator>();
        configurator.windowConfigurations.push_back({"opened", {&open}, {&shut}});
        configurator.windowConfigurations.push_back({"closed", {&shut}, {&open}});
        return configurator;
    }

    Chest& MakeChest(Enums::OnOffStates initial) {
        Chest& chest = root.AddComponent<Chest>();
        chest.initialState = initial;
        chest.chestStates = &looks;
        chest.ChestOpened.AddListener([this] { ++opened; });
        chest.ChestClosed.AddListener([this] { ++closed; });
        // The first frame applies initialState and fires its event, so the state, the looks and
        // the listeners must be in place before it.
        world.StepFrames(1);
        return chest;
    }
};

TEST_F(ChestTest, StartsInItsInitialStateAndTogglesBetweenTheLooks) {
    Chest& chest = MakeChest(Enums::OnOffStates::On);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(shut.ActiveSelf());
    chest.Toggle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(chest.currentState, Enums::OnOffStates::Off);
    EXPECT_TRUE(shut.ActiveSelf());
    EXPECT_FALSE(open.ActiveSelf());
}

TEST_F(ChestTest, TheLastUnlockDecidesAndALockedChestIgnoresToggles) {
    struct Case {
        const char* name;
        bool first;
        bool second;
        bool locked;
    };
    const Case cases[] = {{"yes then no", true, false, true},
                          {"no then yes", false, true, false},
                          {"yes twice", true, true, false}};
    Chest& chest = MakeChest(Enums::OnOffStates::Off);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Put back by hand, since an unlocked case ends On. The lock needs no reset because the
        // second Unlock overrides whatever the previous case left.
        chest.currentState = Enums::OnOffStates::Off;
        chest.Unlock(test.first);
        chest.Unlock(test.second);
        EXPECT_EQ(chest.locked, test.locked);
        chest.Toggle();
        EXPECT_EQ(chest.currentState, test.locked ? Enums::OnOffStates::Off : Enums::OnOffStates::On);
    }
}

} // namespace
