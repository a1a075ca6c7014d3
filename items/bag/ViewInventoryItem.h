#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class InventoryItem;
class ViewInventory;

// One slot of the bag grid: shows one stack, is selected by the player and, for an item that may be
// left on the ground, opens a small option menu with a drop button.
class ViewInventoryItem final : public engine::Component {
public:
    static constexpr float SelectedScale = 1.15f;

    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> txtItemCount;
    engine::Ref<engine::Object> backgroundText;   // backing of the count, shown with it above 1
    std::shared_ptr<InventoryItem> inventoryItem; // none for an empty fixed slot
    engine::Ref<ViewInventory> manager;
    engine::Ref<engine::ui::Image> background; // grey while selected
    engine::Ref<engine::Object> startIcon;     // the key-item star
    engine::Ref<engine::Object> uiOptions;     // the option menu
    engine::Ref<engine::Object> startElementUiOptions;
    bool selected = false;
    engine::Vector3 initialScale = engine::Vector3::One();

    // How far sideways an extra-large piece of furniture sits from the grid cell it is placed on,
    // by its width in cells: half of it (rounded down) plus one, but for widths of 2 and 3, halved
    // again for an even width.
    static float XLOffset(int colQnt);

    bool IsUiOptionsOpen() const;
    bool IsEmpty() const { return !inventoryItem; }

    void SetItem(std::shared_ptr<InventoryItem> entry, ViewInventory* grid);
    void UpdateUI();
    void SelectItem();
    // For the fixed key-item slots: gives an empty slot a stack of one first.
    void SelectItemOnTop(std::shared_ptr<InventoryItem> entry);
    void DeselectObj();
    // Seen or not, through the slot's own group alpha; a hidden slot keeps its place in the grid.
    void Show();
    void Hide();
    bool IsShown() const;
    void OnButtonPressed();
    void CloseUIOptions();
    // The option menu's drop button.
    void DropItem();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnItemChanged(InventoryItem& entry);
    void MarkSelected(bool on);

    engine::Subscription changed;
    engine::Subscription closeInput;
};
