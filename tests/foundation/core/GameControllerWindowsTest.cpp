/*
 * Opens each of the hub's windows in a small test world and checks that the hero is held, that the
 * HUD and menus hide, and that closing undoes both. The rig's callback wires the hub's own parts;
 * MakeWindow then adds a window controller, which the test puts into the matching hub slot.
 * Control runs from the hub's opener to the controller, which holds the hero under its HeroKey
 * until it closes. Some releases are delayed, so tests step the world between closing and
 * checking. SaveData::current() is shared state that several tests write before calling the hub. A
 * second fixture covers the sign window, which has no controller of its own.
 */
#include "activities/decoration/Grid.h"
#include "activities/music/WindowMusicController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/DropWindowController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/chests/ChestInventoryController.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableData.h"
#include "items/shop/BankController.h"
#include "items/shop/ShopController.h"
#include "items/shop/ShopData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/journal/FishesAquariumUI.h"
#include "screens/journal/FlowersStoreUIController.h"
#include "screens/pause/PauseWindowController.h"
#include "screens/prompts/ControllerIndicadorController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "tower/elevator/TowerSelectionController.h"
#include "tower/floors/TowerData.h"
#include "world/hours/TimeController.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The hub with its clock, HUD, menus and input hub and the hero, as the persistent scene has them;
// each window is built on demand with its panel behind a window manager.
class GameControllerWindowsTest : public ::testing::Test {
public: // the case table's builders reach the fixture through a reference
    // The time scale is static and outlives the fixture, so a test that left it changed would
    // alter the pace of timed steps in the tests after it.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Puts the controller on a new root object. With a slot given, the same root also gets a
    // window manager whose panel is a child object, and the slot is pointed at it. With a null
    // slot there is no manager, and the controller runs on its own flags. The caller must still
    // store the manager in the controller's field and the controller in the hub, since both field
    // names differ from window to window.
    template <class T> T& MakeWindow(const std::string& name, engine::Ref<WindowManager>* panelSlot) {
        engine::Object& root = world.CreateObject(name);
        T& controller = root.AddComponent<T>();
        if (panelSlot) {
            WindowManager& manager = root.AddComponent<WindowManager>();
            manager.window = &root.CreateChild(name + " Panel").AddComponent<TweenUtilities>();
            *panelSlot = &manager;
        }
        return controller;
    }

    // True only when the clock display is inactive and the clock itself is stopped. A false result
    // means that at least one of the two is on.
    bool HudHidden() const { return !hub->clockUI->ActiveSelf() && !clock->Enabled(); }
    // Needs both the pause window's object and the bag button to be inactive; one of them still
    // active is enough to make it false.
    bool MenusHidden() const { return !pause->GetObject().ActiveSelf() && !hub->BackpackButon->ActiveSelf(); }

    TestWorld world;
    // This pointer and the two below are declared before the rig because the rig's callback fills
    // them while the rig is being constructed. Declared after it, their nullptr initialisers would
    // run later and wipe what the callback stored.
    TimeController* clock = nullptr;
    PauseWindowController* pause = nullptr;
    InventoryWindowController* bag = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   // A local that hides the fixture member of the same name. That member is
                   // declared after the rig, so it is not yet initialised while this callback
                   // runs.
                   GameController& hub = *built.hub;
                   clock = &hub.GetObject().AddComponent<TimeController>();
                   hub.timeController = clock;
                   hub.clockUI = &built.CreateObject("ClockUI");
                   hub.InterationButon = &built.CreateObject("InteractionButton");
                   hub.BackpackButon = &built.CreateObject("BagButton");
                   hub.JoystickCanvas = &built.CreateObject("Joystick");
                   pause = &built.CreateObject("Pause").AddComponent<PauseWindowController>();
                   hub.pauseWindow = pause;
                   bag = &built.CreateObject("BagWindow").AddComponent<InventoryWindowController>();
                   hub.inventoryWindow = bag;
               }};
    // These four copy what the rig built, so they have to stay below it: members are initialised
    // in the order they are declared.
    std::shared_ptr<GameData> data = rig.data;
    GameController* hub = rig.hub;
    InputController* input = rig.input;
    PlayerController* hero = rig.hero;
    engine::Ref<WindowManager> panel; // the window manager of the window built last
};

