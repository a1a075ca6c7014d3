/*
 * Runs the bag window and what the hero does with the selected item: use, discard, plant, drop or
 * throw. It subscribes to the current hero's use requests and selection changes, which reach it
 * while the window is shut too. Opening takes the input through session, shows the panel and stops
 * time shortly after; closing drops the window's own subscriptions, restores time and resets the
 * drop counter. RefreshPanel rereads the hero's selection for the panel, which an open option menu
 * may override until it closes. Bag changes go through the hero's ItemsInventory.
 */
#include "items/bag/InventoryWindowController.h"
#include "activities/fishing/FishingSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemInfoUI.h"
#include "items/pickups/ItemSource.h"
#include "player/tools/ShovelSkill.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include <algorithm>
#include <string>

namespace {

void Play(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

// A reference that resolves to nothing is skipped, so callers can pass optional scene objects
// without a check.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

void SetAllShown(const std::vector<engine::Ref<engine::Object>>& objects, bool shown) {
    for (const engine::Ref<engine::Object>& object : objects)
        SetShown(object, shown);
}

} // namespace

void InventoryWindowController::OnCreate() {
    HookHero();
}

void InventoryWindowController::OnActivate() {
    HookHero();
}

void InventoryWindowController::OnStart() {
    // The hero may be built after the bag in the same frame.
    HookHero();
}

// Called from create, activate and start because the hero may not exist at the first of them. The
// hooked object is remembered, so repeated calls for the same hero do nothing, while a new hero
// gets fresh subscriptions assigned over the old handles.
void InventoryWindowController::HookHero() {
    HeroBody* hero = HeroBody::Current();
    if (!hero || hookedHero.Get() == &hero->GetObject()) return;
    hookedHero = engine::Ref<engine::Object>(hero->GetObject());
    useItemRequest = hero->GetOnUseItemRequested().Subscribe([this] { UseItem(); });
    selectionChanged = hero->GetChangedItemSelected().Subscribe([this] { RefreshPanel(); });
    // The grid listens to the bag while the window is shut, so a new item meets its card at once.
    if (ViewInventory* grid = inventory.Get()) grid->Refresh();
}

// The item must say it can be instantiated and the runtime must know its template. A null item
// gives false, so callers may pass one.
bool InventoryWindowController::CanBeDropped(const ItemData* item) {
    return item && item->IsInstantiable() && engine::Runtime::Current().HasTemplate(item->instanceTemplate);
}

// Removes the whole stack, not one piece. Tools, permanent items and instruments are refused
// before any puff or animation plays. entry and its item must not be null; UseItem checks both
// first.
bool InventoryWindowController::Discard(const std::shared_ptr<InventoryItem>& entry) {
    const ItemData* item = entry->Item();
    if (item->tool.isItTool || item->permanent || item->instrument.isItInstrument) return false;
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        hero->ShowPuffParticule();
        hero->ActionAnimation();
    }
    if (ItemsInventory* bag = hero ? hero->GetInventory() : nullptr)
        bag->ConsumeItem(entry->item, entry->Quantity(), false);
    return true;
}

