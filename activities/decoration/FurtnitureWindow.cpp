/*
 * Runs the home decoration screen, from filling the strip to handing the chosen piece to the
 * room's GridNavigator. OpenWindow takes the input map and holds the hero, and CloseWindow gives
 * both back; the open flag keeps these calls paired. SetUpBag and SetUpItemsChest rebuild the
 * strip through AddCell, which connects each cell's press to SetItemToPlace. Selection and
 * scrolling are put off by a frame through routines. While the decoration tutorial is active,
 * closing is refused until canFinishTutorial is set.
 */
#include "activities/decoration/FurtnitureWindow.h"
#include "activities/decoration/ChestItemHomeDecoration.h"
#include "activities/decoration/GridNavigator.h"
#include "activities/decoration/GridView.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/touch/MobileControlsManager.h"
#include "quests/config/QuestConfiguration.h"
#include <cmath>
#include <string>

namespace {

void PlaySound(std::string_view id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void Show(const engine::Ref<engine::Object>& object, bool show) {
    if (engine::Object* target = object.Get()) target->SetActive(show);
}

void ScaleButton(const engine::Ref<engine::ui::Button>& button, float scale) {
    if (engine::ui::Button* control = button.Get())
        control->GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace

void FurtnitureWindow::OnStart() {
    // The room's navigator closes the window and hands its moves to the strip.
    if (GridNavigator* navigator = grid.Get()) {
        closeHeard = navigator->OnCloseFurtniture.Subscribe([this] { CloseWindow(); });
        moveHeard = navigator->OnMoveFurtniture.Subscribe(
            [this](const engine::InputAction::CallbackContext& context) { TryGoDown(context); });
    }
}

void FurtnitureWindow::OpenWindow() {
    if (open) return;
    // With no quest set the window opens freely. An unfinished quest shows the hint instead and
    // leaves the window closed, with no map taken and no hero held.
    if (const QuestConfiguration* quest = questToCheck.get(); quest && !quest->IsCompleted()) {
        // An earlier hint must not hide the new one. With presses at 0 and 0.6 seconds, the first
        // routine would hide the dialog at 1.0 instead of 1.6.
        zadDialogRoutine.Stop();
        zadDialogRoutine = StartRoutine(ZadDialog());
        return;
    }
    open = true;
    maps.TakeMap("HomeDecoration");
    // The strip is chosen from with the interface's keys, beside the decoration map.
    if (HeroControl* hero = HeroControl::Current())
        if (engine::PlayerInput* input = hero->GetPlayerInput())
            if (engine::InputActionMap* menu = input->FindActionMap("UI")) menu->Enable();
    if (HubWindows* windows = HubWindows::Current())
        if (InventoryWindowController* bag = windows->GetInventoryWindow()) bag->ClearSelectedItem2();
    if (HeroBody* body = HeroBody::Current()) body->SetCurrentSelectedItem(nullptr);
    SetUpBag();
    ChangeHandToDrag();
    hold.Hold();
    ToggleUISelection();
    Show(UIObjectRoot, true);
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->ShowHomeDecorationControls();
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    const HubStory* story = HubStory::Current();
    // During the tutorial the room grid is enabled together with the window.
    if (story && story->GetIsTutorialHomeDecorActive())
        if (GridNavigator* navigator = grid.Get()) navigator->EnableGrid();
    // Asked for again because ToggleUISelection made its request before UIObjectRoot was shown,
    // and SelectWindowButton drops requests while this object is inactive in the hierarchy.
    SelectWindowButton();
    if (GridNavigator* navigator = grid.Get()) navigator->SetUIChanges();
    Show(screenCanvas, true);
    engine::Log::Info("The furniture window opened with " + std::to_string(itemsOnBag.size()) +
                      " bag pieces");
}

engine::Routine FurtnitureWindow::ZadDialog() {
    if (HeroHint* hero = HeroHint::Current()) hero->ShowDialog(interrogationZadDialog, true);
    co_await engine::WaitForSeconds{1.0f};
    // The hero is looked up afresh, since the one from before the wait may be gone by now.
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
}

void FurtnitureWindow::CloseWindow() {
    if (!open) return;
    HubStory* story = HubStory::Current();
    // An active tutorial without canFinishTutorial returns before anything is changed, so the
    // window stays fully open. With the flag set, the tutorial is ended first and closing goes on.
    if ((story && story->GetIsTutorialHomeDecorActive()) || canFinishTutorial) {
        if (!canFinishTutorial) return;
        if (story) {
            story->GetTutorialHomeDecorationEnded().Invoke();
            story->SetIsTutorialHomeDecorActive(false);
        }
        canFinishTutorial = false;
    }
    open = false;
    if (HubHud* hub = HubHud::Current()) {
        if (engine::Object* canvas = hub->GetCanvas()) canvas->SetActive(true);
        if (engine::Object* main = hub->GetMainCanves()) main->SetActive(true);
    }
    for (const engine::Ref<engine::Object>& cell : cellObjects)
        if (engine::Object* made = cell.Get()) engine::Destroy(*made);
    cellObjects.clear();
    itemsDisplayed.clear();
    itemsOnBag.clear();
    quantity.clear();
    // The selection may point at one of the cells just destroyed, so it is dropped with them.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
    hold.Release();
    Show(UIObjectRoot, false);
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->HideHomeDecorationControls();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    maps.GiveBackMap();
    // A piece in hand goes to the house chest, never lost by closing.
    if (GridNavigator* navigator = grid.Get())
        if (const GridView* view = navigator->gridView.Get(); view && view->isShowing)
            navigator->DisableGrid();
    Show(screenCanvas, false);
    engine::Log::Info("The furniture window closed");
}

// Empties the strip before a rebuild, dropping the press handlers along with their cells.
// itemsDisplayed is left to the callers, which clear it themselves. Destroyed cells can remain
// among the strip's children for a while, which SelectWindowButtonRoutine allows for.
void FurtnitureWindow::cleanItemsChest() {
    for (const engine::Ref<engine::Object>& cell : cellObjects)
        if (engine::Object* made = cell.Get()) engine::Destroy(*made);
    cellObjects.clear();
    cellClicks.clear();
    itemsOnBag.clear();
    quantity.clear();
}

// Adds one cell and appends to itemsOnBag, quantity, itemsDisplayed and cellObjects together, so
// one index means the same piece in all four. The item must not be null; both callers check that
// first.
void FurtnitureWindow::AddCell(const std::shared_ptr<ItemData>& item, int count) {
    engine::Object* parent = contentChest.Get();
    if (!parent) parent = &GetObject();
    engine::Object* made = templateHomeDecoration.empty()
                               ? nullptr
                               : GetRuntime().InstantiateAsChild(templateHomeDecoration, parent->transform);
    // No template, or one that could not be made, still gives a usable cell without a picture.
    if (!made) {
        made = &parent->CreateChild("FurnitureCell");
        // The button goes on before the ChestItemHomeDecoration, whose Listen searches its own
        // object for one.
        made->AddComponent<engine::ui::Button>();
    }
    ChestItemHomeDecoration* cell = made->GetComponent<ChestItemHomeDecoration>();
    if (!cell) cell = &made->AddComponent<ChestItemHomeDecoration>();
    cell->SetChestItem(item->sprite, count, this);
    // This handler chooses the piece, while the cell's own handler toggles the grid. It holds the
    // item itself and not an index, so the choice does not depend on the lists. A cell with no
    // button is shown but cannot choose its piece.
    if (engine::ui::Button* press =
            cell->button ? cell->button.Get() : made->GetComponent<engine::ui::Button>())
        cellClicks.push_back(press->onClick.Subscribe([this, item] { SetItemToPlace(item); }));
    itemsOnBag.push_back(item);
    quantity.push_back(count);
    itemsDisplayed.emplace_back(cell);
    cellObjects.emplace_back(made);
}

void FurtnitureWindow::ShowSource(bool bag) {
    Show(bagSpriteBox, bag);
    Show(chestSpriteBox, !bag);
    // The source on show has its button at full size and the other at 0.8.
    ScaleButton(openChestButton, bag ? 0.8f : 1.0f);
    ScaleButton(openBagButton, bag ? 1.0f : 0.8f);
    isItemOnBag = bag;
}

void FurtnitureWindow::SetUpBag() {
    if (!cellObjects.empty()) cleanItemsChest();
    itemsDisplayed.clear();
    HeroBody* hero = HeroBody::Current();
    // With no hero or no inventory the strip is simply empty. Entries that are not droppable or
    // have run out get no cell.
    if (const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr)
        for (const ItemsInventory::Entry& entry : bag->Items())
            if (entry && entry->item && entry->item->droppable && entry->quantity > 0)
                AddCell(entry->item, entry->quantity);
    ShowSource(true);
}

void FurtnitureWindow::SetUpItemsChest() {
    if (!cellObjects.empty()) cleanItemsChest();
    itemsDisplayed.clear();
    HubWorld* hub = HubWorld::Current();
    const ItemDataSaveController* database = hub ? hub->SharedItems().get() : nullptr;
    // Saved records hold an id and a count, so each is looked up in the catalogue. A record of 3
    // gives one cell marked 3, not three cells. Unknown ids, placeholders, pieces that are not
    // droppable and counts of zero are passed over, and without a catalogue the strip stays empty.
    for (const InventorySaveData& record : SaveData::current().InventoryChestitems) {
        std::shared_ptr<ItemData> item = database ? database->FindBySaveIndex(record.IDItem) : nullptr;
        if (item && !ItemDataSaveController::IsPlaceholder(*item) && item->droppable && record.quantity > 0)
            AddCell(item, record.quantity);
    }
    ShowSource(false);
}

void FurtnitureWindow::SetItemToPlace(std::shared_ptr<ItemData> itemData) {
    if (!itemData) return;
    PlaySound("LV_00_UI_HOME_DECO_OK");
    SetImageItemBox(*itemData);
    // The pointer is moved away last because SetImageItemBox above still reads the item. Without a
    // navigator the picture changes but no piece is set for placing.
    if (GridNavigator* navigator = grid.Get()) navigator->itemToInstantiate = std::move(itemData);
}

void FurtnitureWindow::SetImageItemBox(const ItemData& itemData) {
    if (engine::ui::Image* image = itemImage.Get()) {
        image->sprite = itemData.sprite;
        image->GetObject().SetActive(true);
    }
}

void FurtnitureWindow::HideItemBox() {
    if (engine::ui::Image* image = itemImage.Get()) image->GetObject().SetActive(false);
}

float FurtnitureWindow::ScrollValueFor(int index, int cellCount) {
    // Also keeps the division below from dividing by zero when there is one cell.
    if (cellCount <= 1) return 0.0f;
    // The first cell maps to 0 and the last to 1: index 2 of 5 cells gives 2 / 4 = 0.5. An index
    // outside the strip is clamped, so 7 of 5 gives 1.75 and ends as 1.
    const float value = static_cast<float>(index) / static_cast<float>(cellCount - 1);
    return std::isfinite(value) ? std::fmin(std::fmax(value, 0.0f), 1.0f) : 0.0f;
}

void FurtnitureWindow::SetSelectedPlayerObj(int index) {
    // The selected cell calls this every frame, so without this check the sound and the scroll
    // routine would restart each time. prevIndex starts at -1, which lets cell 0 count as a
    // change.
    if (index == prevIndex) return;
    prevIndex = index;
    PlaySound("LV_00_UI_HOME_DECO_NAV");
    // The value is worked out now from the present number of cells and applied a frame later.
    scrolling = StartRoutine(SetScrollNextFrame(ScrollValueFor(index, static_cast<int>(cellObjects.size()))));
}

engine::Routine FurtnitureWindow::SetScrollNextFrame(float value) {
    co_await engine::NextFrame{};
    if (engine::ui::Scrollbar* bar = scrollBar.Get()) bar->SetValue(value);
}

void FurtnitureWindow::ChangeHandToDrag() {
    if (engine::ui::Image* image = hand.Get()) image->sprite = handDrag;
    if (TextTranslate* text = handText.Get()) {
        text->ChangeKeyAt0("Home_Decoration_PickUp");
        text->TranslateTexts();
    }
    // The store-to-chest hints go with the put-down hand, so they are hidden here and shown by
    // ChangeHandToDrop.
    ShowStoreToChest(false);
}

void FurtnitureWindow::ChangeHandToDrop() {
    if (engine::ui::Image* image = hand.Get()) image->sprite = handDrop;
    if (TextTranslate* text = handText.Get()) {
        text->ChangeKeyAt0("Home_Decoration_PutDown");
        text->TranslateTexts();
    }
    ShowStoreToChest(true);
}

void FurtnitureWindow::ShowStoreToChest(bool value) {
    Show(storeOnChestIcon, value);
    Show(storeOnChestButtonImage, value);
}

// Goes back from the room grid to the strip and asks for a selection there; ToggleUIGrid is the
// opposite step and leaves the selection as it is.
void FurtnitureWindow::ToggleUISelection() {
    Show(elementsGrid, false);
    SelectWindowButton();
}

void FurtnitureWindow::ToggleUIGrid() {
    Show(elementsGrid, true);
}

void FurtnitureWindow::SelectWindowButton() {
    // A request made while inactive is dropped, not kept for later.
    if (!GetObject().ActiveInHierarchy()) return;
    selecting = StartRoutine(SelectWindowButtonRoutine());
}

engine::Routine FurtnitureWindow::SelectWindowButtonRoutine() {
    co_await engine::NextFrame{};
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) co_return;
    engine::Object* first = nullptr;
    if (engine::Object* strip = contentChest.Get())
        for (int i = 0; i < strip->transform.ChildCount() && !first; ++i) {
            engine::Object& child = strip->transform.GetChild(i)->GetObject();
            // After a rebuild the old cells may still come first among the children. Choosing one
            // would leave the selection on an object about to disappear.
            if (!child.IsDestroyQueued()) first = &child;
        }
    // An empty strip falls back to the chest button, so there is still something to move from.
    if (!first)
        if (engine::ui::Button* chest = openChestButton.Get()) first = &chest->GetObject();
    events->SetSelectedGameObject(first);
}

void FurtnitureWindow::TryGoDown(const engine::InputAction::CallbackContext& context) {
    GridNavigator* navigator = grid.Get();
    // Only the start of a move counts, so holding the direction does not toggle the grid again and
    // again.
    if (!open || !navigator || !context.started()) return;
    // While the grid view is showing, moves are not the strip's to handle.
    if (const GridView* view = navigator->gridView.Get(); view && view->isShowing) return;
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    const engine::Object* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Selection on something other than a cell, such as the chest button, keeps its moves. With
    // nothing selected the move still goes on to the grid.
    if (selected && !selected->GetComponent<ChestItemHomeDecoration>()) return;
    const engine::Vector2 v = context.ReadValue<engine::Vector2>();
    // The move must be more down than sideways: (0.3, -0.8) toggles the grid, while (0.9, -0.5)
    // and the tie (0.5, -0.5) do not.
    if (v.y < 0.0f && std::fabs(v.y) > std::fabs(v.x)) navigator->ToggleGrid();
}
