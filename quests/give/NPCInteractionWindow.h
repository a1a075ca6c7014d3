#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

class InventoryItem;
class ItemData;
class WindowManager;
namespace engine {
class Object;
class Sprite;
} // namespace engine
namespace engine::ui {
class Scrollbar;
class Selectable;
} // namespace engine::ui

// The give-item window: one cell per bag entry and a selection box moved by stick, buttons or
// touch; confirming raises the hub's give-item event for whoever asked, who takes the item from
// the bag himself. Holds the hero and the interface map while open.
class NPCInteractionWindow final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "npcinteraction";
    static constexpr float StickThreshold = 0.5f;
    static constexpr float FirstRepeatSeconds = 0.3f;
    static constexpr float RepeatSeconds = 0.1f;

    engine::Ref<WindowManager> window;             // may be none
    engine::Ref<engine::Object> interactionWindow; // the panel; may be none
    engine::Ref<engine::Object> container;         // the cells' parent; may be none
    engine::Ref<engine::Object> selectionBox;      // shaken by whoever is given a wrong item
    std::shared_ptr<engine::Sprite> cellSprite;    // a cell's frame
    float cellSize = 96.0f;
    float cellSpacing = 112.0f;
    int cellsShown = 0; // how many cells the panel holds side by side; 0: as many as there are
    engine::Ref<engine::ui::Scrollbar> scrollBar;   // may be none; hidden while every cell fits
    engine::Ref<engine::ui::Selectable> ExitButton; // below the row; may be none

    bool isItOpen = false;
    std::vector<std::shared_ptr<InventoryItem>> cells; // the bag's entries when it opened, in bag order
    std::vector<int> cellQuantities;                   // each entry's quantity when it opened
    int selectedCell = 0;
    std::vector<int> tempItemsToDeliver;  // the cells confirmed since opening, repeats included
    bool isItemSelectionOn = true;        // off while the stick points at the exit below the row
    engine::Event<> EventWhenCloseWindow; // also when the player closes the window himself

    bool isWindowOpen() const { return isItOpen; }
    void OpenWindow();
    void CloseWindow();
    // Strict: a cell that is not there is refused with a warning.
    void SelectCell(int index);
    // Clamped to the row, with the navigation sound even when nothing moves.
    void SelectItem(int index);
    void SelectNextItem();
    void SelectPreviousItem();
    // The item of the selected cell; none while the window lists no items.
    std::shared_ptr<ItemData> GetCurrentSelectedItem() const;
    int GetCurrentSelectedItemQuantity() const;
    // The item of the first confirmed cell whose bag entry still holds that item; none otherwise.
    std::shared_ptr<ItemData> GetDeliveredItemFromItemData(const ItemData* item) const;
    bool DoesItemWasDelivered(const ItemData* item) const {
        return GetDeliveredItemFromItemData(item) != nullptr;
    }
    // The confirm button: gives the selected item.
    void ConfirmItem();
    void Confirm() { ConfirmItem(); }
    // (Re)starts the stick polling of the open window.
    void StartCheckingInput();
    // The first cell the panel shows, after the scroll bar's value.
    int FirstShownCell() const;
    bool IsCellShown(int index) const;

protected:
    void OnDeactivate() override;

private:
    void ShowChosenItem();
    void RemoveCurrentItemFromList();
    void BuildCells();
    void ClearCells();
    void PlaceSelectionBox();
    void LayCells();
    void ScrollToSelection();
    void FocusSelectedCell();
    void LinkNavigation();
    // The interface map's own move while it is in use, else the hero's move value.
    engine::Vector2 NavigationInput() const;
    engine::Routine CheckInputRoutine();

    engine::Subscription giveItem;
    engine::Subscription scrolled;
    WindowSession session{HeroKey};
    engine::RoutineHandle checkInput;
    std::vector<engine::Ref<engine::Object>> objsCreated;
};