// The order of the cases decides what happens when several flags apply: the trash area comes
// first, then the check for special objects, then mirror, tool, instrument, seed and finally a
// spawned instance. An item that matches none of them still plays the sound and raises the use
// event.
void InventoryWindowController::UseItem() {
    HeroBody* hero = HeroBody::Current();
    HeroControl* control = HeroControl::Current();
    if (!hero || control->GetControlsStopped()) return;
    HubStory* hub = HubStory::Current();
    if (hub && hub->GetShowingItem()) return;
    const std::shared_ptr<InventoryItem> entry = hero->GetCurrentSelectedItem();
    const ItemData* item = entry ? entry->Item() : nullptr;
    if (!item) return;
    // A selection that has left the bag (used up, dropped) is stale; key items never take a slot.
    if (const ItemsInventory* bag = hero->GetInventory(); bag && !ItemsInventory::IsKeyItem(item->id)) {
        // Compared by pointer, so another stack of the same item does not make a stale selection
        // usable.
        const auto& held = bag->Items();
        if (std::find(held.begin(), held.end(), entry) == held.end()) return;
    }
    if (hero->GetInTrashCanArea()) {
        Play("LV_00_ZAD_ACTION_01");
        if (hub) hub->GetEventOnUseItem().Invoke();
        Discard(entry);
        return;
    }
    const bool special = item->tool.isItTool || item->id == ItemsInventory::mirrorId;
    if (special && !control->GetCanOpenSpecialObjects()) {
        HeroHint::Current()->ShowCantOpenSpecialObject();
        return;
    }
    // Reached only after the refusals, so a blocked tool makes no sound and raises no use event.
    Play("LV_00_ZAD_ACTION_01");
    if (hub) hub->GetEventOnUseItem().Invoke();
    if (item->isCoronyaMirror) {
        hero->OpenCoronyaMirror();
        return;
    }
    if (item->tool.isItTool)
        hero->UseTool(item->tool.toolType, *item);
    else if (item->instrument.isItInstrument) {
        if (HubWindows* windows = HubWindows::Current())
            windows->OpenMusicWindow(item->instrument.intrumentType, entry->item);
    } else if (item->farmOptions.isItSeed)
        PlantSeed(*hero, entry);
    else if (!item->instanceTemplate.empty() && !item->leaveable)
        ToggleItemInstance(*item);
}

void InventoryWindowController::PlantSeed(HeroBody& hero, const std::shared_ptr<InventoryItem>& entry) {
    // A seed is planted only in a garden, where the shovel finds the hole; one is used up per plant.
    ShovelSkill* shovel = hero.ShovelSkill();
    if (!hero.GetInGardeningArea() || !shovel) return;
    if (!shovel->PlantSeeds(entry->Item()->farmOptions.type)) return;
    // The seed is taken only after PlantSeeds reports success, so a failed attempt costs nothing.
    if (ItemsInventory* bag = hero.GetInventory()) bag->ConsumeItem(entry->item, 1, false);
}

// Works as a toggle: the first use spawns the object at the centre of the view, the next one
// destroys it. One reference serves all items, so using a different item while an object is out
// removes that object and spawns nothing.
void InventoryWindowController::ToggleItemInstance(const ItemData& item) {
    if (engine::Object* spawned = itemInstance.Get()) {
        GetRuntime().Destroy(*spawned);
        itemInstance.Reset();
        return;
    }
    static constexpr std::string_view glassRooms[] = {"007_Tower3", "002_Tower_DarkPuzzle", "000_Tower0",
                                                      "009_Tower_PuzzleDice", "011_Tower_PuzzleBall"};
    const engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    const bool inGlassRoom = active && std::find(std::begin(glassRooms), std::end(glassRooms),
                                                 active->Name()) != std::end(glassRooms);
    // In the listed rooms the item named Magnifying Glass spawns LupaGlas in place of its own
    // template, provided LupaGlas is set. Both matches are by name, so renaming the item or a room
    // switches this exception off.
    const bool bagLens = inGlassRoom && item.name == "Magnifying Glass" && !LupaGlas.empty();
    engine::Vector3 centre;
    // A 1920 by 1080 view converts pixel (960, 540). Dividing as float keeps the half pixel of an
    // odd size: 1081 gives 540.5.
    if (const engine::Camera* view = engine::Camera::Main())
        centre = view->ScreenToWorldPoint({static_cast<float>(view->PixelWidth()) / 2.0f,
                                           static_cast<float>(view->PixelHeight()) / 2.0f, 0.0f});
    // The converted point may carry the camera's depth, while the object is placed on the plane z
    // = 0.
    centre.z = 0.0f;
    itemInstance = engine::Ref<engine::Object>(
        GetRuntime().Instantiate(bagLens ? LupaGlas : item.instanceTemplate, centre));
}

