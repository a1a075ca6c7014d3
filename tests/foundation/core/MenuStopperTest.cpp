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
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub with its pause, bag, map and journal windows, the hero and the input hub.
class MenuStopperTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        world.runtime.BeginBuild(&world.TestScene());
        hub = &world.CreateObject("Hub").AddComponent<GameController>();
        hub->gameData = data;
        hero = &world.CreateObject("Hero").AddComponent<PlayerController>();
        hero->inventory = std::make_shared<ItemsInventory>();
        hero->inventory->inventorySize = 8;
        input = &world.CreateObject("Input").AddComponent<InputController>();
        pause = &world.CreateObject("Pause").AddComponent<PauseWindowController>();
        bag = &world.CreateObject("BagWindow").AddComponent<InventoryWindowController>();
        map = &world.CreateObject("Map").AddComponent<MapWindowController>();
        journal = &world.CreateObject("Journal").AddComponent<JornalWindowController>();
        journal->closeButton = &world.CreateObject("JournalClose");
        hub->pauseWindow = pause;
        hub->inventoryWindow = bag;
        hub->mapController = map;
        hub->jornalWindow = journal;
        hub->BackpackButon = &world.CreateObject("BagButton");
        hub->JoystickCanvas = &world.CreateObject("Joystick");
        stopper = &world.CreateObject("Stopper").AddComponent<MenuStopper>();
        world.runtime.EndBuild();
        data->SetPlayer(engine::Ref<PlayerController>(hero));
        data->SetInputController(engine::Ref<InputController>(input));
    }
    void TearDown() override { SaveData::current(nullptr); }

    bool MenusShown() const {
        return pause->GetObject().ActiveSelf() && bag->GetObject().ActiveSelf() && map->Enabled() &&
               hub->BackpackButon->ActiveSelf() && journal->canOpenWindow && hero->CanOpenSpecialObjects;
    }
    bool MenusHidden() const {
        return !pause->GetObject().ActiveSelf() && !bag->GetObject().ActiveSelf() && !map->Enabled() &&
               !hub->BackpackButon->ActiveSelf() && !journal->canOpenWindow && !hero->CanOpenSpecialObjects;
    }

    TestWorld world;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
    InputController* input = nullptr;
    PauseWindowController* pause = nullptr;
    InventoryWindowController* bag = nullptr;
    MapWindowController* map = nullptr;
    JornalWindowController* journal = nullptr;
    MenuStopper* stopper = nullptr;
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
    data->SetInputController(engine::Ref<InputController>());
    stopper->StopMenu();
    EXPECT_TRUE(MenusHidden());
}
