#include "screens/map/MapWindowController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class MapWindowControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
    MapWindowController& map = world.Spawn<MapWindowController>();
};

TEST_F(MapWindowControllerTest, OpensHoldingTheHeroInTheInterfaceMap) {
    map.OpenWindow();
    EXPECT_TRUE(map.isItOpen);
    EXPECT_TRUE(hero.IsHeld(MapWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    map.CloseWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(MapWindowControllerTest, ADisabledMapStaysShut) {
    map.SetEnabled(false);
    map.OpenWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey));
}

TEST_F(MapWindowControllerTest, RefusesToCloseWhileHeldOpen) {
    map.OpenWindow();
    map.canCloseWindow = false;
    map.CloseWindow();
    EXPECT_TRUE(map.isItOpen);
    EXPECT_TRUE(hero.IsHeld(MapWindowController::HeroKey));
}

TEST_F(MapWindowControllerTest, ClosingRestoresThePauseAndBagButtons) {
    GameController& hub = world.Spawn<GameController>();
    hub.pauseWindow = &world.Spawn<PauseWindowController>();
    hub.BackpackButon = &world.CreateObject("BagButton");
    hub.JoystickCanvas = &world.CreateObject("Joystick");
    hub.mapController = &map;
    hub.DeactivatePauseWindowAndBag();
    map.SetEnabled(true); // a cinematic opened it on purpose
    map.OpenWindow();
    map.CloseWindow();
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
    EXPECT_TRUE(hub.pauseWindow->GetObject().ActiveSelf());
}

TEST_F(MapWindowControllerTest, HidingStarsSkipsMissingOnes) {
    map.jungleStar = &world.CreateObject("Jungle");
    map.mountainsStar = &world.CreateObject("Mountains");
    map.HideStars();
    EXPECT_FALSE(map.jungleStar->ActiveSelf());
    EXPECT_FALSE(map.mountainsStar->ActiveSelf());
}

} // namespace
