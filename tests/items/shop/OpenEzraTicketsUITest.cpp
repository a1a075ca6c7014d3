/*
 * Checks when the ticket seller and the stall are visible, and how the ticket window takes control
 * from the hero and gives it back. The first test activates the component once per chapter; the
 * second opens the window and closes it through the input controller.
 */
#include "items/shop/OpenEzraTicketsUI.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// The seller and its stall come out on activation, except in chapters 4 to 6.
TEST(OpenEzraTicketsUITest, TheSellerStandsOutsideTheNightChapters) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // A new world and rig for each chapter, so no visibility or save state carries over from
        // the one before.
        TestWorld world;
        HubRig rig{world};
        SaveData::current().currentChapter = chapter;
        engine::Object& seller = world.CreateObject("Ezra");
        engine::Object& stall = world.CreateObject("Stall");
        seller.SetActive(false);
        stall.SetActive(false);
        engine::Object& host = world.CreateObject("Tickets");
        // The host stays off until the chapter and both references are set, because the choice is
        // made when it is activated.
        host.SetActive(false);
        OpenEzraTicketsUI& tickets = host.AddComponent<OpenEzraTicketsUI>();
        tickets.npcEzraShop = engine::Ref<engine::Object>(&seller);
        tickets.shop = engine::Ref<engine::Object>(&stall);
        host.SetActive(true);
        const bool shown = chapter < 4;
        EXPECT_EQ(seller.ActiveSelf(), shown) << chapter;
        EXPECT_EQ(stall.ActiveSelf(), shown) << chapter;
    }
}

// Open: the hero held, the "UI" map, the window; the close input gives all of it back, once.
TEST(OpenEzraTicketsUITest, TheCloseInputGivesTheHeroAndTheMapBack) {
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    OpenEzraTicketsUI& tickets = world.Spawn<OpenEzraTicketsUI>();
    WindowManager& window = world.CreateObject("TicketWindow").AddComponent<WindowManager>();
    tickets.ezraticketWindowManager = engine::Ref<WindowManager>(&window);
    tickets.OpenTicketsUI();
    EXPECT_TRUE(window.isItOpen);
    EXPECT_TRUE(rig.hero->IsHeld(OpenEzraTicketsUI::HeroKey));
    EXPECT_EQ(rig.hero->playerInputID, "UI");
    // The test raises the input's close action and doesn't call the component itself, so the
    // opening must have connected the two.
    rig.input->ActionCloseWindow.Invoke();
    world.StepFrames(1);
    EXPECT_FALSE(window.isItOpen);
    EXPECT_FALSE(rig.hero->IsHeld(OpenEzraTicketsUI::HeroKey));
    EXPECT_EQ(rig.hero->playerInputID, "Player");
}

} // namespace
