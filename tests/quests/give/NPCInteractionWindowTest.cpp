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

} // namespace
