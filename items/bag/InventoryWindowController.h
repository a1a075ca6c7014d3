#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
namespace ui {
class GridLayoutGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine
class InventoryItem;
class ItemData;
class HeroBody;
class TweenUtilities;
class ViewInventory;
class ViewInventoryItem;
class WindowManager;

// The bag window: the slot grid, the selected stack's panel and the carried coins. While open it
// holds the hero, stops game time a second after opening and routes the hub's map and journal
// requests to those windows. It also carries out the use and the drop of the selected stack.
class InventoryWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "inventorywindowcontroller";
    static constexpr float TimeStopDelay = 1.0f;
    static constexpr float ThrowSeconds = 0.75f;
    static constexpr float ThrowRecoverSeconds = 0.4f;
    static constexpr float ReleaseDelay = 0.2f; // from the close to the hero's controls

    engine::Ref<WindowManager> window; // the bag panel; may be none
    engine::Ref<ViewInventory> inventory;
    engine::Ref<TweenUtilities> admirationSignBag; // the bag button's notice sign
    // An item leaving the bag: its icon and "-quantity" rise and fade by the bag button.
    engine::Ref<TweenUtilities> itemDissolve;
    engine::Ref<TweenUtilities> textItemDissolve;
    engine::Ref<engine::ui::Image> itemDissolveIcon;
    engine::Ref<engine::ui::Text> itemDissolveText;
    // The selected stack, drawn in the heads-up panel and again inside the window.
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> txtItemCount;
    engine::Ref<engine::ui::Image> itemIconWindow;
    engine::Ref<engine::ui::Text> txtItemCountWindwo;
    engine::Ref<engine::ui::Text> playerCoinsBuyer;
    engine::Ref<engine::ui::GridLayoutGroup> contentItems;
    engine::Ref<engine::Object> defaultStartButton; // focused when the bag is empty
    std::vector<engine::Ref<engine::Object>> bagPhase0, bagPhase1, bagPhase2;
    engine::Ref<engine::Object> helpText; // shown while a slot's option menu is open
    engine::Ref<engine::Object> keysHint; // the window's own keys line, hidden while helpText shows
    // The shown stack's name in the window's panel, in the player's language when the key has a text.
    engine::Ref<engine::ui::Text> txtItemNameWindow;
    std::string nameKeyPrefix;
    // The balloon of what a villager asks for: one cell (a template carrying an ItemInfoUI) per item
    // asked, with how many of it the bag holds.
    engine::Ref<engine::Object> balloon;
    engine::Ref<engine::Object> questOptions;
    std::string templateItemInfo;
    std::vector<engine::Ref<engine::Object>> instantiatedItemInfo;
    engine::Ref<engine::Object> glassItem, goldenGlassItem, mirrorItem, ticketItem;
    std::shared_ptr<InventoryItem> inventoryItem; // the selected stack; none when nothing is
    engine::Ref<ViewInventoryItem> manager;       // its slot
    // Where the bag's drop option puts stacks, beside the hero, one after another while open.
    std::vector<engine::Vector3> posToDropItems{
        {0.0f, -0.8f, 0.0f}, {0.8f, -0.6f, 0.0f}, {-0.8f, -0.6f, 0.0f}};
    int indexDroppedItems = 0;
    bool canCloseWindow = true; // while false the bag refuses to close
    bool isItOpen = false;
    // The bag's own lens, used by the item named "Magnifying Glass" in the tower's glass rooms.
    std::string LupaGlas;
    engine::Ref<engine::Object> itemInstance; // the world object of the last used item, while it lives

    bool IsAdmirationSignLit() const { return admirationSignLit; }
    bool IsTimeStopPending() const { return stopTimeRoutine.IsRunning(); }

    // Only while this object is active; refused, changing nothing, in the hero map while a blocker
    // is held or while his controls are stopped.
    void OpenWindow();
    void CloseWindow();
    // The bag gives way to the map it opened.
    void CloseWindowToMap();
    // A quiet close that frees the hero at once: no sound, whatever canCloseWindow says; the bag
    // button stays hidden.
    void CloseWindowWithoutResumePlayerActions();
    // The map tutorial's bag: the tutorial holds the input, so no sound, no blocker test, no map
    // switch and no close input; the mirror slot is shown. Nothing while fishing or while the
    // hero's controls are stopped.
    void OpenForTutorial();
    // The item's sprite and "-quantity" rise from the bag button and fade.
    void ActivateItemDissolve(const std::shared_ptr<engine::Sprite>& sprite, int quantity);
    void ActivateAdmirationSignBag();
    void DeactivateAdmirationSignBag();
    // Uses the hero's selected bag entry; the hero's use-item input calls it.
    void UseItem();
    // Throws the selected stack in front of the hero, as a short sequence.
    void DropItem();
    // Puts the selected stack down at the hero's position plus the offset; false when refused.
    bool ForceDropItem(engine::Vector3 offset);
    // A slot's drop option: the next free drop place, none in the tower.
    void DropFromSlot();
    void setUpUI(std::shared_ptr<InventoryItem> entry, ViewInventoryItem* slot);
    void UpdateTextIndicador(int quantity);
    // The balloon stays hidden when the bag holds none of the items; their cells say 0 then.
    void ShowTotalQuantityItemsBag(const std::vector<std::shared_ptr<ItemData>>& requiredItems);
    void HideTotalQuantityItemsBag();
    void ClearSelectedItem() {}
    void ClearSelectedItem2();
    void ShowHelpText(bool shown);
    // The window's panel shows this stack (none: empty), leaving the selection as it is.
    void ShowInPanel(const InventoryItem* entry);
    // Whether the item can lie on the ground: it names a world object that exists.
    static bool CanBeDropped(const ItemData* item);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    void ShowName(const ItemData* item);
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
    void PlantSeed(HeroBody& hero, const std::shared_ptr<InventoryItem>& entry);
    void ShowFixedSlots();
    void BuildFocusList();
    // What both opens share once the window shows: the routes, the HUD, the purse, the layout.
    void ShowOpened(HeroBody* hero);
    void LayOutPhase();
    void RefreshPanel();
    void StopTime();
    engine::Routine StopTimeLater();
    engine::Routine ReleaseHeroLater();
    void ShowPauseAndBagButton(bool shown);
    engine::Routine Throw(std::shared_ptr<InventoryItem> entry);
    // Spawns the stack's world object at `where` and takes the stack out of the bag.
    bool PutDown(const std::shared_ptr<InventoryItem>& entry, int quantity, engine::Vector3 where);
    bool Discard(const std::shared_ptr<InventoryItem>& entry);
    void AddBalloonCell(const ItemData& item, int carried);

    WindowSession session{HeroKey};
    engine::Subscription mapRequest;
    engine::Subscription journalRequest;
    engine::Subscription useItemRequest;
    engine::Subscription selectionChanged;
    engine::Ref<engine::Object> hookedHero; // the hero's object
    engine::RoutineSlot stopTimeRoutine;
    engine::RoutineSlot dropItemsRoutine;
    engine::RoutineSlot enablePlayerInteractionRoutine;
    HeroHold throwHold{HeroKey};
    bool admirationSignLit = false;
};
