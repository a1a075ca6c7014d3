/*
 * Opens the give-an-item window through the hub, as a conversation would, and follows selection,
 * confirmation and closing. Opening builds one cell per stack in the hero's bag, holds the hero
 * under the window's key and switches his input to the interface map; closing undoes the hold and
 * the map. A confirmation reaches the asker as a hub event without arguments, so the subscriber
 * reads the chosen item back from the window. The first fixture drives the window by calls and
 * stick directions, the derived one by injected key presses.
 */
#include "quests/give/NPCInteractionWindow.h"
#include "content/data/InputActions.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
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
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds a hero with two stacks in his bag and a window wired to the hub. The order of the fields
// matters: the rig's setup lambda writes window, so window has to be initialised before rig, and
// the shortcuts below are read from the finished rig.
class NPCInteractionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id : {7, 8}) {
            auto item = std::make_shared<ItemData>();
            item->id = id;
            item->sprite = std::make_shared<engine::Sprite>();
            items.push_back(item);
            // The amount comes from the id: item 7 gets 3 pieces and item 8 gets 4. The tests tell
            // the two stacks apart by these numbers.
            hero->inventory->AddItem(item, id - 4, false, false);
        }
        // The bubble starts hidden, so finding it shown later proves that the confirmation
        // switched it on.
        hero->HintObject->SetActive(false);
    }
    TestWorld world;
    NPCInteractionWindow* window = nullptr;
    // Runs while the rig is being built, so the hero's hint parts and the hub's window are in
    // place before SetUp or a test uses them.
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

