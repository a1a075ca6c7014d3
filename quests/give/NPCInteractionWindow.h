#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class InventoryItem;
class ItemData;
class WindowManager;

// The give-item window: one cell per bag entry; confirming the selected cell raises the hub's
// give-item event for whoever asked. Holds the hero and the interface map while open.
class NPCInteractionWindow final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "npcinteraction";

    engine::Ref<WindowManager> window;        // may be none
    engine::Ref<engine::Object> selectionBox; // shaken by whoever is given a wrong item
    bool isItOpen = false;
    std::vector<std::shared_ptr<InventoryItem>> cells; // the bag's entries when it opened
    int selectedCell = 0;
    engine::Event<> EventWhenCloseWindow; // also when the player closes the window himself

    void OpenWindow();
    void CloseWindow();
    void SelectCell(int index);
    // The item of the selected cell; none while the window lists no items.
    std::shared_ptr<ItemData> GetCurrentSelectedItem() const;
    // The confirm button: gives the selected item.
    void ConfirmItem();

protected:
    void OnDeactivate() override;

private:
    void ShowChosenItem();

    engine::Subscription giveItem;
    WindowSession session{HeroKey};
};
