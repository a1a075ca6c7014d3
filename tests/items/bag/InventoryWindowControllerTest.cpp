#include "items/bag/InventoryWindowController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class InventoryWindowControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    GameController& hub = *rig.hub;
    InputController& input = *rig.input;
    PlayerController& hero = *rig.hero;
    MapWindowController& map = *rig.map;
    JornalWindowController& journal = *rig.journal;
    InventoryWindowController& bag = *rig.bag;
};

TEST_F(InventoryWindowControllerTest, OpensHoldingTheHeroWithTimeStoppedAndClosesOnInput) {
    bag.OpenWindow();
    ASSERT_TRUE(bag.isItOpen);
    EXPECT_TRUE(hub.isInventoryOpened);
    EXPECT_TRUE(hero.IsHeld(InventoryWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    input.CloseWindow();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_FALSE(hero.IsHeld(InventoryWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerTest, RefusedInTheHeroMapWhileABlockerIsHeld) {
    hero.StopPlayerActions("npccontrol");
    bag.OpenWindow();
    EXPECT_FALSE(bag.isItOpen);
    hero.SwitchCurActionMap("UI"); // another window's map lets it through
    bag.OpenWindow();
    EXPECT_TRUE(bag.isItOpen);
}

TEST_F(InventoryWindowControllerTest, RefusesToCloseWhileHeldOpen) {
    bag.OpenWindow();
    bag.canCloseWindow = false;
    input.CloseWindow();
    EXPECT_TRUE(bag.isItOpen);
}

TEST_F(InventoryWindowControllerTest, TheMapRequestGoesToTheMapOnlyWhileTheBagIsOpen) {
    hub.eventOpenMapWindow.Invoke();
    EXPECT_FALSE(map.isItOpen);
    bag.OpenWindow();
    hub.eventOpenMapWindow.Invoke();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_FALSE(hero.IsHeld(InventoryWindowController::HeroKey));
    EXPECT_TRUE(map.isItOpen);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerTest, TheJournalRequestSwapsTheBagForTheJournal) {
    bag.OpenWindow();
    hub.eventOpenJournalFromInventory.Invoke();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_TRUE(journal.isItOpen);
    input.CloseWindow(); // only the journal listens now
    EXPECT_FALSE(journal.isItOpen);
    EXPECT_FALSE(bag.isItOpen);
}

TEST_F(InventoryWindowControllerTest, NoticeSignFollowsItsSwitches) {
    bag.ActivateAdmirationSignBag();
    EXPECT_TRUE(bag.IsAdmirationSignLit());
    bag.DeactivateAdmirationSignBag();
    EXPECT_FALSE(bag.IsAdmirationSignLit());
}

} // namespace
