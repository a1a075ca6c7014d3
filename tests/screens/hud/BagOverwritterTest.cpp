#include "screens/hud/BagOverwritter.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// The hub's pause and bag buttons, which the intro hold keeps hidden.
class BagOverwritterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        hub.pauseWindow = &world.Spawn<PauseWindowController>();
        hub.BackpackButon = &world.CreateObject("BagButton");
        hub.JoystickCanvas = &world.CreateObject("Joystick");
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    BagOverwritter& hold = world.Spawn<BagOverwritter>();
};

TEST_F(BagOverwritterTest, TheButtonsStayHiddenAgainstRestoresUntilTheHoldStops) {
    hold.StartOverWritte();
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf());
    hub.ActivatePauseWindowAndBag(); // some sequence restores the menus meanwhile
    world.StepFrames(2);
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf());

    hold.StopOverWritte();
    world.StepFrames(2);
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
    hub.DeactivatePauseWindowAndBag();
    world.StepFrames(2);
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf()); // the hold has ended: it restores once only
}

} // namespace
