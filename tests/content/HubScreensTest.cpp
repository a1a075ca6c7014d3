/*
 * Drives the dialogue box, bag, map, journal and pause menu with simulated key and button presses,
 * then checks what is shown, who holds the hero and where the focus sits. World, hub, hero and the
 * Key and Button helpers come from the base fixture. Within a test the steps build on each other:
 * a window has to be closed before the next part can show that another route opens it.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryWindowController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/content/ForestScreensTest.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The hub's screens as the content pack builds them, in the forest after a new game, with the
// keyboard and the gamepad a player uses.
class HubScreensTest : public ForestScreensTest {
protected:
    // The plate is the parent object of the name text, so whether it shows is a separate question
    // from what the text says.
    engine::Object& NamePlate() const { return *hub->npcDialogName->GetObject().Parent(); }
    // Gives null when no event system is current, so a caller can compare the result without
    // checking first.
    engine::Object* Selected() const {
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // Puts the hero 0.6 below the target and starts the interaction directly, without a key: a
    // target at y 2.0 places him at y 1.4. A failed ASSERT here leaves only this helper, and the
    // calling test runs on.
    void InteractAt(const char* name) {
        engine::Object* target = world.runtime.Find(name);
        ASSERT_NE(target, nullptr) << name;
        const engine::Vector3 at = target->transform.Position();
        hero->GetObject().transform.SetPosition({at.x, at.y - 0.6f, 0.0f});
        // The hero was moved by hand, so the world gets two frames to take in his new position
        // before he interacts.
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
        world.StepFrames(1);
    }
};

TEST_F(HubScreensTest, TheSignsLineShowsInTheBoxWithoutANameOrAFaceAndGoesWithTheSecondKey) {
    InteractAt("Sign");
    ASSERT_TRUE(hub->npcDialogWindow->ActiveSelf()) << "the line shows in the box";
    EXPECT_FALSE(hub->npcDialogImage->GetObject().ActiveSelf()) << "a sign has no face";
    // The wait must be long enough for the first characters to appear and short enough that the
    // line is still typing, since the checks below want some text but not all of it. A change in
    // typing speed or in the length of the line can upset this.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(NamePlate().ActiveSelf()) << "nor a name";
    const std::string typed = hub->npcDialogTextElement->VisibleText();
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), hub->npcDialogTextElement->text.size()) << "the line types out";
    // The first Space only completes the line and leaves the box open; it takes the second to
    // close it.
    Key(engine::Key::Space);
    EXPECT_EQ(hub->npcDialogTextElement->VisibleText(), "The forest path. The village lies to the north.");
    EXPECT_TRUE(hub->npcDialogWindow->ActiveSelf());
    Key(engine::Key::Space);
    EXPECT_FALSE(hub->npcDialogWindow->ActiveSelf());
    EXPECT_TRUE(hero->allowOpenUI());
}

TEST_F(HubScreensTest, SpeakersShowTheirNameAndUnknownOnesShowQuestionMarks) {
    ASSERT_TRUE(hub->NPCDictionary);
    EXPECT_TRUE(hub->NPCDictionary->PortraitOf("Zad")) << "the hero has his portrait";
    // Both openings use the same line key, so only the portrait and the speaker differ between
    // them.
    hub->OpenNPCDialog(hub->NPCDictionary->PortraitOf("Zad"), "Zad", "Forest_Sign_01");
    world.StepFrames(2);
    EXPECT_EQ(hub->npcDialogName->text, "Zad");
    EXPECT_TRUE(NamePlate().ActiveSelf());
    EXPECT_TRUE(hub->npcDialogImage->GetObject().ActiveSelf());
    EXPECT_TRUE(hub->npcDialogImage->sprite);
    hub->CloseNPCDialog();
    // Here the portrait is null and the speaker is an id without a shown name, which must come out
    // as question marks and not as the raw id.
    hub->OpenNPCDialog(nullptr, "NPC_NOBODY", "Forest_Sign_01");
    world.StepFrames(2);
    EXPECT_EQ(hub->npcDialogName->text, "???");
    hub->CloseNPCDialog();
}

TEST_F(HubScreensTest, TheBagOpensFromItsKeyAndItsButtonLeadsToTheMapAndTheJournalAndCloses) {
    Key(engine::Key::I);
    ASSERT_TRUE(hub->inventoryWindow->isItOpen);
    EXPECT_TRUE(hub->inventoryWindow->window->window->GetObject().ActiveInHierarchy()) << "its panel shows";
    EXPECT_TRUE(hero->IsHeld(InventoryWindowController::HeroKey));
    // One press does two things: the bag closes and the map takes its place, so both states are
    // checked after the same key.
    Key(engine::Key::F2);
    EXPECT_FALSE(hub->inventoryWindow->isItOpen);
    ASSERT_TRUE(hub->mapController->isItOpen) << "the map key in the bag opens the map";
    Key(engine::Key::Escape);
    EXPECT_FALSE(hub->mapController->isItOpen);
    // The hero is asked only after 0.3 seconds, so he need not be free in the very frame the
    // window closes.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(hero->allowOpenUI());

    // This second way into the bag proves something only because the bag and the map were both
    // closed above.
    hub->BackpackButon->GetComponent<engine::ui::Button>()->Press();
    ASSERT_TRUE(hub->inventoryWindow->isItOpen) << "the HUD's bag button opens the bag";
    Key(engine::Key::F3);
    ASSERT_TRUE(hub->jornalWindow->isItOpen) << "the journal key in the bag opens the journal";
    Key(engine::Key::Escape);
    EXPECT_FALSE(hub->jornalWindow->isItOpen);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(hero->allowOpenUI());
    // With every window closed the input is back on the "Player" map; the pause test below expects
    // "UI" while its menu is open.
    EXPECT_EQ(hero->playerInputID, "Player");
}

TEST_F(HubScreensTest, ThePauseMenuHasItsFocusWhicheverDeviceLeads) {
    // The order of devices is the point of the test: the gamepad is used first and the menu is
    // then opened from the keyboard, and the change must not leave the menu without a selected
    // control.
    Button("buttonSouth"); // the gamepad leads
    world.StepFrames(2);
    Key(engine::Key::Escape); // then the keyboard
    ASSERT_TRUE(hub->pauseWindow->isItPaused);
    engine::Object* resume = world.runtime.Find("ResumeButton");
    EXPECT_EQ(Selected(), resume) << "the menu's first control has the focus";
    EXPECT_EQ(hero->playerInputID, "UI");
    // One step down moves the focus from ResumeButton to GoToMenuButton, so the Enter that follows
    // acts on the latter.
    Key(engine::Key::DownArrow);
    EXPECT_EQ(Selected(), world.runtime.Find("GoToMenuButton"));
    Key(engine::Key::Enter);
    world.StepFrames(3);
    // The way back to the title is recognised by the log line about the current save becoming
    // null, not by looking for a scene.
    EXPECT_TRUE(world.log.Contains("SaveData.current null")) << "back to the title through the reset scene";
}

} // namespace
