/*
 * Checks how the window stack reaches the input system through WindowLinks. Opening a window
 * switches the hero's action map to "UI" and closing it switches back to "Player", whether the
 * world holds a bare player input or a full PlayerController. With no player input the switch only
 * logs a warning. The close event is looked up through GameData, which must have an input hub
 * registered first.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameData.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/ui/ZadMenuBlocker.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// The game's own links, with no fake installed: the stack drives the hero's real player input.
class WindowLinksTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    engine::PlayerInput* input = nullptr;

    void SetUp() override {
        // The input gets its actions between BeginBuild and EndBuild, so it is complete when the
        // build ends.
        world.runtime.BeginBuild(&world.TestScene());
        input = &world.runtime.CreateObject("Hero").AddComponent<engine::PlayerInput>();
        input->actions = engine::InputActionAsset::CreateDefault();
        world.runtime.EndBuild();
    }
};

TEST_F(WindowLinksTest, StackSwitchesTheHerosInputBetweenUIAndPlayer) {
    engine::Object& root = world.CreateObject("Pause");
    WindowManager& window = root.AddComponent<WindowManager>();
    window.isItMainMenu = true; // no panel needed
    WindowsController& stack = world.Spawn<WindowsController>();
    // The window is put on the stack before the first frame runs; the tests open it only after
    // that frame.
    stack.windows.emplace_back(&window);
    world.StepFrames(1);
    ASSERT_EQ(WindowLinks::Current().CurActionMapName(), "Player");

    window.OpenWindow();
    EXPECT_EQ(input->CurrentActionMap()->Name(), "UI");
    window.CloseWindow();
    EXPECT_EQ(input->CurrentActionMap()->Name(), "Player");
}

TEST_F(WindowLinksTest, WithoutAnyPlayerInputTheSwitchIsReportedNotFatal) {
    // The destruction is given a frame to take effect before the links are asked for a player
    // input.
    engine::Destroy(input->GetObject());
    world.StepFrames(1);
    WindowLinks::Current().SwitchCurActionMap("UI");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "No player input"));
    // With nobody to ask, the name is an empty string, not the "UI" just requested.
    EXPECT_EQ(WindowLinks::Current().CurActionMapName(), "");
}

TEST_F(WindowLinksTest, TheHeroTakesTheMapSwitchesAndTheMenuKey) {
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& heroObject = world.runtime.CreateObject("Zad");
    // This world now has two player inputs, the fixture's and this one. The checks on
    // playerInputID show that the switch goes through the PlayerController.
    heroObject.AddComponent<engine::PlayerInput>().actions = engine::InputActionAsset::CreateDefault();
    PlayerController& hero = heroObject.AddComponent<PlayerController>();
    world.runtime.EndBuild();
    engine::Object& root = world.CreateObject("Bag");
    WindowManager& window = root.AddComponent<WindowManager>();
    window.isItMainMenu = true;
    WindowsController& stack = world.Spawn<WindowsController>();
    stack.windows.emplace_back(&window);
    ZadMenuBlocker& blocker = world.Spawn<ZadMenuBlocker>();
    world.StepFrames(1);

    // The blocker holds the hero under this key while it is active; switching its object off must
    // release the hold at once, with no frame in between.
    EXPECT_TRUE(hero.IsHeld("MenuStop"));
    blocker.GetObject().SetActive(false);
    EXPECT_FALSE(hero.IsHeld("MenuStop"));

    window.OpenWindow();
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_EQ(WindowLinks::Current().CurActionMapName(), "UI");
    window.CloseWindow();
    EXPECT_EQ(hero.playerInputID, "Player");
}

} // namespace

namespace {

TEST(WindowLinksInputHubTest, CloseEventsComeFromTheRegisteredInputHub) {
    TestWorld world;
    GameData gameData;
    EXPECT_EQ(WindowLinks::Current().ActionCloseWindow(&gameData), nullptr); // no hub yet: unarmed
    InputController& hub = world.Spawn<InputController>();
    gameData.SetInputController(engine::Ref<InputController>(hub));
    // Comparing addresses proves that the caller gets the hub's own event, so listeners added
    // through the link hear that hub.
    EXPECT_EQ(WindowLinks::Current().ActionCloseWindow(&gameData), &hub.ActionCloseWindow);
    // Null game data gives null even though a hub exists in the world.
    EXPECT_EQ(WindowLinks::Current().ActionCloseWindow(nullptr), nullptr);
}

} // namespace