// One row of the opener table. The build step runs first and must fill both the fixture's panel
// and the hub slot that the open step relies on; the row is then checked through that panel and
// the key.
struct OpenerCase {
    const char* name;
    // A view, not a copy, so it must point at text that outlives the table, as the controllers'
    // HeroKey constants do.
    std::string_view key;
    // False only in the bakery row, where the HUD still hides but the pause window and bag button
    // are not both gone.
    bool hidesMenus;
    std::function<void(GameControllerWindowsTest&)> build; // builds the window and hands it to the hub
    std::function<void(GameController&)> open;
};

// A shop with something to sell: an empty one closes as soon as it opens.
std::shared_ptr<ShopData> OneEntryShop() {
    // Each call makes a new shop with its own entry, so the shop and ticket shop rows share no
    // stock.
    auto shop = std::make_shared<ShopData>();
    shop->ObjectsInShop.push_back({std::make_shared<ItemData>(), 1, true, true});
    return shop;
}

// Runs the rows one after another on the same hub and hero. A hold left behind by one row
// therefore stays visible to later rows that use the same key, such as the two shops or the two
// aquariums.
TEST_F(GameControllerWindowsTest, EveryOpenerHoldsTheHeroUntilTheCloseInputAndHidesTheHudMeanwhile) {
    // The lambdas capture nothing and receive the fixture or the hub as a parameter, so a row
    // depends only on what its own build step sets up.
    const std::vector<OpenerCase> cases = {
        {"shop", ShopController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& shop = t.MakeWindow<ShopController>("Shop", &t.panel);
             shop.window = t.panel;
             t.hub->shop = &shop;
         },
         [](GameController& h) { h.SendToShop(OneEntryShop(), nullptr, false, false, nullptr); }},
        {"ticket shop", ShopController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             // Same controller type and key as the plain shop, but a different hub slot and
             // opener; the row shows that the ticket opener reads its own slot.
             auto& shop = t.MakeWindow<ShopController>("Tickets", &t.panel);
             shop.window = t.panel;
             t.hub->shopEzraTickets = &shop;
         },
         [](GameController& h) { h.SendEzraTicketShop(OneEntryShop(), nullptr, true, false, nullptr); }},
        {"bank", BankController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& bank = t.MakeWindow<BankController>("Bank", &t.panel);
             // The bank keeps its manager in optionsWindow, not in window as the other rows do.
             bank.optionsWindow = t.panel;
             t.hub->bank = &bank;
         },
         [](GameController& h) { h.OpenBank(); }},
        {"bakery", CraftWindowController::HeroKey, false,
         [](GameControllerWindowsTest& t) {
             auto& craft = t.MakeWindow<CraftWindowController>("Bakery", &t.panel);
             craft.window = t.panel;
             t.hub->craftSpacePasteleria = &craft;
         },
         [](GameController& h) { h.SentToCraftSpace(std::make_shared<CraftableData>(), nullptr, true); }},
        {"chest", ChestInventoryController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& chest = t.MakeWindow<ChestInventoryController>("Chest", &t.panel);
             chest.window = t.panel;
             t.hub->chestWindow = &chest;
         },
         [](GameController& h) { h.OpenChestWindow(); }},
        {"give item", NPCInteractionWindow::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& give = t.MakeWindow<NPCInteractionWindow>("GiveItem", &t.panel);
             give.window = t.panel;
             t.hub->npcInteractionWindow = &give;
         },
         [](GameController& h) { h.ShowNPCInteractionOptions(); }},
        {"books", HanzoBooksWindowController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& books = t.MakeWindow<HanzoBooksWindowController>("Books", &t.panel);
             books.window = t.panel;
             t.hub->hanzoBookController = &books;
         },
         [](GameController& h) { h.OpenHanzoBooks(2); }},
        {"village aquarium", FishesAquariumUI::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& aquarium = t.MakeWindow<FishesAquariumUI>("Aquarium", &t.panel);
             aquarium.window = t.panel;
             t.hub->fishesVillage = &aquarium;
         },
         [](GameController& h) { h.OpenFishesVillageAquariumUI(); }},
        {"beach aquarium", FishesAquariumUI::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             // Shares its type and key with the village aquarium, so only the hub slot and the
             // opener tell the two apart.
             auto& aquarium = t.MakeWindow<FishesAquariumUI>("BeachAquarium", &t.panel);
             aquarium.window = t.panel;
             t.hub->fishesBeach = &aquarium;
         },
         [](GameController& h) { h.OpenFishesBeachAquariumUI(); }},
        {"flower store", FlowersStoreUIController::HeroKey, true,
         [](GameControllerWindowsTest& t) {
             auto& store = t.MakeWindow<FlowersStoreUIController>("Flowers", &t.panel);
             store.window = t.panel;
             t.hub->flowerUIController = &store;
         },
         [](GameController& h) { h.OpenFlowersShopUI(); }},
    };
    for (const OpenerCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row starts with the HUD and menus showing. Without these two calls, something left
        // hidden by the row before could pass as hidden by this one.
        hub->ActivatePrincipalUI();
        hub->ActivatePauseWindowAndBag();
        // Building comes before opening: it points panel at this row's manager and fills the slot
        // the opener looks in. With the slot empty, the opener would do nothing.
        test.build(*this);
        test.open(*hub);
        // The bank takes the hero, and may be closed, only a moment after it opened.
        if (test.key == BankController::HeroKey) world.StepSeconds(0.35f);
        EXPECT_TRUE(panel->isItOpen);
        EXPECT_TRUE(hero->IsHeld(test.key));
        EXPECT_TRUE(HudHidden());
        // Compared with the row's flag instead of being expected true, so the bakery row also
        // fails if it starts hiding both menus.
        EXPECT_EQ(MenusHidden(), test.hidesMenus);

        // The close arrives as the input hub's event, not as a call on the controller, so the row
        // also proves that the open window is listening for it.
        input->ActionCloseWindow.Invoke();
        world.StepSeconds(0.6f); // the books and the craft window free the hero a moment after closing
        EXPECT_FALSE(panel->isItOpen);
        EXPECT_FALSE(hero->IsHeld(test.key));
        EXPECT_FALSE(HudHidden());
        EXPECT_FALSE(MenusHidden());
        // The floor list test shows the ID as "UI" while a window holds the hero; back at
        // "Player", the game controls apply again.
        EXPECT_EQ(hero->playerInputID, "Player");
    }
}

