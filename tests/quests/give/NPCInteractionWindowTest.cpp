#include "quests/give/NPCInteractionWindow.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPCInteractionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id : {7, 8}) {
            auto item = std::make_shared<ItemData>();
            item->id = id;
            item->sprite = std::make_shared<engine::Sprite>();
            items.push_back(item);
            hero->inventory->AddItem(item, id - 4, false, false);
        }
        hero->HintObject->SetActive(false);
    }
    TestWorld world;
    NPCInteractionWindow* window = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   PlayerController& zad = *built.hero;
                   zad.HintObject = &built.CreateObject("Bubble");
                   zad.HintText = &built.CreateObject("BubbleText").AddComponent<engine::ui::Text>();
                   zad.Hintsprite = &built.CreateObject("BubbleImage").AddComponent<engine::ui::Image>();
                   window = &built.CreateObject("GiveItem").AddComponent<NPCInteractionWindow>();
                   built.hub->npcInteractionWindow = window;
               }};
    std::shared_ptr<GameData> data = rig.data;
    GameController* hub = rig.hub;
    InputController* input = rig.input;
    PlayerController* hero = rig.hero;
    std::vector<std::shared_ptr<ItemData>> items;
};

TEST_F(NPCInteractionWindowTest, ConfirmingGivesTheSelectedItemAndShowsItOverTheHero) {
    int given = 0;
    std::shared_ptr<ItemData> seen;
    engine::Subscription asker = hub->eventGiveItemToNPC.Subscribe([&] {
        ++given;
        seen = window->GetCurrentSelectedItem();
    });
    hub->ShowNPCInteractionOptions();
    ASSERT_EQ(window->cells.size(), 2u);
    EXPECT_TRUE(hero->IsHeld(NPCInteractionWindow::HeroKey));
    EXPECT_EQ(hero->playerInputID, "UI");

    window->SelectCell(1);
    window->ConfirmItem();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(seen, items[1]);
    EXPECT_TRUE(hero->HintObject->ActiveSelf());
    EXPECT_EQ(hero->HintText->text, "4");

    window->SelectCell(5); // out of range: the selection stays
    EXPECT_EQ(window->GetCurrentSelectedItem(), items[1]);
}

TEST_F(NPCInteractionWindowTest, EveryWayOutFreesTheHeroAndTellsWhoWaits) {
    int closes = 0;
    engine::Subscription waiter = window->EventWhenCloseWindow.Subscribe([&] { ++closes; });
    hub->ShowNPCInteractionOptions();
    input->ActionCloseWindow.Invoke(); // the player closes it himself
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(hero->IsHeld(NPCInteractionWindow::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");

    hub->ShowNPCInteractionOptions();
    window->GetObject().SetActive(false);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(hero->IsHeld(NPCInteractionWindow::HeroKey));

    int given = 0;
    engine::Subscription asker = hub->eventGiveItemToNPC.Subscribe([&] { ++given; });
    window->ConfirmItem(); // closed: nothing to give
    hub->HideNPCInteractionOptions();
    EXPECT_EQ(given, 0);
    EXPECT_EQ(closes, 2);
}

TEST_F(NPCInteractionWindowTest, AnEmptyBagListsNothingToGive) {
    hero->inventory->ClearIventory();
    hub->ShowNPCInteractionOptions();
    EXPECT_EQ(window->GetCurrentSelectedItem(), nullptr);
    int given = 0;
    engine::Subscription asker = hub->eventGiveItemToNPC.Subscribe([&] { ++given; });
    window->ConfirmItem();
    EXPECT_EQ(given, 0);
}

// A held stick moves once at once, once more after 0.3 s, then every 0.1 s; it stops at the end of
// the row, and pointing down hands the row over to the exit below it.
TEST_F(NPCInteractionWindowTest, AHeldStickMovesAtOnceThenRepeatsAndStopsAtTheEnd) {
    auto third = std::make_shared<ItemData>();
    third->id = 9;
    third->sprite = std::make_shared<engine::Sprite>();
    hero->inventory->AddItem(third, 1, false, false);
    hub->ShowNPCInteractionOptions();
    ASSERT_EQ(window->cells.size(), 3u);
    EXPECT_EQ(window->selectedCell, 0);

    hero->MovementDirection({1.0f, 0.0f});
    world.StepFrames(2);
    EXPECT_EQ(window->selectedCell, 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(window->selectedCell, 1) << "the first repeat waits 0.3 s";
    world.StepSeconds(0.2f);
    EXPECT_EQ(window->selectedCell, 2);
    world.StepSeconds(0.5f);
    EXPECT_EQ(window->selectedCell, 2) << "no wrap-around";

    hero->MovementDirection({0.0f, -1.0f});
    world.StepSeconds(0.2f); // a repeat under way ends first
    EXPECT_FALSE(window->isItemSelectionOn);
    hero->MovementDirection({-1.0f, 0.0f});
    world.StepSeconds(0.5f);
    EXPECT_EQ(window->selectedCell, 2) << "the row does not move while the exit has the stick";
    hero->MovementDirection({0.0f, 1.0f});
    world.StepFrames(2);
    EXPECT_TRUE(window->isItemSelectionOn);
    hero->MovementDirection({});
    hub->HideNPCInteractionOptions();
}

TEST_F(NPCInteractionWindowTest, SelectionsAreClampedAndEveryConfirmationIsNoted) {
    hub->ShowNPCInteractionOptions();
    window->SelectItem(7);
    EXPECT_EQ(window->selectedCell, 1);
    EXPECT_EQ(window->GetCurrentSelectedItemQuantity(), 4);
    window->SelectItem(-2);
    EXPECT_EQ(window->selectedCell, 0);
    EXPECT_EQ(window->GetCurrentSelectedItemQuantity(), 3);
    window->ConfirmItem();
    window->ConfirmItem();
    EXPECT_EQ(window->tempItemsToDeliver, (std::vector<int>{0, 0}));
    EXPECT_EQ(window->GetDeliveredItemFromItemData(items[0].get()), items[0]);
    EXPECT_FALSE(window->DoesItemWasDelivered(items[1].get())) << "shown, never confirmed";
    hero->inventory->ConsumeItem(items[0], 3, false);
    EXPECT_FALSE(window->DoesItemWasDelivered(items[0].get())) << "its entry has left the bag";
    hub->HideNPCInteractionOptions();
    EXPECT_TRUE(window->tempItemsToDeliver.empty());
    EXPECT_EQ(window->GetCurrentSelectedItemQuantity(), 0);
}

} // namespace
