/*
 * Shows the hero's bag as a row of cells from which the player picks an item to hand over.
 * OpenWindow copies the bag's entries, and BuildCells makes an object for each; the entry,
 * quantity and object lists share one index, which the selection and the list of confirmed cells
 * use too. A polling routine moves the selection, which scrolls the row and updates the hero's
 * dialog. ConfirmItem raises the hub's give event, and the window's own subscription to it records
 * the cell that GetDeliveredItemFromItemData later looks for. CloseWindow empties the lists and
 * turns the other controls back on.
 */
#include "quests/give/NPCInteractionWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/touch/MobileControlsManager.h"
#include <algorithm>
#include <cmath>
#include <string>

// Returns at once when already open, so cells and subscriptions are not made twice. Without a hero
// or a bag the window still opens, with an empty row.
void NPCInteractionWindow::OpenWindow() {
    if (isItOpen) return;
    cells.clear();
    cellQuantities.clear();
    tempItemsToDeliver.clear();
    selectedCell = 0;
    HeroBody* hero = HeroBody::Current();
    if (hero && hero->GetInventory())
        for (const ItemsInventory::Entry& entry : hero->GetInventory()->Items())
            if (entry && entry->item) {
                // Entries without an item are skipped, so an index here is a place in this window,
                // not in the bag. The quantity is copied, so the number shown stays as it was on
                // opening.
                cells.push_back(entry);
                cellQuantities.push_back(entry->Quantity());
            }
    session.Open(window.Get(), [this] { CloseWindow(); });
    // Must come before the layout and the polling: LayCells hides the scroll bar and
    // StartCheckingInput returns early while this is false.
    isItOpen = true;
    BuildCells();
    LinkNavigation();
    // A bar dragged or stepped by the player shows the cells it points at.
    if (engine::ui::Scrollbar* bar = scrollBar.Get())
        scrolled = bar->onValueChanged.Subscribe([this](float) { LayCells(); });
    if (engine::Object* panel = interactionWindow.Get()) panel->SetActive(true);
    ScrollToSelection();
    if (!cells.empty()) ShowChosenItem();
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(false);
    HubHud* hub = HubHud::Current();
    if (hub) hub->DeactivatePauseWindowAndBag();
    if (engine::ui::EventSystem* focus = engine::ui::EventSystem::Current()) {
        engine::ui::Selectable* exit = ExitButton.Get();
        // Focus goes to the first cell, or to the exit button when the row is empty.
        engine::Object* first = objsCreated.empty() ? nullptr : objsCreated.front().Get();
        focus->SetSelectedGameObject(first ? first : exit ? &exit->GetObject() : nullptr);
    }
    // Ours first, so the confirmation is noted before the askers look at it.
    if (hub)
        giveItem =
            HubStory::Current()->GetEventGiveItemToNPC().Subscribe([this] { RemoveCurrentItemFromList(); });
    StartCheckingInput();
}

// Also called on deactivation, so it must cope with a window that is already closed: the
// subscriptions are released either way, and the rest runs once per opening.
void NPCInteractionWindow::CloseWindow() {
    giveItem.Release();
    scrolled.Release();
    if (!isItOpen) return;
    // Cleared before the callbacks below, so a nested CloseWindow returns early instead of closing
    // twice.
    isItOpen = false;
    checkInput.Stop();
    ClearCells();
    if (engine::ui::Scrollbar* bar = scrollBar.Get()) bar->GetObject().SetActive(false);
    tempItemsToDeliver.clear();
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(true);
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    if (engine::Object* panel = interactionWindow.Get()) panel->SetActive(false);
    if (engine::ui::EventSystem* focus = engine::ui::EventSystem::Current()) focus->ClearSelection();
    // The cells and confirmed indexes are gone by now, so a handler that asks for a delivered item
    // gets null.
    EventWhenCloseWindow.Invoke();
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
    session.Close();
}

void NPCInteractionWindow::OnDeactivate() {
    CloseWindow();
}