// No window is built here, so the hub's slots stay empty and each opener has to return before it
// holds the hero or stops the clock. The checks come once, after the whole run, so a single call
// that leaves something behind is enough to fail the test.
TEST_F(GameControllerWindowsTest, OpenersWithoutTheirWindowDoNothing) {
    hub->SendToShop(std::make_shared<ShopData>(), nullptr, false, false, nullptr);
    hub->OpenBank();
    hub->SentToCraftSpace(std::make_shared<CraftableData>(), nullptr, false);
    hub->OpenChestWindow();
    hub->OpenDropWindow(nullptr, true, nullptr);
    hub->OpenConfirmationChestWindow();
    hub->ShowNPCInteractionOptions();
    hub->OpenHanzoBooks(0);
    hub->ShowUITowerSelection();
    hub->OpenMusicWindow(Enums::TypeOfInstrument::Bongos, nullptr);
    hub->OpenFishesVillageAquariumUI();
    hub->OpenFlowersShopUI();
    EXPECT_TRUE(hero->allowOpenUI());
    EXPECT_TRUE(clock->Enabled());
}

// The last argument makes the choice. Both slots are filled so that a wrong pick would open the
// other window and be seen, instead of quietly doing nothing. The bakery side, with true, is
// covered by the opener table.
TEST_F(GameControllerWindowsTest, TheCraftOpenerPicksTheBakeryOnlyWhenAsked) {
    CraftWindowController& craft = MakeWindow<CraftWindowController>("Craft", nullptr);
    CraftWindowController& bakery = MakeWindow<CraftWindowController>("Bakery", nullptr);
    hub->craftSpace = &craft;
    hub->craftSpacePasteleria = &bakery;
    hub->SentToCraftSpace(std::make_shared<CraftableData>(), nullptr, false);
    EXPECT_TRUE(craft.isItOpen);
    EXPECT_FALSE(bakery.isItOpen);
}