// The grid is refreshed before the focus list, which reads its slots, and that list is built
// before session.Open, since the panel takes its first focus from it. A running release routine
// also refuses the opening: the hero is still held from the last close, and the routine would free
// him under the new window.
void InventoryWindowController::OpenWindow() {
    // Every refusal comes before any change, so a refused bag is never reported open nor leaves the
    // hero in the interface map.
    if (!GetObject().ActiveInHierarchy() || isItOpen || enablePlayerInteractionRoutine.IsRunning()) return;
    HeroControl* control = HeroControl::Current();
    if (control && (!control->MenuInputsPass() || control->GetControlsStopped())) return;

    isItOpen = true;
    HubStory* hub = HubStory::Current();
    if (hub) hub->SetIsInventoryOpened(true);
    Play("LV_00_UI_BAG_OPEN");
    ShowFixedSlots();
    if (ViewInventory* grid = inventory.Get()) grid->Refresh();
    // Only CloseWindow honours this flag; the other ways of closing ignore it.
    canCloseWindow = true;
    BuildFocusList();
    session.Open(window.Get(), [this] { CloseWindow(); });
    ShowOpened(HeroBody::Current());
}

// Opens the bag step by step instead of through session.Open, with the mirror slot shown whatever
// the save says. It plays no sound and leaves the save-driven slots otherwise as they are.
void InventoryWindowController::OpenForTutorial() {
    if (!GetObject().ActiveInHierarchy() || isItOpen || enablePlayerInteractionRoutine.IsRunning()) return;
    SetShown(mirrorItem, true);
    if (ViewInventory* grid = inventory.Get()) grid->Refresh();
    BuildFocusList();
    HeroBody* hero = HeroBody::Current();
    const FishingSkill* fishing = hero ? hero->FishingSkill() : nullptr;
    // Active fishing or stopped controls refuse the window; the mirror slot, grid and focus list
    // have already been prepared by then.
    if (hero && ((fishing && fishing->IsActiveAndEnabled()) || HeroControl::Current()->GetControlsStopped()))
        return;
    isItOpen = true;
    session.HoldHero();
    session.TakeInterfaceMap(); // handed over to the map when the tutorial moves on to it
    session.ShowPanel(window.Get());
    ShowOpened(hero);
}

void InventoryWindowController::BuildFocusList() {
    // The slots are the focus list, so the panel focuses the first one as it opens.
    WindowManager* panel = window.Get();
    if (!panel) return;
    panel->MenuButons.clear();
    if (const ViewInventory* grid = inventory.Get())
        for (const engine::Ref<engine::Object>& slot : grid->uiSlots)
            if (slot) panel->MenuButons.push_back(slot);
    // With no usable slot the panel falls back to the default button.
    panel->StartButon = panel->MenuButons.empty() ? defaultStartButton : panel->MenuButons.front();
}

// The shared last step of both openings. hero may be null, in which case the coin label shows 0.
// The map and journal requests are subscribed here and released in Unhook, so they are heard only
// while the bag is open.
void InventoryWindowController::ShowOpened(HeroBody* hero) {
    if (HubStory* hub = HubStory::Current()) {
        mapRequest = hub->GetEventOpenMapWindow().Subscribe([this] { OpenMapFromBag(); });
        journalRequest = hub->GetEventOpenJournalFromInventory().Subscribe([this] { OpenJournalFromBag(); });
    }
    if (WindowManager* panel = window.Get()) UIFocus::Select(panel->StartButon.Get());
    // No pause over the bag, and no second bag from its button.
    ShowPauseAndBagButton(false);
    ShowHelpText(false); // an option menu left open at the last close is gone
    if (playerCoinsBuyer) playerCoinsBuyer->text = std::to_string(hero ? hero->coins() : 0);
    LayOutPhase();
    RefreshPanel();
    stopTimeRoutine = StartRoutine(StopTimeLater());
}

engine::Routine InventoryWindowController::StopTimeLater() {
    co_await engine::WaitForSeconds{TimeStopDelay};
    engine::Time::SetTimeScale(0.0f);
}

// The pending routine is stopped before the scale goes back to 1: closing the bag within
// TimeStopDelay would otherwise let that routine freeze the game after the window is gone.
void InventoryWindowController::StopTime() {
    stopTimeRoutine.Stop();
    engine::Time::SetTimeScale(1.0f);
}

