/*
 * Fires the close action by hand at a closer component and checks when its window shuts and which
 * action map follows. The fixture links closer and window to each other and steps one frame before
 * a test opens anything. Opening arms the closer; invoking closeWindow on the rig's fake links
 * then stands for the input, and the fake's counters and lists show what the close asked for.
 */
#include "foundation/ui/CloseUIWindow.h"
#include "foundation/core/GameData.h"
#include "foundation/ui/WindowManager.h"
#include "tests/foundation/ui/WindowRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::LogLevel;

namespace {

class CloseUIWindowTest : public ::testing::Test {
protected:
    WindowRig rig;
    WindowManager& window = rig.MakeWindow("Journal");
    CloseUIWindow& closer = window.GetObject().AddComponent<CloseUIWindow>();

    void SetUp() override {
        // The fake links return their close event for non-null game data only.
        closer._gameData = std::make_shared<GameData>();
        closer._windowManager = engine::Ref<WindowManager>(&window);
        window.closedWindow = engine::Ref<CloseUIWindow>(&closer);
        rig.world.StepFrames(1);
    }
};

TEST_F(CloseUIWindowTest, CloseActionClosesTheWindowOnceAndDisarms) {
    window.OpenWindow();
    EXPECT_TRUE(closer.isActionRegistered);
    rig.links.closeWindow.Invoke();
    EXPECT_FALSE(window.isItOpen);
    EXPECT_FALSE(closer.isActionRegistered);
    EXPECT_EQ(rig.links.hudShown, 1);
    rig.links.closeWindow.Invoke();
    EXPECT_EQ(rig.links.hudShown, 1) << "a disarmed closer ignores the action";
}

TEST_F(CloseUIWindowTest, ReopeningAnOpenWindowArmsItsCloserOnce) {
    window.OpenWindow();
    window.OpenWindow();
    EXPECT_EQ(rig.links.closeWindow.ListenerCount(), 1);
    rig.links.closeWindow.Invoke();
    EXPECT_EQ(rig.links.hudShown, 1) << "one action closes the window once";
    window.OpenWindow();
    EXPECT_TRUE(closer.isActionRegistered) << "a later open arms it again";
}

struct MapCase {
    CloseUIWindow::TypeOfActionMap type;
    bool eraseData;
    std::vector<std::string> switches; // after the open
};

// gtest finds this by argument-dependent lookup, so it stays in MapCase's namespace; without it a
// failing case prints as raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) {
    *os << (c.type == CloseUIWindow::TypeOfActionMap::Player ? "Player" : "UI")
        << (c.eraseData ? ", erase data" : "");
}

class CloseUIWindowMapTable : public CloseUIWindowTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CloseUIWindowMapTable, ChosenMapComesBeforeTheWindowsOwnClose) {
    const MapCase& c = GetParam();
    closer._typeOfActionMap = c.type;
    window.isEraseData = c.eraseData;
    window.OpenWindow();
    // Emptied so that switches made by the opening cannot mix with those of the close.
    rig.links.mapSwitches.clear();
    rig.links.closeWindow.Invoke();
    EXPECT_EQ(rig.links.mapSwitches, c.switches);
}

// The first entry is the closer's own choice, the second the window's hand-back to Player, which
// the erase flag suppresses: UI gives {UI, Player} without it and {UI} with it.
INSTANTIATE_TEST_SUITE_P(
    Maps, CloseUIWindowMapTable,
    ::testing::Values(MapCase{CloseUIWindow::TypeOfActionMap::Player, false, {"Player", "Player"}},
                      MapCase{CloseUIWindow::TypeOfActionMap::UI, false, {"UI", "Player"}},
                      MapCase{CloseUIWindow::TypeOfActionMap::UI, true, {"UI"}},
                      MapCase{CloseUIWindow::TypeOfActionMap::Player, true, {"Player"}}));

TEST_F(CloseUIWindowTest, PlayerMapWaitsWhileAnotherWindowOfTheStackIsOpen) {
    WindowManager& other = rig.MakeWindow("Bag");
    WindowsController& stack = rig.MakeStack({&other, &window});
    // SetUp's frame ran before the other window and the stack existed, so they get one here.
    rig.world.StepFrames(1);
    closer._typeOfActionMap = CloseUIWindow::TypeOfActionMap::Player;
    other.OpenWindow();
    window.OpenWindow();
    rig.links.mapSwitches.clear();

    // Bag is still open, so the map must end on UI despite the Player choice.
    rig.links.closeWindow.Invoke();
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(other));
    EXPECT_EQ(stack.currentOpenWindow.Get(), &other);
}

TEST_F(CloseUIWindowTest, WithoutAnInputHubTheCloserReportsAndStaysDisarmed) {
    // Set before the open, because opening is when the closer arms itself.
    rig.links.inputHub = false;
    window.OpenWindow();
    EXPECT_FALSE(closer.isActionRegistered);
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Warning, "found no input hub"));
    EXPECT_TRUE(window.isItOpen);
}

TEST_F(CloseUIWindowTest, DestroyedCloserIsNeverCalled) {
    window.OpenWindow();
    engine::Destroy(closer);
    rig.world.StepFrames(1);
    rig.links.closeWindow.Invoke();
    EXPECT_TRUE(window.isItOpen);
}

} // namespace