// The shop's index decides which marker is cleared. Index 3 is neither of the two stores, so both
// markers stay at 1; the general store's index turns only the general marker to 0, and the flower
// store's only the flower marker.
TEST_F(GameControllerWindowsTest, OpeningAStoreClearsOnlyItsOwnNewItemsMarker) {
    ShopController& shop = MakeWindow<ShopController>("Shop", nullptr);
    hub->shop = &shop;
    SaveData& save = SaveData::current();
    const struct {
        int shopIndex;
        int generalAfter;
        int flowersAfter;
    } cases[] = {{3, 1, 1}, {ShopData::GeneralStoreIndex, 0, 1}, {ShopData::FlowerStoreIndex, 1, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shopIndex);
        // Both markers are raised again in each pass because the pass before may have cleared one.
        // Without this the flower row would find the general marker still at 0 where it expects 1.
        save.areNewItemsOnGeneralStore = 1;
        save.areNewItemsOnFlowersStore = 1;
        // A local shop that hides the fixture's registry of the same name. It has no goods, yet
        // the marker must be cleared and the buying mode set all the same.
        auto data = std::make_shared<ShopData>();
        data->ShopIndex = test.shopIndex;
        hub->SendToShop(data, nullptr, false, true, nullptr);
        EXPECT_EQ(save.areNewItemsOnGeneralStore, test.generalAfter);
        EXPECT_EQ(save.areNewItemsOnFlowersStore, test.flowersAfter);
        EXPECT_TRUE(shop.buying);
        // Closed before the next row, so that each shop is opened from a closed window.
        shop.CloseWindow();
    }
}

