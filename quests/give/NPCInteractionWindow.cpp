#include "quests/give/NPCInteractionWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
#include <string>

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
                cells.push_back(entry);
                cellQuantities.push_back(entry->Quantity());
            }
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
    BuildCells();
    if (engine::Object* panel = interactionWindow.Get()) panel->SetActive(true);
    PlaceSelectionBox();
    if (!cells.empty()) ShowChosenItem();
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(false);
    HubHud* hub = HubHud::Current();
    if (hub) hub->DeactivatePauseWindowAndBag();
    // Ours first, so the confirmation is noted before the askers look at it.
    if (hub)
        giveItem =
            HubStory::Current()->GetEventGiveItemToNPC().Subscribe([this] { RemoveCurrentItemFromList(); });
    StartCheckingInput();
}

void NPCInteractionWindow::CloseWindow() {
    giveItem.Release();
    if (!isItOpen) return;
    isItOpen = false;
    checkInput.Stop();
    ClearCells();
    tempItemsToDeliver.clear();
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(true);
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    if (engine::Object* panel = interactionWindow.Get()) panel->SetActive(false);
    EventWhenCloseWindow.Invoke();
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
    session.Close();
}

void NPCInteractionWindow::OnDeactivate() {
    CloseWindow();
}

void NPCInteractionWindow::BuildCells() {
    engine::Object* parent = container.Get();
    if (!parent) return;
    const float first = -(static_cast<float>(cells.size()) - 1.0f) * cellSpacing / 2.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::Object& cell = parent->CreateChild("Cell" + std::to_string(i));
        engine::ui::RectTransform& rect = cell.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {cellSize, cellSize};
        rect.anchoredPosition = {first + static_cast<float>(i) * cellSpacing, 0.0f};
        engine::ui::Image& frame = cell.AddComponent<engine::ui::Image>();
        frame.sprite = cellSprite;
        engine::ui::Button& button = cell.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&frame);
        const int index = static_cast<int>(i);
        button.onClick.AddListener([this, index] { SelectItem(index); });

        engine::Object& icon = cell.CreateChild("Icon");
        engine::ui::RectTransform& iconRect = icon.AddComponent<engine::ui::RectTransform>();
        iconRect.sizeDelta = {cellSize * 0.7f, cellSize * 0.7f};
        engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
        picture.sprite = cells[i]->item->sprite;
        picture.preserveAspect = true;
        picture.raycastTarget = false;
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

void NPCInteractionWindow::ClearCells() {
    for (const engine::Ref<engine::Object>& made : objsCreated)
        if (engine::Object* cell = made.Get()) engine::Destroy(*cell);
    objsCreated.clear();
    cells.clear();
    cellQuantities.clear();
    if (engine::Object* box = selectionBox.Get()) box->SetActive(false);
}

void NPCInteractionWindow::PlaceSelectionBox() {
    engine::Object* box = selectionBox.Get();
    if (!box) return;
    // Over the cells, which are made after it.
    box->transform.SetSiblingIndex(static_cast<int>(objsCreated.size()) + 1);
    box->SetActive(!cells.empty() && isItemSelectionOn);
    engine::ui::RectTransform* rect = box->GetComponent<engine::ui::RectTransform>();
    if (cells.empty() || !rect) return;
    const float first = -(static_cast<float>(cells.size()) - 1.0f) * cellSpacing / 2.0f;
    rect->anchoredPosition = {first + static_cast<float>(selectedCell) * cellSpacing, 0.0f};
}

void NPCInteractionWindow::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        engine::Log::Warning("NPCInteractionWindow: there is no cell " + std::to_string(index), &GetObject());
        return;
    }
    selectedCell = index;
    PlaceSelectionBox();
}

void NPCInteractionWindow::SelectItem(int index) {
    if (cells.empty()) return;
    selectedCell = std::clamp(index, 0, static_cast<int>(cells.size()) - 1);
    if (AudioManagerController* sounds = AudioManagerController::Instance())
        sounds->PlaySFX(Audios::UI_NAVIGATION);
    PlaceSelectionBox();
    ShowChosenItem();
}

void NPCInteractionWindow::SelectNextItem() {
    if (!cells.empty()) SelectItem(selectedCell + 1);
}

void NPCInteractionWindow::SelectPreviousItem() {
    if (!cells.empty()) SelectItem(selectedCell - 1);
}

std::shared_ptr<ItemData> NPCInteractionWindow::GetCurrentSelectedItem() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(selectedCell)]->item;
}

int NPCInteractionWindow::GetCurrentSelectedItemQuantity() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cellQuantities.size())) return 0;
    return cellQuantities[static_cast<std::size_t>(selectedCell)];
}

std::shared_ptr<ItemData> NPCInteractionWindow::GetDeliveredItemFromItemData(const ItemData* item) const {
    HeroBody* hero = HeroBody::Current();
    const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!item || !bag) return nullptr;
    for (int index : tempItemsToDeliver) {
        if (index < 0 || index >= static_cast<int>(cells.size())) continue;
        const std::shared_ptr<InventoryItem>& cell = cells[static_cast<std::size_t>(index)];
        if (cell->item.get() == item && bag->GetItemByItemData(item) == cell) return cell->item;
    }
    return nullptr;
}

void NPCInteractionWindow::ConfirmItem() {
    if (!isItOpen || !GetCurrentSelectedItem()) return;
    if (HubStory* hub = HubStory::Current()) hub->GetEventGiveItemToNPC().Invoke();
}

void NPCInteractionWindow::RemoveCurrentItemFromList() {
    if (cells.empty()) return;
    tempItemsToDeliver.push_back(selectedCell);
    ShowChosenItem();
}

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
    checkInput.Stop();
    isItemSelectionOn = true;
    checkInput = StartRoutine(CheckInputRoutine());
}

engine::Routine NPCInteractionWindow::CheckInputRoutine() {
    bool scrolling = false;
    while (isItOpen) {
        HeroControl* hero = HeroControl::Current();
        const engine::Vector2 stick = hero ? hero->MovementDirection() : engine::Vector2{};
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
                HeroControl* still = HeroControl::Current();
                const float x = still ? still->MovementDirection().x : 0.0f;
                scrolling = right ? x > StickThreshold : x < -StickThreshold;
            }
        } else if (isItemSelectionOn) {
            scrolling = false;
        }
        if (stick.y > StickThreshold || stick.y < -StickThreshold) {
            isItemSelectionOn = stick.y > StickThreshold;
            PlaceSelectionBox();
        }
        co_await engine::NextFrame{};
    }
}