// Cell 1 holds item 8, so the bubble's text is its amount, 8 - 4 = 4.
TEST_F(NPCInteractionWindowTest, ConfirmingGivesTheSelectedItemAndShowsItOverTheHero) {
    int given = 0;
    std::shared_ptr<ItemData> seen;
    engine::Subscription asker = hub->eventGiveItemToNPC.Subscribe([&] {
        ++given;
        // Reading the selection inside the callback checks that it is already valid while the
        // event is being raised, which is when a quest would ask for it.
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

// Closing by the input action and by switching the object off must both end in the same cleanup,
// once per opening. Two openings therefore give two closes, and hiding a window that is already
// shut adds no third.
TEST_F(NPCInteractionWindowTest, EveryWayOutFreesTheHeroAndTellsWhoWaits) {
    int closes = 0;
    engine::Subscription waiter = window->EventWhenCloseWindow.Subscribe([&] { ++closes; });
    hub->ShowNPCInteractionOptions();
    input->ActionCloseWindow.Invoke(); // the player closes it himself
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(hero->IsHeld(NPCInteractionWindow::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");

    hub->ShowNPCInteractionOptions();
    // Skips the hub and the input altogether, so the hero's release has to come from the window's
    // own deactivation.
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

// Without a cell there is no selection, and ConfirmItem must stay silent. An event raised here
// would have the asker read a null item.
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
    // A third stack gives the row one cell beyond the first move, so the repeat has somewhere to
    // go before the end is reached.
    hero->inventory->AddItem(third, 1, false, false);
    hub->ShowNPCInteractionOptions();
    ASSERT_EQ(window->cells.size(), 3u);
    EXPECT_EQ(window->selectedCell, 0);

    // The direction stays set until another call replaces it, so this one line acts as a stick
    // held to the right through the steps below.
    hero->MovementDirection({1.0f, 0.0f});
    world.StepFrames(2);
    EXPECT_EQ(window->selectedCell, 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(window->selectedCell, 1) << "the first repeat waits 0.3 s";
    // The stick has now been held for a little over 0.4 s, past the 0.3 s wait, so the second move
    // has happened. A third would be due soon after, but cell 2 is the last.
    world.StepSeconds(0.2f);
    EXPECT_EQ(window->selectedCell, 2);
    world.StepSeconds(0.5f);
    EXPECT_EQ(window->selectedCell, 2) << "no wrap-around";

    hero->MovementDirection({0.0f, -1.0f});
    world.StepSeconds(0.2f); // a repeat under way ends first
    EXPECT_FALSE(window->isItemSelectionOn);
    // With the exit selected, sideways input is ignored for the whole half second, which is long
    // enough for several repeats if the row were still listening.
    hero->MovementDirection({-1.0f, 0.0f});
    world.StepSeconds(0.5f);
    EXPECT_EQ(window->selectedCell, 2) << "the row does not move while the exit has the stick";
    hero->MovementDirection({0.0f, 1.0f});
    world.StepFrames(2);
    EXPECT_TRUE(window->isItemSelectionOn);
    // Letting go of the stick before closing leaves no held direction behind.
    hero->MovementDirection({});
    hub->HideNPCInteractionOptions();
}

// SelectItem brings an index into range, where SelectCell ignores one that is outside it. With two
// cells, 7 becomes 1 and -2 becomes 0, and the amounts 4 and 3 confirm which stack was reached.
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
    // The list keeps cell indices, one per confirmation and with repeats, so confirming cell 0
    // twice gives {0, 0}.
    EXPECT_EQ(window->tempItemsToDeliver, (std::vector<int>{0, 0}));
    EXPECT_EQ(window->GetDeliveredItemFromItemData(items[0].get()), items[0]);
    EXPECT_FALSE(window->DoesItemWasDelivered(items[1].get())) << "shown, never confirmed";
    // Takes all 3 pieces, which removes the stack. The delivered check goes by what the bag still
    // holds, so a noted confirmation alone is not enough for it.
    hero->inventory->ConsumeItem(items[0], 3, false);
    EXPECT_FALSE(window->DoesItemWasDelivered(items[0].get())) << "its entry has left the bag";
    hub->HideNPCInteractionOptions();
    // The notes belong to one opening of the window, so closing drops them, and with no selection
    // left the amount reads 0.
    EXPECT_TRUE(window->tempItemsToDeliver.empty());
    EXPECT_EQ(window->GetCurrentSelectedItemQuantity(), 0);
}

// The hero with the game's own action set: the window reads the keys the player presses, through
// the interface map it switches to.
class NPCInteractionWindowKeysTest : public NPCInteractionWindowTest {
protected:
    // The base setup runs first because it fills the bag of the same hero. The player input is
    // added to a hero who is already active, so he is switched off and on after the actions are
    // assigned, letting his components enable again with the action set present; the frame after
    // that lets the change settle.
    void SetUp() override {
        NPCInteractionWindowTest::SetUp();
        engine::PlayerInput& player = hero->GetObject().AddComponent<engine::PlayerInput>();
        player.actions = content::BuildInputActions();
        hero->GetObject().SetActive(false);
        hero->GetObject().SetActive(true);
        world.StepFrames(1);
    }
    // Holds the key for two frames so that a frame sees it down, and then releases it. The 0.4 s
    // pause is longer than the 0.3 s first repeat, so one tap is one move and the next is not
    // swallowed.
    void Tap(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(2);
        inject.ReleaseKey(key);
        world.StepSeconds(0.4f); // a move waits out its first repeat before the next is read
    }
    // Built on the runtime of the inherited world, which is constructed before this field and
    // destroyed after it.
    engine::InputInjector inject{world.runtime};
};

// Follows real keys through the interface map to the window: arrows move, F4 confirms, and down
// and up pass control between the row and the exit. The selection stays at cell 1 while the exit
// has control, so coming back up resumes where the player left.
TEST_F(NPCInteractionWindowKeysTest, ArrowKeysMoveTheSelectionAndTheGiveKeyHandsItOver) {
    std::vector<std::shared_ptr<ItemData>> given;
    engine::Subscription asker =
        hub->eventGiveItemToNPC.Subscribe([&] { given.push_back(window->GetCurrentSelectedItem()); });
    hub->ShowNPCInteractionOptions();
    ASSERT_EQ(hero->playerInputID, "UI");
    ASSERT_EQ(window->cells.size(), 2u);

    Tap(engine::Key::RightArrow);
    EXPECT_EQ(window->selectedCell, 1) << "the arrow moves the selection while the interface map is on";
    Tap(engine::Key::RightArrow);
    EXPECT_EQ(window->selectedCell, 1) << "no wrap-around";
    Tap(engine::Key::F4);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0], items[1]);
    Tap(engine::Key::LeftArrow);
    EXPECT_EQ(window->selectedCell, 0);
    Tap(engine::Key::D); // letters stay free for typed text in the interface map
    EXPECT_EQ(window->selectedCell, 0);
    Tap(engine::Key::RightArrow);
    EXPECT_EQ(window->selectedCell, 1);

    Tap(engine::Key::DownArrow);
    EXPECT_FALSE(window->isItemSelectionOn);
    Tap(engine::Key::LeftArrow);
    EXPECT_EQ(window->selectedCell, 1) << "the row is still while the exit has the keys";
    Tap(engine::Key::UpArrow);
    EXPECT_TRUE(window->isItemSelectionOn);
    hub->HideNPCInteractionOptions();
    EXPECT_EQ(hero->playerInputID, "Player");
}

// A full bag: only the cells the panel holds are shown, laid side by side inside it, and the scroll
// bar follows the selection so the selected cell is always one of them.
TEST_F(NPCInteractionWindowTest, AFullBagScrollsThroughTheCellsThePanelHolds) {
    engine::Object* bar = nullptr;
    engine::ui::Scrollbar* scroll = nullptr;
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& row = world.CreateObject("Row");
    row.AddComponent<engine::ui::RectTransform>();
    bar = &world.CreateObject("Bar");
    bar->AddComponent<engine::ui::RectTransform>().sizeDelta = {600.0f, 12.0f};
    scroll = &bar->AddComponent<engine::ui::Scrollbar>();
    world.runtime.EndBuild();
    // The row, the bar and the cell limit have to be assigned before the window is opened, since
    // opening lays out the cells by them.
    window->container = engine::Ref<engine::Object>(&row);
    window->scrollBar = engine::Ref<engine::ui::Scrollbar>(scroll);
    window->cellsShown = 6;
    for (int id = 20; id < 30; ++id) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->sprite = std::make_shared<engine::Sprite>();
        hero->inventory->AddItem(item, 1, false, false);
    }
    hub->ShowNPCInteractionOptions();
    const int count = static_cast<int>(window->cells.size());
    ASSERT_EQ(count, 12);
    EXPECT_TRUE(bar->ActiveSelf()) << "twelve stacks need the bar";
    EXPECT_NEAR(scroll->Size(), 0.5f, 1e-4f);

    // Six cells centred on the panel have their middles at 0.5, 1.5 and 2.5 spacings to each side,
    // so 2.5 spacings is the farthest a shown cell may lie. The small extra absorbs rounding.
    const float halfRow = 2.5f * window->cellSpacing + 1e-3f;
    // The targets climb to the last cell and then jump back, so the panel has to follow in both
    // directions and across more than one cell at a time.
    for (int target : {0, 3, 5, 6, 9, 11, 4, 0}) {
        window->SelectItem(target);
        int shown = 0;
        for (int i = 0; i < count; ++i) {
            // The row's children stand in the same order as the cells, so child i is cell i.
            // Hidden cells keep their place among the children and are skipped, as their positions
            // do not matter.
            engine::Object& cell = row.transform.Children()[static_cast<std::size_t>(i)]->GetObject();
            if (!cell.ActiveSelf()) continue;
            ++shown;
            const float x = cell.GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
            EXPECT_LE(std::abs(x), halfRow) << "cell " << i << " lies inside the panel, selection " << target;
        }
        EXPECT_EQ(shown, 6) << target;
        EXPECT_TRUE(window->IsCellShown(target)) << target;
        // The bar's value is the selection's share of the way to the last index: cell 9 of 0 to 11
        // gives 9 / 11, about 0.818.
        EXPECT_NEAR(scroll->Value(), static_cast<float>(target) / 11.0f, 1e-4f);
    }

    scroll->SetValue(0.0f); // the player drags the bar back
    EXPECT_TRUE(window->IsCellShown(0));
    EXPECT_FALSE(window->IsCellShown(11));
    hub->HideNPCInteractionOptions();
    EXPECT_FALSE(bar->ActiveSelf());
}

} // namespace