// Makes one object per entry of cells, in the same order. Without a container it makes none while
// cells stays filled, which is why other methods check the size of objsCreated separately.
void NPCInteractionWindow::BuildCells() {
    engine::Object* parent = container.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::Object& cell = parent->CreateChild("Cell" + std::to_string(i));
        engine::ui::RectTransform& rect = cell.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {cellSize, cellSize};
        engine::ui::Image& frame = cell.AddComponent<engine::ui::Image>();
        frame.sprite = cellSprite;
        engine::ui::Button& button = cell.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&frame);
        // Copied into the handler, so each button keeps its own number after the loop moves on.
        const int index = static_cast<int>(i);
        button.onClick.AddListener([this, index] { SelectItem(index); });

        engine::Object& icon = cell.CreateChild("Icon");
        engine::ui::RectTransform& iconRect = icon.AddComponent<engine::ui::RectTransform>();
        iconRect.sizeDelta = {cellSize * 0.7f, cellSize * 0.7f};
        engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
        picture.sprite = cells[i]->item->sprite;
        picture.preserveAspect = true;
        // Lets clicks pass through the picture to the button's frame; the quantity text does the
        // same.
        picture.raycastTarget = false;
        // A single item gets no number.
        if (cellQuantities[i] > 1) {
            engine::Object& count = cell.CreateChild("Quantity");
            engine::ui::RectTransform& countRect = count.AddComponent<engine::ui::RectTransform>();
            countRect.sizeDelta = {cellSize * 0.6f, cellSize * 0.6f};
            countRect.anchoredPosition = {cellSize * 0.22f, -cellSize * 0.2f};
            engine::ui::Text& text = count.AddComponent<engine::ui::Text>();
            text.text = std::to_string(cellQuantities[i]);
            text.fontSize = cellSize * 0.4f;
            text.alignment = engine::ui::TextAlignment::Center;
            text.color = engine::Color{0.25f, 0.12f, 0.05f, 1.0f};
            text.raycastTarget = false;
        }
        objsCreated.push_back(engine::Ref<engine::Object>(&cell));
    }
}

// Empties the three parallel lists together so that their indexes cannot drift apart. An object
// that is already gone is skipped.
void NPCInteractionWindow::ClearCells() {
    for (const engine::Ref<engine::Object>& made : objsCreated)
        if (engine::Object* cell = made.Get()) engine::Destroy(*cell);
    objsCreated.clear();
    cells.clear();
    cellQuantities.clear();
    if (engine::Object* box = selectionBox.Get()) box->SetActive(false);
}

void NPCInteractionWindow::LinkNavigation() {
    // Left and right belong to the window's own polling; down leaves the row for the exit.
    engine::ui::Selectable* exit = ExitButton.Get();
    for (const engine::Ref<engine::Object>& made : objsCreated) {
        engine::Object* cell = made.Get();
        engine::ui::Button* button = cell ? cell->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) continue;
        engine::ui::Navigation moves = button->navigation;
        moves.mode = engine::ui::NavigationMode::Explicit;
        moves.selectOnDown = engine::Ref<engine::ui::Selectable>(exit);
        // Emptied so that a left or right press does not move the focus as well as the polled
        // selection.
        moves.selectOnUp = moves.selectOnLeft = moves.selectOnRight = {};
        button->navigation = moves;
    }
    engine::Object* first = objsCreated.empty() ? nullptr : objsCreated.front().Get();
    engine::ui::Button* firstButton = first ? first->GetComponent<engine::ui::Button>() : nullptr;
    // With an empty row the exit button keeps the navigation it had.
    if (exit && firstButton) {
        engine::ui::Navigation moves = exit->navigation;
        moves.selectOnUp = engine::Ref<engine::ui::Selectable>(firstButton);
        exit->navigation = moves;
    }
}

// Turns the bar's value, 0 to 1, into the index of the leftmost visible cell. With 10 cells and 5
// shown there are 5 steps, so a value of 0.4 gives cell 2. When cellsShown is 0 or less, or the
// cells fit, the row does not scroll.
int NPCInteractionWindow::FirstShownCell() const {
    const int count = static_cast<int>(cells.size());
    if (cellsShown <= 0 || count <= cellsShown) return 0;
    const engine::ui::Scrollbar* bar = scrollBar.Get();
    const float value = bar ? bar->Value() : 0.0f;
    return std::clamp(static_cast<int>(std::lround(value * static_cast<float>(count - cellsShown))), 0,
                      count - cellsShown);
}

// With first 2 and 5 shown, indexes 2 to 6 are visible.
bool NPCInteractionWindow::IsCellShown(int index) const {
    const int count = static_cast<int>(cells.size());
    const int shown = cellsShown <= 0 ? count : std::min(count, cellsShown);
    const int first = FirstShownCell();
    return index >= first && index < first + shown;
}

