#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string>
#include <string_view>

class ItemData;
class PlayerController;
class TweenUtilities;
class WindowManager;

// The bag window, as far as the hub opens it: while open it holds the hero, stops game time and
// routes the hub's map and journal requests to those windows.
class InventoryWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "inventorywindowcontroller";

    engine::Ref<WindowManager> window;             // the bag panel; may be none
    engine::Ref<TweenUtilities> admirationSignBag; // the bag button's notice sign
    bool canCloseWindow = true;                    // while false the bag refuses to close
    bool isItOpen = false;
    // The bag's own lens, used by the item named "Magnifying Glass" in the tower's glass rooms.
    std::string LupaGlas;
    engine::Ref<engine::Object> itemInstance; // the world object of the last used item, while it lives

    bool IsAdmirationSignLit() const { return admirationSignLit; }

    // Only while this object is active; refused in the hero map while a blocker is held.
    void OpenWindow();
    void CloseWindow();
    // The bag gives way to the map it opened.
    void CloseWindowToMap();
    void ActivateAdmirationSignBag();
    void DeactivateAdmirationSignBag();
    // Uses the hero's selected bag entry; the hero's use-item input calls it.
    void UseItem();
    // Board openers call it before a board comes up; the bag keeps no selection of its own to clear.
    void ClearSelectedItem() {}

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    void Unhook();
    // The map it gives way to takes the "UI" map over.
    void Close(bool toMap);
    void OpenMapFromBag();
    void OpenJournalFromBag();
    // Listens to the hero's use-item requests for the whole life of the bag, hidden or not: scenes
    // that hide the bag button still let the hero use what he carries.
    void HookHero();
    // Spawns the item's world object under the screen centre, or takes away the one still there.
    void ToggleItemInstance(const ItemData& item);

    WindowSession session{HeroKey};
    engine::Subscription mapRequest;
    engine::Subscription journalRequest;
    engine::Subscription useItemRequest;
    engine::Ref<PlayerController> hookedHero;
    bool admirationSignLit = false;
};