// Only a saved value of exactly 1 counts as carried. The golden glass replaces the normal one:
// with both flags at 1, goldenGlassItem shows and glassItem is hidden.
void InventoryWindowController::ShowFixedSlots() {
    const SaveData& save = SaveData::current();
    SetShown(mirrorItem, save.isMirrorOnBag == 1);
    SetShown(ticketItem, save.isTicketOnBag == 1);
    if (save.isGoldenGlassOnBag == 1) {
        SetShown(goldenGlassItem, true);
        SetShown(glassItem, false);
    } else {
        SetShown(goldenGlassItem, false);
        SetShown(glassItem, save.isNormalGlassOnBag == 1);
    }
}

// All three sets are hidden before one is shown, so an object listed in two phases still ends up
// visible. Phase 1 sets 5 columns; 0, and any value other than 1 or 2, takes the last branch with
// 4.
void InventoryWindowController::LayOutPhase() {
    const int phase = SaveData::current().BagUpgradePhase;
    SetAllShown(bagPhase0, false);
    SetAllShown(bagPhase1, false);
    SetAllShown(bagPhase2, false);
    // Phase 2 keeps the columns last set.
    if (phase == 2) {
        SetAllShown(bagPhase2, true);
    } else if (phase == 1) {
        if (contentItems) contentItems->constraintCount = 5;
        SetAllShown(bagPhase1, true);
    } else {
        if (contentItems) contentItems->constraintCount = 4;
        SetAllShown(bagPhase0, true);
    }
}

// Ends the requests that matter only while the bag is open. The hero's use and selection
// subscriptions are left alone, since they must work with the window shut.
void InventoryWindowController::Unhook() {
    session.StopListening();
    mapRequest.Release();
    journalRequest.Release();
}

// With an option menu open this takes two calls: the first closes the menu and returns, the next
// closes the bag.
void InventoryWindowController::CloseWindow() {
    if (!isItOpen || !canCloseWindow) return;
    if (ViewInventoryItem* menu = ViewInventory::currentItemMenu.Get(); menu && menu->IsUiOptionsOpen()) {
        menu->CloseUIOptions();
        return;
    }
    Play("LV_00_UI_BAG_CLOSE");
    Close(false);
}

// Skips canCloseWindow and the separate option menu step, so one call is enough to close an open
// bag; OnDeactivate relies on that.
void InventoryWindowController::CloseWindowToMap() {
    if (!isItOpen) return;
    Close(true);
}

void InventoryWindowController::CloseWindowWithoutResumePlayerActions() {
    if (!isItOpen) return;
    Unhook();
    if (ViewInventoryItem* menu = ViewInventory::currentItemMenu.Get()) menu->CloseUIOptions();
    session.Close();
    UIFocus::ResetInputModule();
    UIFocus::ClearSelection();
    ShowPauseAndBagButton(true);
    if (HubHud* hub = HubHud::Current()) {
        // Takes back part of the call above: the pause window is restored while the backpack
        // button stays hidden.
        SetShown(hub->GetBackpackButon(), false);
        // The bag is shut whichever way it closed; a flag left set would keep the game thinking
        // it open.
        HubStory::Current()->SetIsInventoryOpened(false);
    }
    isItOpen = false;
    StopTime();
    indexDroppedItems = 0;
}

// The icon's x scale carries the sprite's aspect while y stays 1: a 64 by 32 sprite gives 2, a
// missing one gives 1. A quantity of 3 is written as -3. Each of the four references may be unset,
// and the rest still play.
void InventoryWindowController::ActivateItemDissolve(const std::shared_ptr<engine::Sprite>& sprite,
                                                     int quantity) {
    if (engine::ui::Image* icon = itemDissolveIcon.Get()) {
        const float height = sprite ? sprite->rect.height : 0.0f;
        // As wide as the picture is for its height; a picture without height keeps a square.
        const float aspect = height > 0.0f ? sprite->rect.width / height : 1.0f;
        icon->GetTransform().SetLocalScale({aspect, 1.0f, 1.0f});
        icon->sprite = sprite;
    }
    if (engine::ui::Text* text = itemDissolveText.Get()) text->text = "-" + std::to_string(quantity);
    if (TweenUtilities* icon = itemDissolve.Get()) icon->TweenAll();
    if (TweenUtilities* text = textItemDissolve.Get()) text->TweenAll();
}

