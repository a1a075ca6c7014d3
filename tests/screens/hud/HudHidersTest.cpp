#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "screens/hud/DisableMainCanvasOnEnalbe.h"
#include "screens/hud/HUDDeactivator.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HudHidersTest : public ::testing::Test {
protected:
    bool BagButtonShown() const { return rig.hub->BackpackButon->ActiveSelf(); }

    TestWorld world;
    HubRig rig{world, {.menus = true}};
};

// A screen that must not be interrupted hides the pause and bag buttons while it shows, and brings
// them back when it goes unless told to leave them hidden.
TEST_F(HudHidersTest, ACanvasHiderHidesTheButtonsWhileItShows) {
    for (const bool bringBack : {true, false}) {
        SCOPED_TRACE(bringBack ? "brings them back" : "leaves them hidden");
        rig.hub->ActivatePauseWindowAndBag();
        engine::Object& screen = world.CreateObject("Screen");
        screen.SetActive(false);
        screen.AddComponent<DisableMainCanvasOnEnalbe>().enablePauseWindowOnDisable = bringBack;
        EXPECT_TRUE(BagButtonShown());
        screen.SetActive(true);
        EXPECT_FALSE(BagButtonShown());
        EXPECT_FALSE(rig.pause->GetObject().ActiveSelf());
        screen.SetActive(false);
        EXPECT_EQ(BagButtonShown(), bringBack);
    }
}

TEST_F(HudHidersTest, TheHudDeactivatorSwitchesTheButtons) {
    HUDDeactivator& hider = world.Spawn<HUDDeactivator>();
    hider.DeactivateHUD();
    EXPECT_FALSE(BagButtonShown());
    hider.ActivateHUD();
    EXPECT_TRUE(BagButtonShown());
}

} // namespace