// Here the close is a direct setWindow(false), with no time step before the checks: the hero must
// be free and back on the "Player" controls at once, unlike the windows that let him go after a
// delay.
TEST_F(GameControllerWindowsTest, TheFloorListHoldsTheHeroUnderTheElevatorsKeyUntilItCloses) {
    TowerSelectionController& elevator = MakeWindow<TowerSelectionController>("Elevator", &panel);
    elevator.window = panel;
    elevator.towerData = std::make_shared<TowerData>();
    hub->towerSelectionUI = &elevator;
    hub->ShowUITowerSelection();
    EXPECT_TRUE(hero->IsHeld(TowerSelectionController::HeroKey));
    EXPECT_EQ(hero->playerInputID, "UI");
    EXPECT_TRUE(panel->isItOpen);
    // Measured against the tower's own rooms instead of a fixed number, so the check holds for
    // whatever a fresh TowerData contains, even no rooms.
    EXPECT_EQ(elevator.floorList.size(), elevator.towerData->Rooms.size());

    elevator.setWindow(false);
    EXPECT_FALSE(hero->IsHeld(TowerSelectionController::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");
    EXPECT_FALSE(panel->isItOpen);
}

// With the lock set, the opener must take the puzzle branch: no floor entries are created and the
// puzzle object is switched on.
TEST_F(GameControllerWindowsTest, ALockedElevatorShowsItsPuzzleInsteadOfTheFloors) {
    TowerSelectionController& elevator = MakeWindow<TowerSelectionController>("Elevator", nullptr);
    elevator.towerData = std::make_shared<TowerData>();
    elevator.elevatorPuzzle = &world.CreateObject("ElevatorPuzzle");
    // Switched off first; otherwise the later check that it is active would pass without the
    // opener doing anything.
    elevator.elevatorPuzzle->SetActive(false);
    elevator.isElevatorLocked = true;
    hub->towerSelectionUI = &elevator;
    hub->ShowUITowerSelection();
    EXPECT_TRUE(elevator.floorList.empty());
    EXPECT_TRUE(elevator.elevatorPuzzle->ActiveSelf());
    // No close call or input is made, and no time is stepped: switching the controller's object
    // off must by itself leave no hold behind.
    elevator.GetObject().SetActive(false); // leaving the scene mid-choice frees the hero
    EXPECT_FALSE(hero->IsHeld(TowerSelectionController::HeroKey));
}

// Makes the same call twice and changes only the hero's flag. The composer is in its slot both
// times, so the first refusal cannot come from a missing window.
TEST_F(GameControllerWindowsTest, TheComposerOpensOnlyWhileSpecialObjectsMayOpen) {
    WindowMusicController& composer = MakeWindow<WindowMusicController>("Composer", nullptr);
    hub->MusicWindow = &composer;
    hero->CanOpenSpecialObjects = false;
    hub->OpenMusicWindow(Enums::TypeOfInstrument::Flauta, nullptr);
    EXPECT_FALSE(composer.windowOpen);

    hero->CanOpenSpecialObjects = true;
    hub->OpenMusicWindow(Enums::TypeOfInstrument::Flauta, nullptr);
    EXPECT_TRUE(composer.windowOpen);
    EXPECT_EQ(composer.Intrument, Enums::TypeOfInstrument::Flauta);
    EXPECT_TRUE(hero->IsHeld(WindowMusicController::HeroKey));
    EXPECT_TRUE(MenusHidden());
    // Called on the composer itself. The hold and the menus are both checked only after the step
    // below, so the test does not say which of them comes back first.
    composer.HideWindow();
    world.StepSeconds(0.3f); // the hero is let go a moment after the window shuts
    EXPECT_FALSE(hero->IsHeld(WindowMusicController::HeroKey));
    EXPECT_FALSE(MenusHidden());
}

// The quantity stays between 0 and the size of the stack. With 3 items it opens at 3, and one more
// increase leaves it at 3.
TEST_F(GameControllerWindowsTest, TheDropQuantityStartsAtTheWholeStackAndRunsDownToNothing) {
    DropWindowController& drop = MakeWindow<DropWindowController>("Drop", nullptr);
    hub->dropWiwndow = &drop;
    // The item carries no item data; its count of 3 is the only part this test depends on.
    hub->OpenDropWindow(std::make_shared<InventoryItem>(nullptr, 3), true, nullptr);
    // Stops the test if the window did not open, since the quantities below would then say nothing
    // about the opener.
    ASSERT_TRUE(drop.isItOpen);
    EXPECT_EQ(drop.quantity, 3);
    drop.IncreaseQuantity();
    EXPECT_EQ(drop.quantity, 3);
    // Five presses from 3 give 2, 1, 0, 0, 0. The increase afterwards must read 1, which proves
    // the count really stopped: one that had run on to -2 would come back as -1.
    for (int press = 0; press < 5; ++press)
        drop.DecreaseQuantity();
    EXPECT_EQ(drop.quantity, 0) << "the minus reaches nothing and stops there";
    drop.IncreaseQuantity();
    EXPECT_EQ(drop.quantity, 1);
}

// Follows the bag from the saved record to the hero's live inventory and then empties the live
// side. The two are separate, so a cleared bag can be built again from the record.
TEST_F(GameControllerWindowsTest, TheBagIsRebuiltFromTheRecordAMomentLaterAndEmptiedWithoutIt) {
    auto berry = std::make_shared<ItemData>();
    berry->id = 1;
    hub->Items = std::make_shared<ItemDataSaveController>();
    hub->Items->Items = {berry};
    // One saved entry: the 2 comes back as the quantity. The 0 is not the berry's id, which is 1,
    // but it does match the berry's place at the front of the catalogue list.
    SaveData::current().Inventoryitems = {{0, 2}};
    hub->SetUpInventory();
    // Still empty straight after the call, because the rebuild is deferred. Code that needs the
    // items must wait, as the 0.25 s step does here.
    EXPECT_TRUE(hero->inventory->Items().empty());
    world.StepSeconds(0.25f);
    ASSERT_EQ(hero->inventory->Items().size(), 1u);
    EXPECT_EQ(hero->inventory->Items()[0]->Quantity(), 2);

    hub->ClearInventory();
    EXPECT_TRUE(hero->inventory->Items().empty());
    // Clearing leaves the saved entry in place. If it were removed as well, emptying the live bag
    // would lose the player's items from the save.
    EXPECT_EQ(SaveData::current().Inventoryitems.size(), 1u);
}

// The bag's limit sets the least number of digits. At 999 that is two, so 5 reads "05"; at 1000
// and 9999 it is four, so 7 reads "0007". Zeros are only added in front and longer amounts are
// never cut: 100 under a limit of 999 stays "100".
TEST_F(GameControllerWindowsTest, TheBankShowsThePurseInItsFormat) {
    const struct {
        int coins;
        int bagLimit;
        const char* shown;
    } cases[] = {{5, 999, "05"}, {99, 999, "99"}, {100, 999, "100"}, {7, 1000, "0007"}, {1234, 9999, "1234"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        EXPECT_EQ(BankController::PurseText(test.coins, test.bagLimit), test.shown);
    }
}

// Follows two timers of different length. The first notice starts at 0 s; at 2.0 s a second one is
// swallowed; at 2.7 s the panel is already gone; at 3.1 s a new notice is accepted. The panel
// closing therefore does not mean that the next notice will be shown.
TEST_F(GameControllerWindowsTest, GamepadNoticesAreFoundAndAFreshOneSwallowsANewer) {
    engine::ui::Image& picture = world.CreateObject("NoticeImage").AddComponent<engine::ui::Image>();
    // Never handed to the hub. The hub has to find it in the world, and the list checked after the
    // first call shows that it did, exactly once.
    ControllerIndicadorController& notice = world.Spawn<ControllerIndicadorController>();
    notice.ImageContainer = &picture;
    notice.Container = &world.CreateObject("NoticePanel").AddComponent<TweenUtilities>();
    notice.Conectedcontroller = std::make_shared<engine::Sprite>();
    notice.ControllerDisconected = std::make_shared<engine::Sprite>();

    hub->ShowControllerIndicador(true);
    ASSERT_EQ(hub->ControllersIndicadors.size(), 1u);
    EXPECT_EQ(picture.sprite, notice.Conectedcontroller);
    EXPECT_TRUE(notice.Container->GetObject().ActiveSelf());
    world.StepSeconds(2.0f);
    hub->ShowControllerIndicador(false); // within 3 s of the first: ignored
    EXPECT_EQ(picture.sprite, notice.Conectedcontroller);
    // 2.7 s after the first notice: the panel has closed although the 3 s block is still running.
    world.StepSeconds(0.7f);
    EXPECT_FALSE(notice.Container->GetObject().ActiveSelf());
    // 3.1 s after the first notice, just past the block. The call swallowed at 2.0 s must not have
    // restarted the 3 s, or this one would be ignored too.
    world.StepSeconds(0.4f);
    hub->ShowControllerIndicador(false);
    EXPECT_EQ(picture.sprite, notice.ControllerDisconected);
}

// Starts one step earlier than the test above: the hero's change of control scheme has to reach
// the notice by itself. Container is left unset, so the picture must also change when there is no
// panel to show.
TEST_F(GameControllerWindowsTest, TheHerosSchemeChangesShowTheGamepadNotice) {
    engine::ui::Image& picture = world.CreateObject("NoticeImage").AddComponent<engine::ui::Image>();
    ControllerIndicadorController& notice = world.Spawn<ControllerIndicadorController>();
    notice.ImageContainer = &picture;
    notice.Conectedcontroller = std::make_shared<engine::Sprite>();
    notice.ControllerDisconected = std::make_shared<engine::Sprite>();
    hero->ControlsChanged("Gamepad");
    EXPECT_EQ(picture.sprite, notice.Conectedcontroller);
    // Waits out the 3 s in which a newer notice is swallowed; without it the second change would
    // be ignored and the first picture would stay.
    world.StepSeconds(3.5f);
    hero->ControlsChanged("Keyboard&Mouse");
    EXPECT_EQ(picture.sprite, notice.ControllerDisconected);
}

// Switching the object off in the middle of a notice must also lift the 3 s block. No time passes
// between the two notices, so if the block outlived the switch, the second would be swallowed and
// its picture never set.
TEST_F(GameControllerWindowsTest, ANoticeCutShortDoesNotBlockTheNextOne) {
    ControllerIndicadorController& notice = world.Spawn<ControllerIndicadorController>();
    notice.ImageContainer = &world.CreateObject("NoticeImage").AddComponent<engine::ui::Image>();
    notice.ControllerDisconected = std::make_shared<engine::Sprite>();
    notice.SetIndicador(true);
    notice.GetObject().SetActive(false);
    notice.GetObject().SetActive(true);
    notice.SetIndicador(false);
    EXPECT_EQ(notice.ImageContainer->sprite, notice.ControllerDisconected);
}

// A notice lasts more than 2 s and ends within 2.6 s. The first, shown at 0 s, would thus be over
// before the check at 3 s; the bubble is still up because the second, shown at 1 s, took over its
// timing. By 3.6 s that one has ended as well.
TEST_F(GameControllerWindowsTest, TheMirrorNoticeShowsOverTheHeroUntilTheLastNoticeEnds) {
    hero->HintObject = &world.CreateObject("HeroBubble");
    // Hidden beforehand, so that finding it active later can only be the notice's doing.
    hero->HintObject->SetActive(false);
    hero->Hintsprite = &world.CreateObject("HeroBubbleImage").AddComponent<engine::ui::Image>();
    hub->mirrorSprite = std::make_shared<engine::Sprite>();

    hub->ShowMirrorNotification();
    EXPECT_TRUE(hero->HintObject->ActiveSelf());
    EXPECT_EQ(hero->Hintsprite->sprite, hub->mirrorSprite);
    world.StepSeconds(1.0f);
    hub->ShowMirrorNotification();
    world.StepSeconds(2.0f); // 3 s after the first, 2 s after the second
    EXPECT_TRUE(hero->HintObject->ActiveSelf());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hero->HintObject->ActiveSelf());
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 1); // stays until the mirror opens
}

} // namespace