// Places the cells from the bar's current value and hides those outside the visible range. With 5
// shown and a spacing of 100, left is -200 and the visible cells sit at -200, -100, 0, 100 and
// 200.
void NPCInteractionWindow::LayCells() {
    const int count = static_cast<int>(cells.size());
    const int shown = cellsShown <= 0 ? count : std::min(count, cellsShown);
    const int first = FirstShownCell();
    // The shown cells sit centred in the panel; the rest wait beyond the bar.
    const float left = -(static_cast<float>(shown) - 1.0f) * cellSpacing / 2.0f;
    for (int i = 0; i < static_cast<int>(objsCreated.size()); ++i) {
        engine::Object* cell = objsCreated[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        cell->SetActive(IsCellShown(i));
        if (engine::ui::RectTransform* rect = cell->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {left + static_cast<float>(i - first) * cellSpacing, 0.0f};
    }
    if (engine::ui::Scrollbar* bar = scrollBar.Get()) {
        const bool needed = cellsShown > 0 && count > cellsShown;
        bar->GetObject().SetActive(isItOpen && needed);
        // The handle covers the visible share of the row: 5 of 10 cells gives 0.5.
        bar->SetSize(needed ? static_cast<float>(cellsShown) / static_cast<float>(count) : 1.0f);
    }
    PlaceSelectionBox();
}

void NPCInteractionWindow::FocusSelectedCell() {
    // A cell scrolled out of sight cannot hand the focus down to the exit.
    engine::ui::EventSystem* focus = engine::ui::EventSystem::Current();
    if (!focus || !focus->CurrentSelectedGameObject()) return;
    const engine::Object* current = focus->CurrentSelectedGameObject();
    const bool onRow =
        std::any_of(objsCreated.begin(), objsCreated.end(),
                    [current](const engine::Ref<engine::Object>& made) { return made.Get() == current; });
    // Focus that rests elsewhere, such as on the exit button, is left alone.
    if (!onRow || selectedCell >= static_cast<int>(objsCreated.size())) return;
    if (engine::Object* cell = objsCreated[static_cast<std::size_t>(selectedCell)].Get())
        focus->SetSelectedGameObject(cell);
}

// Spreads the selection over the bar's range, so the first cell gives 0 and the last gives 1. With
// 10 cells, 5 shown and cell 4 selected, the value is about 0.44, FirstShownCell returns 2, and
// cells 2 to 6 appear with the selected one in the middle.
void NPCInteractionWindow::ScrollToSelection() {
    const int count = static_cast<int>(cells.size());
    const float value = count > 1 ? static_cast<float>(selectedCell) / static_cast<float>(count - 1) : 0.0f;
    // Set without notifying, because the bar's subscription would call LayCells and the next line
    // does so anyway.
    if (engine::ui::Scrollbar* bar = scrollBar.Get()) bar->SetValueWithoutNotify(value);
    LayCells();
}

void NPCInteractionWindow::PlaceSelectionBox() {
    engine::Object* box = selectionBox.Get();
    if (!box) return;
    // Over the cells, which are made after it.
    box->transform.SetSiblingIndex(static_cast<int>(objsCreated.size()) + 1);
    // Hidden while the player is off the row, and when dragging the bar has moved the selected
    // cell out of view.
    box->SetActive(!cells.empty() && isItemSelectionOn && IsCellShown(selectedCell));
    engine::ui::RectTransform* rect = box->GetComponent<engine::ui::RectTransform>();
    if (cells.empty() || !rect) return;
    const int count = static_cast<int>(cells.size());
    const int shown = cellsShown <= 0 ? count : std::min(count, cellsShown);
    const float left = -(static_cast<float>(shown) - 1.0f) * cellSpacing / 2.0f;
    // Uses the same left edge and spacing as LayCells; a change to one formula must be made in
    // both, or the box drifts off its cell.
    rect->anchoredPosition = {left + static_cast<float>(selectedCell - FirstShownCell()) * cellSpacing, 0.0f};
}

// Moves the selection without sound, focus change or dialog. Unlike SelectItem, it refuses an
// index out of range instead of clamping it.
void NPCInteractionWindow::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        engine::Log::Warning("NPCInteractionWindow: there is no cell " + std::to_string(index), &GetObject());
        return;
    }
    selectedCell = index;
    ScrollToSelection();
}

void NPCInteractionWindow::SelectItem(int index) {
    if (cells.empty()) return;
    // The ends do not wrap: with 5 cells, stepping on from index 4 asks for 5 and stays at 4.
    selectedCell = std::clamp(index, 0, static_cast<int>(cells.size()) - 1);
    if (AudioManagerController* sounds = AudioManagerController::Instance())
        sounds->PlaySFX(Audios::UI_NAVIGATION);
    ScrollToSelection();
    // Comes after the scroll, which has made the selected cell active again if it was hidden.
    FocusSelectedCell();
    ShowChosenItem();
}

void NPCInteractionWindow::SelectNextItem() {
    if (!cells.empty()) SelectItem(selectedCell + 1);
}

void NPCInteractionWindow::SelectPreviousItem() {
    if (!cells.empty()) SelectItem(selectedCell - 1);
}

// Null when the row is empty, which ConfirmItem relies on to do nothing.
std::shared_ptr<ItemData> NPCInteractionWindow::GetCurrentSelectedItem() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(selectedCell)]->item;
}