// Towards the map, the input map is handed over and the session closes at once, with the pause
// window and bag button left hidden. Otherwise both come back, the session closes but keeps the
// hero held, and ReleaseHeroLater frees him after ReleaseDelay. Both ways then clear the open
// flags and restore time.
void InventoryWindowController::Close(bool toMap) {
    Unhook();
    if (ViewInventoryItem* menu = ViewInventory::currentItemMenu.Get()) menu->CloseUIOptions();
    if (toMap) {
        session.HandOverMap();
        session.Close();
    } else {
        ShowPauseAndBagButton(true);
        // The hero gets his controls a moment later, so the key that closed the bag does not also
        // reach him (Escape would open the pause menu in the same frame).
        session.CloseKeepingHero();
        UIFocus::ResetInputModule();
        enablePlayerInteractionRoutine = StartRoutine(ReleaseHeroLater());
    }
    isItOpen = false;
    if (HubStory* hub = HubStory::Current()) hub->SetIsInventoryOpened(false);
    StopTime();
    indexDroppedItems = 0;
}

// Showing also clears isItPaused and closes the pause window, so switching its object back on does
// not bring back a paused state.
void InventoryWindowController::ShowPauseAndBagButton(bool shown) {
    HubWindows* hub = HubWindows::Current();
    if (!hub) return;
    if (PauseWindowController* pause = hub->GetPauseWindow()) {
        pause->GetObject().SetActive(shown);
        if (shown) {
            pause->isItPaused = false;
            pause->CloseWindowPause();
        }
    }
    SetShown(HubHud::Current()->GetBackpackButon(), shown);
}

// Waits in real time, so the delay is the same whatever the time scale; a scaled wait would stand
// still at scale 0.
engine::Routine InventoryWindowController::ReleaseHeroLater() {
    co_await engine::WaitForSecondsRealtime{ReleaseDelay};
    session.ReleaseHero();
}

void InventoryWindowController::OnDeactivate() {
    // A bag switched off while open must not leave the hero held or time stopped.
    CloseWindowToMap();
    // Stopping the routine cancels its delayed release, so the hero is released directly on the
    // next line. The throw is cut in the same way: its hold is released below because a stopped
    // routine does not reach its own last line.
    enablePlayerInteractionRoutine.Stop();
    session.ReleaseHero();
    Unhook();
    dropItemsRoutine.Stop();
    throwHold.Release();
}

// The bag closes first, so its input map is handed over and time runs again before the map window
// opens.
void InventoryWindowController::OpenMapFromBag() {
    CloseWindowToMap();
    if (HubWindows* hub = HubWindows::Current()) hub->OpenMapWindow();
}

void InventoryWindowController::OpenJournalFromBag() {
    CloseWindowToMap();
    if (HubWindows* hub = HubWindows::Current())
        if (JornalWindowController* journal = hub->GetJornalWindow()) journal->OpenWindow(true);
}

// Places a copy of the item in the world and takes quantity from the bag, returning true only when
// the copy was made. A missing template, an item no longer in the bag or a failed instantiation
// leaves the bag unchanged. Throw depends on the bag check, since the item can be used up during
// its wait.
bool InventoryWindowController::PutDown(const std::shared_ptr<InventoryItem>& entry, int quantity,
                                        engine::Vector3 where) {
    ItemData* item = entry ? entry->Item() : nullptr;
    // An item with no world object to lie as stays in the bag: nothing is consumed for nothing.
    if (!CanBeDropped(item)) {
        engine::Log::Warning(std::string("The bag cannot put down ") + (item ? item->name : "nothing") +
                                 ": it has no world object; it stays in the bag.",
                             &GetObject());
        return false;
    }
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag || !bag->ContainsItemData(item)) return false;
    engine::Object* copy = GetRuntime().Instantiate(item->instanceTemplate, where);
    if (!copy) return false;
    if (ItemSource* source = copy->GetComponent<ItemSource>()) {
        // Flag, item and quantity are set before the object is switched off and on, so they are in
        // place when it comes alive again.
        source->droppedInWorld = true;
        source->SetItem(entry->item, quantity);
    }
    // Off and on, so it registers as a dropped item.
    copy->SetActive(false);
    copy->SetActive(true);
    bag->ConsumeItem(entry->item, quantity, false);
    return true;
}