namespace {

// A tower room's sign window, run by the hub itself.
class CatnissWindowTest : public ::testing::Test {
protected:
    TestWorld world{0.05f};
    // The menus option matters here: the tests read the hub's BackpackButon, which this callback
    // does not create.
    HubRig rig{world, {.menus = true}, [](HubRig& built) {
                   built.hub->catnissPuzzleWindow = &built.CreateObject("SignWindow");
                   built.hub->catnissClosePuzzleWindowButton = &built.CreateObject("SignClose");
                   built.hub->catnissPuzzleWindow->SetActive(false);
               }};
    GameController& hub = *rig.hub;
    PlayerController& hero = *rig.hero;
};

// The window and the hero come back at different times. The close input hides the sign and
// restores the bag button at once, while the hold is still there 0.1 s later and gone by 0.25 s.
TEST_F(CatnissWindowTest, TheSignWindowHoldsTheHeroUntilTheClosePuzzleInputAndFreesHimAMomentLater) {
    world.StepFrames(1);
    hub.OpenWindowCatnissPuzzle();
    EXPECT_TRUE(hub.catnissPuzzleWindow->ActiveSelf());
    EXPECT_TRUE(hero.IsHeld(GameController::CatnissPuzzleKey));
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf()) << "no bag or pause over the sign";
    // The general close and the puzzle close are separate inputs. If the sign answered to both,
    // closing some other window would shut it too.
    rig.input->CloseWindow(); // not its input
    EXPECT_TRUE(hub.catnissPuzzleWindow->ActiveSelf());