int NPCInteractionWindow::GetCurrentSelectedItemQuantity() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cellQuantities.size())) return 0;
    return cellQuantities[static_cast<std::size_t>(selectedCell)];
}

// Returns the item if one of its cells was confirmed since the window opened, otherwise null.
// Items are compared by address.
std::shared_ptr<ItemData> NPCInteractionWindow::GetDeliveredItemFromItemData(const ItemData* item) const {
    HeroBody* hero = HeroBody::Current();
    const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!item || !bag) return nullptr;
    for (int index : tempItemsToDeliver) {
        if (index < 0 || index >= static_cast<int>(cells.size())) continue;
        const std::shared_ptr<InventoryItem>& cell = cells[static_cast<std::size_t>(index)];
        // The bag must still return the very entry the cell was made from, so an entry that has
        // since left the bag no longer counts as delivered.
        if (cell->item.get() == item && bag->GetItemByItemData(item) == cell) return cell->item;
    }
    return nullptr;
}

// Records nothing itself; the window hears the event through its own subscription, like the other
// listeners.
void NPCInteractionWindow::ConfirmItem() {
    if (!isItOpen || !GetCurrentSelectedItem()) return;
    if (HubStory* hub = HubStory::Current()) hub->GetEventGiveItemToNPC().Invoke();
}

// Notes the index of the selected cell and leaves the row as it is. Confirming the same cell twice
// stores its index twice, which does not change the lookup's result.
void NPCInteractionWindow::RemoveCurrentItemFromList() {
    if (cells.empty()) return;
    tempItemsToDeliver.push_back(selectedCell);
    ShowChosenItem();
}

// Uses the quantity copied on opening; a count of 1 takes the plain dialog without a number.
void NPCInteractionWindow::ShowChosenItem() {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cells.size())) return;
    const std::shared_ptr<InventoryItem>& cell = cells[static_cast<std::size_t>(selectedCell)];
    HeroHint* hero = HeroHint::Current();
    if (!hero) return;
    const int quantity = cellQuantities[static_cast<std::size_t>(selectedCell)];
    if (quantity > 1)
        hero->ShowDialogWithQuantity(cell->item->sprite, quantity);
    else
        hero->ShowDialog(cell->item->sprite, false);
}

void NPCInteractionWindow::StartCheckingInput() {
    if (!isItOpen) return;
    // Stops an earlier routine first, so two of them never move the selection together.
    checkInput.Stop();
    isItemSelectionOn = true;
    checkInput = StartRoutine(CheckInputRoutine());
}

// Prefers the current map's Navigate action if it yields a Vector2, and otherwise falls back to
// the hero's movement. Without a hero the result is zero, which reads as a stick at rest.
engine::Vector2 NPCInteractionWindow::NavigationInput() const {
    HeroControl* hero = HeroControl::Current();
    if (!hero) return {};
    // The hero's move value stands still while the interface map is in use.
    if (engine::PlayerInput* input = hero->GetPlayerInput())
        if (engine::InputActionMap* map = input->CurrentActionMap())
            if (engine::InputAction* navigate = map->FindAction("Navigate"))
                if (navigate->ExpectedControlType() == "Vector2")
                    return navigate->ReadValue<engine::Vector2>();
    return hero->MovementDirection();
}

// Polls the stick while the window is open. A push moves one cell at once, then waits
// FirstRepeatSeconds; if the stick is still held the same way, later steps wait RepeatSeconds
// instead.
engine::Routine NPCInteractionWindow::CheckInputRoutine() {
    bool scrolling = false;
    while (isItOpen) {
        const engine::Vector2 stick = NavigationInput();
        if (isItemSelectionOn && (stick.x > StickThreshold || stick.x < -StickThreshold)) {
            const bool right = stick.x > StickThreshold;
            if (right)
                SelectNextItem();
            else
                SelectPreviousItem();
            if (scrolling) {
                co_await engine::WaitForSeconds{RepeatSeconds};
            } else {
                co_await engine::WaitForSeconds{FirstRepeatSeconds};
                // Read again because the earlier sample is from before the wait; a stick released
                // meanwhile must not start the repeat.
                const float x = NavigationInput().x;
                scrolling = right ? x > StickThreshold : x < -StickThreshold;
            }
        } else if (isItemSelectionOn) {
            // Back at rest, so the next push gets the first delay again.
            scrolling = false;
        }
        if (stick.y > StickThreshold || stick.y < -StickThreshold) {
            // Up puts the player on the row and down takes them off it, where left and right no
            // longer move the selection.
            isItemSelectionOn = stick.y > StickThreshold;
            PlaceSelectionBox();
        }
        // Reached on every pass, so a stick at rest gives the frame back instead of looping for
        // ever.
        co_await engine::NextFrame{};
    }
}