// Throws the whole selected stack. An item that cannot lie in the world is still sent to PutDown,
// with a position that goes unused, because that call refuses it and writes the warning.
void InventoryWindowController::DropItem() {
    if (!GetObject().ActiveInHierarchy()) return;
    HeroBody* hero = HeroBody::Current();
    const std::shared_ptr<InventoryItem> entry = hero ? hero->GetCurrentSelectedItem() : nullptr;
    if (!entry || !CanBeDropped(entry->Item())) {
        if (entry) PutDown(entry, entry->Quantity(), {}); // only says why
        return;
    }
    dropItemsRoutine = StartRoutine(Throw(entry));
}

// entry is passed by value, so the coroutine keeps the stack alive across its waits; a reference
// could dangle once DropItem returns. The hero is looked up again after the first wait because he
// may be gone or replaced by then, and the quantity is read at that moment too.
engine::Routine InventoryWindowController::Throw(std::shared_ptr<InventoryItem> entry) {
    HeroBody* hero = HeroBody::Current();
    if (!hero) co_return;
    // The open bag already holds him under this key.
    if (!session.IsHeroHeld()) throwHold.Hold();
    hero->ThrowItemBagAnimation();
    co_await engine::WaitForSeconds{ThrowSeconds};
    if (HeroBody* still = HeroBody::Current()) {
        const CollisionListener* listener = still->GetEditorListener();
        PutDown(entry, entry->Quantity(),
                listener ? listener->GetTransform().Position() : still->GetTransform().Position());
    }
    co_await engine::WaitForSeconds{ThrowRecoverSeconds};
    throwHold.Release();
}

// Drops the panel's current stack, or the hero's selection when there is none, at the hero's
// position plus offset and without the throw animation. The result tells DropFromSlot whether a
// place was used. After a drop the focus moves to the first slot, or to the default button if the
// grid offers none.
bool InventoryWindowController::ForceDropItem(engine::Vector3 offset) {
    HeroBody* hero = HeroBody::Current();
    const std::shared_ptr<InventoryItem> entry =
        inventoryItem ? inventoryItem : (hero ? hero->GetCurrentSelectedItem() : nullptr);
    if (!hero || !entry) return false;
    if (!PutDown(entry, entry->Quantity(), hero->GetTransform().Position() + offset)) return false;
    Play("LV_00_UI_TRASH_OBJECT");
    const ViewInventory* grid = inventory.Get();
    engine::Object* next = grid && !grid->uiSlots.empty() ? grid->uiSlots.front().Get() : nullptr;
    UIFocus::Select(next ? next : defaultStartButton.Get());
    return true;
}

// Each successful drop since the last close uses the next offset in posToDropItems. With 3
// offsets, indexes 0, 1 and 2 are used and a fourth call does nothing until closing the bag resets
// the counter. On the tower nothing is dropped from a slot.
void InventoryWindowController::DropFromSlot() {
    if (HubWorld* hub = HubWorld::Current(); hub && hub->CheckIfPlayerOnTower()) {
        engine::Log::Info("No tirar items en torre", &GetObject());
        return;
    }
    if (indexDroppedItems >= static_cast<int>(posToDropItems.size())) return;
    // A refused drop keeps its place for the next one.
    if (!ForceDropItem(posToDropItems[static_cast<std::size_t>(indexDroppedItems)])) return;
    ShowHelpText(false);
    ++indexDroppedItems;
}

void InventoryWindowController::ShowHelpText(bool shown) {
    SetShown(helpText, shown);
    // One line of keys at a time: the option menu's keys replace the window's.
    SetShown(keysHint, !shown);
    // The stack whose options are open shows in the panel; closing them shows the selection again.
    const ViewInventoryItem* slot = ViewInventory::currentItemMenu.Get();
    // When shown is true but no slot with a stack has its menu open, neither branch runs and the
    // panel keeps its content.
    if (shown && slot && slot->inventoryItem)
        ShowInPanel(slot->inventoryItem.get());
    else if (!shown)
        RefreshPanel();
}

