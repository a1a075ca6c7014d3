/*
 * Checks that stopping the menus switches off the pause window, the bag, the map, the backpack
 * button, the journal and the hero's special objects together, and that resuming brings them back.
 * Each test works on a fresh hub rig, calls the stopper directly and reads the state from the
 * windows themselves. The two predicates are not opposites: a half-switched hub fails both, so a
 * test that expects one of them checks all six flags.
 */
#include "foundation/core/MenuStopper.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub with its pause, bag, map and journal windows, the hero and the input hub.
class MenuStopperTest : public ::testing::Test {
protected:
    void SetUp() override { hero->inventory->inventorySize = 8; }

    bool MenusShown() const {
        return pause->GetObject().ActiveSelf() && bag->GetObject().ActiveSelf() && map->Enabled() &&
               hub->BackpackButon->ActiveSelf() && journal->canOpenWindow && hero->CanOpenSpecialObjects;
    }
    bool MenusHidden() const {
        return !pause->GetObject().ActiveSelf() && !bag->GetObject().ActiveSelf() && !map->Enabled() &&
               !hub->BackpackButon->ActiveSelf() && !journal->canOpenWindow && !hero->CanOpenSpecialObjects;
    }

    TestWorld world;
    MenuStopper* stopper = nullptr;
    // The callback writes stopper while the rig is being set up, so stopper has to be declared
    // above rig. Declared below, its nullptr initialiser would run later and wipe the pointer.
    HubRig rig{world, {.menus = true}, [this](HubRig& built) {
                   stopper = &built.CreateObject("Stopper").AddComponent<MenuStopper>();
               }};
    // These shortcuts copy pointers out of rig, so they must stay below it in the class.
    std::shared_ptr<GameData> data = rig.data;
    GameController* hub = rig.hub;
    PlayerController* hero = rig.hero;
    InputController* input = rig.input;
    PauseWindowController* pause = rig.pause;
    InventoryWindowController* bag = rig.bag;
    MapWindowController* map = rig.map;
    JornalWindowController* journal = rig.journal;
};

} // namespace

TEST_F(MenuStopperTest, StopShutsEveryMenuAndResumeOpensThemAgain) {
    ASSERT_TRUE(MenusShown());
    stopper->StopMenu();
    EXPECT_TRUE(MenusHidden());
    journal->OpenWindow(true);
    EXPECT_FALSE(journal->isItOpen); // the journal refuses while stopped

    stopper->ResumeMenu();
    EXPECT_TRUE(MenusShown());
}

TEST_F(MenuStopperTest, StopClosesAWindowThatListensForClosing) {
    int closes = 0;
    engine::Subscription listener = input->ActionCloseWindow.Subscribe([&closes] { ++closes; });
    stopper->StopMenu();
    EXPECT_EQ(closes, 1);
    stopper->ResumeMenu();
    EXPECT_EQ(closes, 1); // resuming opens nothing by itself
}

TEST_F(MenuStopperTest, StopWithoutInputHubStillShutsTheMenus) {
    // An empty reference takes the input hub away from the game data. Nobody can be told to close
    // windows then, yet the switches must still go off.
    data->SetInputController(engine::Ref<InputController>());
    stopper->StopMenu();
    EXPECT_TRUE(MenusHidden());
}
