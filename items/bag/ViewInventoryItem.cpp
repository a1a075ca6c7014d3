/*
 * Draws one bag stack and turns a press into a selection or an option menu. SetItem binds the slot
 * to its stack; from then on each change arrives in OnItemChanged, which redraws the slot or has
 * the grid remove it. Selecting passes the stack to the bag window and to the hero, and always
 * ends by closing the menu. ViewInventory::currentItemMenu is shared by all slots and lets a newly
 * opened menu close the previous one.
 */
#include "items/bag/ViewInventoryItem.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFocus.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ViewInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include <random>
#include <string>

namespace {

const engine::Color Selected{0.5f, 0.5f, 0.5f, 1.0f};

// The generator is static, so it is seeded once and shared by all slots. The bounds 0 and 3 are
// both inclusive and must follow the length of the array.
void PlayActionSound() {
    static constexpr const char* actions[] = {"LV_00_ZAD_ACTION_01", "LV_00_ZAD_ACTION_02",
                                              "LV_00_ZAD_ACTION_03", "LV_00_ZAD_ACTION_04"};
    static std::minstd_rand pick{std::random_device{}()};
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(actions[std::uniform_int_distribution<int>(0, 3)(pick)]);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

// Widths 1 to 6 give 1, 0.5, 1, 1.5, 3 and 2. For 4, half is 2, plus one is 3, and the even width
// halves that to 1.5. The first division is on integers, so 5 starts from 2.
float ViewInventoryItem::XLOffset(int colQnt) {
    float offset = static_cast<float>(colQnt / 2);
    if (colQnt != 2 && colQnt != 3) offset += 1.0f;
    if (colQnt % 2 == 0) offset /= 2.0f;
    return offset;
}

bool ViewInventoryItem::IsUiOptionsOpen() const {
    const engine::Object* menu = uiOptions.Get();
    return menu && menu->ActiveSelf();
}

// The old subscription is released before a new one is made, so the former stack no longer reaches
// this slot. A null entry leaves the slot without a subscription.
void ViewInventoryItem::SetItem(std::shared_ptr<InventoryItem> entry, ViewInventory* grid) {
    inventoryItem = std::move(entry);
    manager = engine::Ref<ViewInventory>(grid);
    changed.Release();
    if (inventoryItem)
        changed =
            inventoryItem->ItemChanged.Subscribe([this](InventoryItem& stack) { OnItemChanged(stack); });
    UpdateUI();
}

void ViewInventoryItem::UpdateUI() {
    const ItemData* item = inventoryItem ? inventoryItem->Item() : nullptr;
    // A slot without an item keeps whatever it drew last.
    if (!item) return;
    SetShown(startIcon, item->isKeyItem);
    if (engine::ui::Image* icon = itemIcon.Get()) {
        icon->sprite = item->sprite;
        icon->color = engine::Color::White();
    }
    const int quantity = inventoryItem->Quantity();
    if (engine::ui::Text* count = txtItemCount.Get()) {
        count->text = std::to_string(quantity);
        // A single piece shows no number: at 1 the text is written but hidden, at 2 it appears
        // with its backing.
        count->GetObject().SetActive(quantity > 1);
    }
    SetShown(backgroundText, quantity > 1);
}

void ViewInventoryItem::OnItemChanged(InventoryItem& entry) {
    PlayActionSound();
    if (entry.Quantity() > 0) {
        UpdateUI();
        return;
    }
    // The grid destroys this slot here, so nothing may follow. A fixed slot is not in the grid's
    // list and stays.
    if (ViewInventory* grid = manager.Get()) grid->RemoveItem(*this);
}

// The scale is worked out from initialScale and not from the current one, so marking a slot twice
// still gives 1.15 and not 1.15 times 1.15.
void ViewInventoryItem::MarkSelected(bool on) {
    selected = on;
    if (engine::ui::Image* icon = itemIcon.Get())
        icon->GetTransform().SetLocalScale(on ? initialScale * SelectedScale : initialScale);
    if (engine::ui::Image* back = background.Get()) back->color = on ? Selected : engine::Color::White();
}

void ViewInventoryItem::Show() {
    engine::ui::CanvasGroup::GetOrAddCanvasGroup(GetObject()).SetAlpha(1.0f);
}

void ViewInventoryItem::Hide() {
    engine::ui::CanvasGroup::GetOrAddCanvasGroup(GetObject()).SetAlpha(0.0f);
}

// The group is added by the first Show or Hide, so a slot without one has never been hidden.
bool ViewInventoryItem::IsShown() const {
    const engine::ui::CanvasGroup* group = GetObject().GetComponent<engine::ui::CanvasGroup>();
    return !group || group->Alpha() > 0.0f;
}

void ViewInventoryItem::DeselectObj() {
    MarkSelected(false);
}

void ViewInventoryItem::SelectItem() {
    PlayActionSound();
    if (ViewInventory* grid = manager.Get())
        for (const engine::Ref<ViewInventoryItem>& slot : grid->slots)
            if (ViewInventoryItem* other = slot.Get()) other->MarkSelected(false);
    // Comes after the loop, because the loop clears this slot too when it belongs to the grid.
    MarkSelected(true);
    const ViewInventory* grid = manager.Get();
    if (InventoryWindowController* window = grid ? grid->windowInventory.Get() : nullptr)
        window->setUpUI(inventoryItem, this);
    if (HeroBody* hero = HeroBody::Current()) {
        // Stored before the event is raised, so listeners that ask the hero find the new
        // selection.
        hero->SetCurrentSelectedItem(inventoryItem);
        hero->GetChangedItemSelected().Invoke();
    }
    CloseUIOptions();
}

void ViewInventoryItem::SelectItemOnTop(std::shared_ptr<InventoryItem> entry) {
    // A fixed slot stands outside every grid; without one the selection would never reach the
    // bag window's panel.
    ViewInventory* grid = manager.Get();
    if (!grid)
        if (HubWindows* hub = HubWindows::Current())
            if (const InventoryWindowController* bag = hub->GetInventoryWindow()) grid = bag->inventory.Get();
    // A slot that already has a stack ignores the one passed in. Either way manager is set before
    // SelectItem, which reaches the window through it.
    if (!inventoryItem)
        SetItem(std::move(entry), grid);
    else
        manager = engine::Ref<ViewInventory>(grid);
    SelectItem();
}

void ViewInventoryItem::OnButtonPressed() {
    const ItemData* item = inventoryItem ? inventoryItem->Item() : nullptr;
    if (!item) return;
    // Key items, items that may not be left behind and slots without a menu have nothing to
    // choose, so the press selects at once.
    if (item->isKeyItem || !item->leaveable || !uiOptions) {
        SelectItem();
        return;
    }
    PlayActionSound();
    // The other menu closes first: closing moves the focus to its slot and clears the shared
    // handle, which would undo the steps below if it came later.
    if (ViewInventoryItem* open = ViewInventory::currentItemMenu.Get(); open && open != this)
        open->CloseUIOptions();
    ViewInventory::currentItemMenu = engine::Ref<ViewInventoryItem>(this);
    SetShown(uiOptions, true);
    HubWorld* hub = HubWorld::Current();
    if (InputController* input = hub ? hub->GetInputController() : nullptr)
        closeInput = input->ActionCloseWindow.Subscribe([this] { CloseUIOptions(); });
    const ViewInventory* grid = manager.Get();
    if (InventoryWindowController* window = grid ? grid->windowInventory.Get() : nullptr)
        window->ShowHelpText(true);
    UIFocus::Select(startElementUiOptions.Get());
}

// Also runs after a selection with no menu open; it then just turns the help text off and focuses
// this slot.
void ViewInventoryItem::CloseUIOptions() {
    closeInput.Release();
    SetShown(uiOptions, false);
    // Another slot may hold the handle by now, so only this slot's own claim is cleared.
    if (ViewInventory::currentItemMenu.Get() == this) ViewInventory::currentItemMenu.Reset();
    const ViewInventory* grid = manager.Get();
    if (InventoryWindowController* window = grid ? grid->windowInventory.Get() : nullptr)
        window->ShowHelpText(false);
    UIFocus::Select(&GetObject());
}

void ViewInventoryItem::DropItem() {
    const ViewInventory* grid = manager.Get();
    InventoryWindowController* window = grid ? grid->windowInventory.Get() : nullptr;
    if (!window) return;
    // DropFromSlot is given no stack, so the selection has to hand this one to the window first.
    SelectItem();
    window->DropFromSlot();
}

void ViewInventoryItem::OnActivate() {
    UpdateUI();
}

// Takes back the enlargement only; the selected flag and the background colour stay as they are.
void ViewInventoryItem::OnDeactivate() {
    if (engine::ui::Image* icon = itemIcon.Get()) icon->GetTransform().SetLocalScale(initialScale);
}