// Changes only the window's picture, count and name, not inventoryItem, so viewing another stack
// does not alter what ForceDropItem would drop. A null entry clears the picture and name; the
// count is hidden at 0 and 1 and shown from 2.
void InventoryWindowController::ShowInPanel(const InventoryItem* entry) {
    const ItemData* item = entry ? entry->Item() : nullptr;
    if (engine::ui::Image* icon = itemIconWindow.Get()) {
        icon->sprite = item ? item->sprite : nullptr;
        icon->color = item ? engine::Color::White() : engine::Color::Clear();
    }
    if (engine::ui::Text* count = txtItemCountWindwo.Get()) {
        const int quantity = entry ? entry->Quantity() : 0;
        count->text = std::to_string(quantity);
        count->GetObject().SetActive(quantity > 1);
    }
    ShowName(item);
}

// Asks for the translation under nameKeyPrefix plus the id: a prefix of item_ and an id of 12 look
// up item_12. With no prefix, no database or an empty answer the item's own name is used; a null
// item empties the label.
void InventoryWindowController::ShowName(const ItemData* item) {
    engine::ui::Text* name = txtItemNameWindow.Get();
    if (!name) return;
    std::string shown;
    if (item && !nameKeyPrefix.empty())
        if (LanguageDatabase* language = LanguageDatabase::Instance())
            shown = language->getUIText(nameKeyPrefix + std::to_string(item->id));
    name->text = item ? (shown.empty() ? item->name : shown) : std::string();
}

// Makes entry the current stack and remembers its slot. Where ShowInPanel touches just the window,
// this writes both icons and both counts. inventoryItem has to be set first because
// UpdateTextIndicador reads it. A null entry clears the pictures.
void InventoryWindowController::setUpUI(std::shared_ptr<InventoryItem> entry, ViewInventoryItem* slot) {
    inventoryItem = std::move(entry);
    manager = engine::Ref<ViewInventoryItem>(slot);
    const ItemData* item = inventoryItem ? inventoryItem->Item() : nullptr;
    for (engine::ui::Image* icon : {itemIcon.Get(), itemIconWindow.Get()}) {
        if (!icon) continue;
        icon->sprite = item ? item->sprite : nullptr;
        icon->color = item ? engine::Color::White() : engine::Color::Clear();
    }
    UpdateTextIndicador(0);
    ShowName(item);
}

// The argument is ignored; the number comes from inventoryItem. Both labels are hidden below 2, so
// a single item shows no count.
void InventoryWindowController::UpdateTextIndicador(int) {
    const int quantity = inventoryItem ? inventoryItem->Quantity() : 0;
    for (engine::ui::Text* count : {txtItemCount.Get(), txtItemCountWindwo.Get()}) {
        if (!count) continue;
        count->text = std::to_string(quantity);
        count->GetObject().SetActive(quantity > 1);
    }
}

// Icons vanish by alpha alone and keep their sprite. Without a current stack this returns at once,
// so RefreshPanel calls ShowInPanel as well to clear a stack that was only being viewed.
void InventoryWindowController::ClearSelectedItem2() {
    if (!inventoryItem) return;
    for (engine::ui::Image* icon : {itemIcon.Get(), itemIconWindow.Get()})
        if (icon) icon->color.a = 0.0f;
    for (engine::ui::Text* count : {txtItemCount.Get(), txtItemCountWindwo.Get()})
        if (count) count->GetObject().SetActive(false);
    ShowName(nullptr);
    inventoryItem.reset();
    manager.Reset();
}

// Rereads the hero's selection and shows it. A stack missing from the bag's list is treated as no
// selection, even though the hero may still hold a pointer to it; key items are exempt because
// they take no slot there.
void InventoryWindowController::RefreshPanel() {
    HeroBody* hero = HeroBody::Current();
    std::shared_ptr<InventoryItem> selected = hero ? hero->GetCurrentSelectedItem() : nullptr;
    // A stack that has left the bag no longer shows.
    if (selected && hero->GetInventory() &&
        !ItemsInventory::IsKeyItem(selected->Item() ? selected->Item()->id : 0)) {
        const auto& held = hero->GetInventory()->Items();
        if (std::find(held.begin(), held.end(), selected) == held.end()) selected.reset();
    }
    if (!selected) {
        ClearSelectedItem2();
        ShowInPanel(nullptr); // nor a stack whose options were open
        return;
    }
    // A selection does not say which slot it came from, so the remembered one is kept.
    setUpUI(selected, manager.Get());
}