    rig.input->ClosePuzzle();
    EXPECT_FALSE(hub.catnissPuzzleWindow->ActiveSelf());
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
    EXPECT_TRUE(hero.IsHeld(GameController::CatnissPuzzleKey)) << "freed 0.2 s later, not at once";
    world.StepSeconds(0.1f);
    EXPECT_TRUE(hero.IsHeld(GameController::CatnissPuzzleKey));
    world.StepSeconds(0.15f);
    EXPECT_FALSE(hero.IsHeld(GameController::CatnissPuzzleKey));
    rig.input->ClosePuzzle(); // no longer listening
    EXPECT_FALSE(hero.IsHeld(GameController::CatnissPuzzleKey));
}

// The hero outlives the hub here. No close input arrives, and a release timed by the hub could not
// run once the hub is gone, so the hub has to give up its hold as it is destroyed.
TEST_F(CatnissWindowTest, AReturnToTheTitleWhileTheSignShowsLetsTheHeroGo) {
    hub.OpenWindowCatnissPuzzle();
    world.runtime.Destroy(hub.GetObject());
    // Lets the destruction go through before the hold is read.
    world.StepFrames(1);
    EXPECT_FALSE(hero.IsHeld(GameController::CatnissPuzzleKey));
}

// Two small pieces of the hub that need no window: the journal icon's trigger, with and without an
// icon, and the switch between the hero's two decoration grids.
TEST(GameControllerHudPiecesTest, TheJournalIconNoticesAndTheDecorationButtonSwitchesGrids) {
    TestWorld world;
    HubRig rig{world};
    engine::Animator& icon = world.CreateObject("JournalIcon").AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("updateJournal", engine::AnimatorParameterType::Trigger);
    // The only state, with no transition out of it, so nothing uses up the trigger and it can
    // still be read after the call.
    controller->AddState("Idle", 1.0f, true);
    icon.controller = controller;
    world.StepFrames(1);
    rig.hub->journalAnim = &icon;
    rig.hub->ShowAnimationJournalUpdated();
    EXPECT_TRUE(icon.GetBool(GameController::UpdateJournal)) << "the trigger is set";
    rig.hub->journalAnim.Reset();
    rig.hub->ShowAnimationJournalUpdated(); // without the icon nothing happens

    Grid& floor = world.CreateObject("Floor").AddComponent<Grid>();
    Grid& wall = world.CreateObject("Wall").AddComponent<Grid>();
    rig.hero->gameGrid = &floor;
    rig.hero->gameGridWall = &wall;
    // The switch starts from the floor. The first call makes the wall grid current, sets the wall
    // flag and switches the floor's object off; the second makes the floor current again and
    // clears the flag.
    rig.hero->currentGrid = &floor;
    rig.hub->ChangeToWallOrGround();
    EXPECT_TRUE(rig.hero->EditorModeWall);
    EXPECT_EQ(rig.hero->currentGrid.Get(), &wall);
    EXPECT_FALSE(floor.GetObject().ActiveSelf());
    rig.hub->ChangeToWallOrGround();
    EXPECT_FALSE(rig.hero->EditorModeWall);
    EXPECT_EQ(rig.hero->currentGrid.Get(), &floor);
}

} // namespace
