/*
 * Checks the ordinary life of the bag window: opening, refusing to open, closing, and handing over
 * to the map or the journal. An opening holds the hero under HeroKey, switches to the interface's
 * keys and stops game time about a second later; a close has to undo all three. The window, hub,
 * hero and input used here come from the shared menus fixture.
 */
#include "items/bag/InventoryWindowController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/MenusTest.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace {

class InventoryWindowControllerTest : public MenusTest {};

TEST_F(InventoryWindowControllerTest, OpensHoldingTheHeroStopsTimeASecondLaterAndClosesOnInput) {
    bag.OpenWindow();
    ASSERT_TRUE(bag.isItOpen);
    EXPECT_TRUE(hub.isInventoryOpened);
    EXPECT_TRUE(hero.IsHeld(InventoryWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Time still runs right after opening; 1.2 s passes the one-second delay and the scale falls
    // to 0.
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    input.CloseWindow();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // The key that closed the bag must not reach the hero too.
    EXPECT_TRUE(hero.IsHeld(InventoryWindowController::HeroKey));
    // The hold outlasts the close by a short moment, and 0.3 s is enough for it to end.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero.IsHeld(InventoryWindowController::HeroKey));
}

TEST_F(InventoryWindowControllerTest, ClosingWithinTheFirstSecondLeavesTimeRunning) {
    bag.OpenWindow();
    world.StepSeconds(0.5f);
    input.CloseWindow();
    EXPECT_FALSE(bag.IsTimeStopPending());
    // With the first 0.5 s this makes 1.5 s since opening, well past the point where a stop that
    // was not cancelled would have struck.
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerTest, ARefusedOpenChangesNothing) {
    // Here map is the key map the hero must still have after the refusal. The second case starts
    // in UI, which shows that a refused opening does not force the map back to Player.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string map;
    };
    const Case cases[] = {
        {"a blocker in the hero map", [this] { hero.StopPlayerActions("npccontrol"); }, "Player"},
        {"a blocker under another window",
         [this] {
             hero.StopPlayerActions("npccontrol");
             hero.SwitchCurActionMap("UI");
         },
         "UI"},
        {"controls stopped", [this] { hero.DisablePlayerMovement(); }, "Player"},
    };
    for (const Case& c : cases) {
        // The cases share one hero, so blockers, stopped controls and the key map of the previous
        // case are cleared before the next is arranged.
        hero.forceResumePlayerActions();
        hero.EnablePlayerMovement();
        hero.SwitchCurActionMap("Player");
        c.arrange();
        bag.OpenWindow();
        EXPECT_FALSE(bag.isItOpen) << c.name;
        EXPECT_FALSE(hub.isInventoryOpened) << c.name;
        EXPECT_FALSE(hero.IsHeld(InventoryWindowController::HeroKey)) << c.name;
        EXPECT_EQ(hero.playerInputID, c.map) << c.name;
        // A refused opening must not leave a time stop waiting either, so the usual delay is let
        // pass.
        world.StepSeconds(1.2f);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << c.name;
    }
}

TEST_F(InventoryWindowControllerTest, OnlyTheGoldenGlassShowsWhenBothGlassesAreCarried) {
    engine::Object& normal = world.CreateObject("Glass");
    engine::Object& golden = world.CreateObject("GoldenGlass");
    // The starting state is the opposite of the expected one, so opening the bag has to change
    // both glasses.
    golden.SetActive(false);
    bag.glassItem = &normal;
    bag.goldenGlassItem = &golden;
    SaveData::current().isNormalGlassOnBag = 1;
    SaveData::current().isGoldenGlassOnBag = 1;
    bag.OpenWindow();
    EXPECT_TRUE(golden.ActiveSelf());
    EXPECT_FALSE(normal.ActiveSelf());
}

TEST_F(InventoryWindowControllerTest, TheLayoutFollowsTheBagPhaseAndPhaseTwoKeepsTheColumns) {
    engine::ui::GridLayoutGroup& grid = world.Spawn<engine::ui::GridLayoutGroup>();
    bag.contentItems = &grid;
    // The order matters: phase 1 sets 5 columns and phase 2 leaves the count as it finds it. Run
    // straight after phase 0, phase 2 would be expected to keep 4.
    const std::pair<int, int> phases[] = {{0, 4}, {1, 5}, {2, 5}};
    for (const auto& [phase, columns] : phases) {
        SaveData::current().BagUpgradePhase = phase;
        bag.OpenWindow();
        EXPECT_EQ(grid.constraintCount, columns) << "phase " << phase;
        input.CloseWindow();
        // Lets the hold left by the close run out before the bag is opened for the next phase.
        world.StepSeconds(0.3f);
    }
}

TEST_F(InventoryWindowControllerTest, RefusesToCloseWhileHeldOpen) {
    bag.OpenWindow();
    // Set after opening, so what is tested is the refusal to close, not the way the bag was
    // opened.
    bag.canCloseWindow = false;
    input.CloseWindow();
    EXPECT_TRUE(bag.isItOpen);
}

TEST_F(InventoryWindowControllerTest, TheMapRequestGoesToTheMapOnlyWhileTheBagIsOpen) {
    // With the bag closed the request passes it by. The same event is raised again below with the
    // bag open, and then it leads to the map.
    hub.eventOpenMapWindow.Invoke();
    EXPECT_FALSE(map.isItOpen);
    bag.OpenWindow();
    hub.eventOpenMapWindow.Invoke();
    EXPECT_FALSE(bag.isItOpen);
    // No time has been stepped, so going to the map releases the hold at once, unlike a close by
    // input.
    EXPECT_FALSE(hero.IsHeld(InventoryWindowController::HeroKey));
    EXPECT_TRUE(map.isItOpen);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InventoryWindowControllerTest, TheJournalRequestSwapsTheBagForTheJournal) {
    bag.OpenWindow();
    hub.eventOpenJournalFromInventory.Invoke();
    EXPECT_FALSE(bag.isItOpen);
    EXPECT_TRUE(journal.isItOpen);
    // One close input ends with both windows shut, so the swap must not bring the bag back when
    // the journal closes.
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