// The lit flag is set before the null check, so the state is recorded even with no sign in the
// scene. The easing is written into the tweens before TweenAll starts them;
// DeactivateAdmirationSignBag writes its own easing and plays them in reverse.
void InventoryWindowController::ActivateAdmirationSignBag() {
    admirationSignLit = true;
    TweenUtilities* sign = admirationSignBag.Get();
    if (!sign) return;
    for (TweenSettings& entry : sign->tweens)
        entry.ease = engine::Ease::OutBounce;
    sign->TweenAll();
}

void InventoryWindowController::DeactivateAdmirationSignBag() {
    admirationSignLit = false;
    TweenUtilities* sign = admirationSignBag.Get();
    if (!sign) return;
    for (TweenSettings& entry : sign->tweens)
        entry.ease = engine::Ease::OutExpo;
    sign->TweenAllReverse();
}

// Uses the template when it is set and known, otherwise a bare child named ItemInfo. The cell is
// recorded before its view is looked up, so HideTotalQuantityItemsBag can destroy it even when it
// has no ItemInfoUI to fill.
void InventoryWindowController::AddBalloonCell(const ItemData& item, int carried) {
    engine::Object* parent = balloon.Get();
    if (!parent) return;
    engine::Object* cell = nullptr;
    if (!templateItemInfo.empty() && GetRuntime().HasTemplate(templateItemInfo))
        cell = GetRuntime().InstantiateAsChild(templateItemInfo, parent->transform);
    if (!cell) cell = &parent->CreateChild("ItemInfo");
    instantiatedItemInfo.emplace_back(cell);
    const ItemInfoUI* info = cell->GetComponent<ItemInfoUI>();
    if (!info) return;
    if (engine::ui::Image* image = info->itemImage.Get()) {
        image->sprite = item.sprite;
        image->color = engine::Color::White();
    }
    if (engine::ui::Text* text = info->quantityText.Get()) text->text = std::to_string(carried);
}

// Works on a copy of the list: a required item found in the bag gets a cell with that stack's
// quantity and leaves the copy, then the remaining ones get a cell with 0. Asked for two items
// with one stack of 3 of the first, it shows 3 and 0.
void InventoryWindowController::ShowTotalQuantityItemsBag(
    const std::vector<std::shared_ptr<ItemData>>& requiredItems) {
    // A second request replaces the first rather than piling cells up.
    HideTotalQuantityItemsBag();
    std::vector<std::shared_ptr<ItemData>> left = requiredItems;
    HeroBody* hero = HeroBody::Current();
    if (const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr)
        for (const std::shared_ptr<InventoryItem>& entry : bag->Items())
            for (auto it = left.begin(); it != left.end();) {
                if (!*it || it->get() != entry->Item()) {
                    ++it;
                    continue;
                }
                AddBalloonCell(**it, entry->Quantity());
                // erase returns the next element, so the iterator must not be advanced as well.
                // Removing the match also keeps a second stack of the same item from adding
                // another cell.
                it = left.erase(it);
                SetShown(balloon, true);
                SetShown(questOptions, true);
            }
    for (const std::shared_ptr<ItemData>& item : left)
        if (item) AddBalloonCell(*item, 0);
    SetShown(questOptions, true);
}

// A cell already destroyed elsewhere is skipped. The list is cleared afterwards, so a second call
// finds nothing to destroy.
void InventoryWindowController::HideTotalQuantityItemsBag() {
    SetShown(balloon, false);
    SetShown(questOptions, false);
    for (const engine::Ref<engine::Object>& cell : instantiatedItemInfo)
        if (engine::Object* object = cell.Get()) GetRuntime().Destroy(*object);
    instantiatedItemInfo.clear();
}
