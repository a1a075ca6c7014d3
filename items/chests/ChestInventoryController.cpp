/*
 * Moves whole stacks between the hero's bag and the chest list in the save. Opening builds one
 * cell per bag entry and one per known chest item of the shown tab. An offer
 * (OpenFromPlayerToChest or OpenFromChestToPlayer) remembers an index and swaps the panel for a
 * question; CancelMove or a Move method answers it and brings the panel back.
 * preventCloseMainWindowIfConfirmationIsOpen is set between offer and answer: closing and further
 * offers are refused while it is set, answers while it is not. Indexes point into live lists, so
 * cells are rebuilt after a move.
 */
#include "items/chests/ChestInventoryController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/chests/PlayerChestItem.h"
#include <string>

namespace {

constexpr float ReleaseSeconds = 0.2f;
constexpr int TabCount = 3;

void PlaySound(std::string_view id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* control = button.Get()) control->interactable = on;
}

// None without a hub or database, for an unknown number and for a placeholder; the callers then
// leave the record alone. IDItem 4 is looked up as id 5.
std::shared_ptr<ItemData> ItemOfRecord(const InventorySaveData& record) {
    HubWorld* hub = HubWorld::Current();
    const ItemDataSaveController* database = hub ? hub->SharedItems().get() : nullptr;
    std::shared_ptr<ItemData> item = database ? database->FindBySaveIndex(record.IDItem) : nullptr;
    if (item && ItemDataSaveController::IsPlaceholder(*item)) return nullptr;
    return item;
}

// Gives an index, not a pointer, as the list may grow or shrink between look-up and use. Where two
// records name one item, the earlier one is used by showing, adding and taking alike.
int FirstRecordOf(int IDItem) {
    const std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].IDItem == IDItem) return static_cast<int>(i);
    return -1;
}

engine::ui::Selectable* SelectableOf(const engine::Ref<engine::ui::Button>& button) {
    return button.Get();
}

// Sets all four directions at once, so a null neighbour clears an older link and leaves no
// explicit target that way. The navigation is copied first to keep its other settings.
void Link(engine::ui::Selectable* control, engine::ui::Selectable* up, engine::ui::Selectable* down,
          engine::ui::Selectable* left, engine::ui::Selectable* right) {
    if (!control) return;
    engine::ui::Navigation navigation = control->navigation;
    navigation.mode = engine::ui::NavigationMode::Explicit;
    navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(up);
    navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(down);
    navigation.selectOnLeft = engine::Ref<engine::ui::Selectable>(left);
    navigation.selectOnRight = engine::Ref<engine::ui::Selectable>(right);
    control->navigation = navigation;
}

} // namespace

// The key-item flag is asked first, so a key item that is also furniture is listed on tab 1, not
// 2.
int ChestInventoryController::TabOf(const ItemData& item) {
    if (item.isKeyItem) return 1;
    return item.droppable ? 2 : 0;
}

ItemsInventory* ChestInventoryController::Bag() const {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void ChestInventoryController::OpenWindow() {
    if (isItOpen) return;
    // A release still waiting from the last closing must not run now, or it would free the hero
    // under the open window.
    closing.Stop();
    isItOpen = true;
    preventCloseMainWindowIfConfirmationIsOpen = false;
    SetInteractable(BackbapckButton, false);
    SetInteractable(itemsInventory, false);
    session.HoldHero();
    // The cells come before the panel: the starting focus below is taken from playerItemButtons,
    // and DisplayItems reads the lists that BuildChestLists fills.
    BuildPlayerSide();
    BuildChestLists();
    DisplayItems(0);
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    if (WindowManager* panel = window.Get()) {
        // The focus starts on the first bag stack, or on the way out when the bag is empty.
        engine::ui::Button* first =
            playerItemButtons.empty() ? backButton.Get() : playerItemButtons.front().Get();
        panel->StartButon = engine::Ref<engine::Object>(first ? &first->GetObject() : nullptr);
    }
    session.ShowPanel(window.Get()); // the window manager plays the opening sound
    session.TakeInterfaceMap();
    ListenToClose();
    SetFocusLinks();
    engine::Log::Info("The house chest opened with " + std::to_string(CreatedItemsPlayer.size()) +
                      " bag stacks and " + std::to_string(SaveData::current().InventoryChestitems.size()) +
                      " chest stacks");
}

void ChestInventoryController::ListenToClose() {
    session.ListenToClose([this] { CloseWindow(); });
}

// Does nothing while a question is up, so the window cannot be closed from under it. The hero is
// kept held past the closing and released by FinishClosing.
void ChestInventoryController::CloseWindow() {
    if (!isItOpen || preventCloseMainWindowIfConfirmationIsOpen) return;
    isItOpen = false;
    SetInteractable(BackbapckButton, true);
    SetInteractable(itemsInventory, true);
    session.CloseKeepingHero();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
    engine::Log::Info("The house chest closed");
    if (GetObject().ActiveInHierarchy())
        closing = StartRoutine(ReleaseAfterClosing());
    else
        FinishClosing();
}

engine::Routine ChestInventoryController::ReleaseAfterClosing() {
    co_await engine::WaitForSeconds{ReleaseSeconds};
    FinishClosing();
}

void ChestInventoryController::FinishClosing() {
    session.ReleaseHero();
}

void ChestInventoryController::OnDeactivate() {
    // Whatever was open goes, and the hero gets back everything the window took.
    CloseConfirmations();
    preventCloseMainWindowIfConfirmationIsOpen = false;
    if (isItOpen) {
        isItOpen = false;
        SetInteractable(BackbapckButton, true);
        SetInteractable(itemsInventory, true);
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    }
    closing.Stop();
    session.Close();
}

// Builds a cell from the template, or from a bare child object when the template is unnamed or
// unknown, so the callers get a cell either way. Its icon and button may be missing, hence the
// checks at each use.
PlayerChestItem& ChestInventoryController::MakeCell(engine::Object* parent, const std::string& templateName,
                                                    int index, bool bagSide) {
    if (!parent) parent = &GetObject();
    engine::Object* object = nullptr;
    if (!templateName.empty() && GetRuntime().HasTemplate(templateName))
        object = GetRuntime().InstantiateAsChild(templateName, parent->transform);
    if (!object) object = &parent->CreateChild(bagSide ? "BagCell" : "ChestCell");
    object->name = (bagSide ? "BagCell" : "ChestCell") + std::to_string(index);
    PlayerChestItem* cell = object->GetComponent<PlayerChestItem>();
    if (!cell) cell = &object->AddComponent<PlayerChestItem>();
    cell->isPlayerItem = bagSide;
    cell->chest = engine::Ref<ChestInventoryController>(this);
    if (!cell->button)
        if (engine::ui::Button* found = object->GetComponent<engine::ui::Button>())
            cell->button = engine::Ref<engine::ui::Button>(found);
    if (engine::ui::Button* button = cell->button.Get()) {
        // Handlers that came with the template go, so that a press makes one offer only.
        button->onClick.Clear();
        // The handler keeps a Ref, not the address, because a rebuild destroys the cell; a press
        // that comes after it then does nothing.
        const engine::Ref<PlayerChestItem> cellRef(cell);
        button->onClick.AddListener([cellRef, bagSide] {
            if (PlayerChestItem* pressed = cellRef.Get())
                bagSide ? pressed->OpenTransferIcon() : pressed->OpenTransferIconChest();
        });
    }
    if (engine::Object* mark = cell->keyItemIcon.Get()) mark->SetActive(false);
    return *cell;
}

// Rebuilds everything rather than patching: InternalIndex is the entry's place in the bag, and
// taking an entry out shifts those behind it.
void ChestInventoryController::BuildPlayerSide() {
    for (const engine::Ref<PlayerChestItem>& cell : CreatedItemsPlayer)
        if (PlayerChestItem* old = cell.Get()) GetRuntime().Destroy(old->GetObject());
    CreatedItemsPlayer.clear();
    playerItemButtons.clear();
    if (ItemsInventory* bag = Bag()) {
        const std::vector<ItemsInventory::Entry>& entries = bag->Items();
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const ItemsInventory::Entry& entry = entries[static_cast<std::size_t>(i)];
            PlayerChestItem& cell = MakeCell(contentPlayer.Get(), PlayerInventoryItem, i, true);
            cell.InternalIndex = i;
            if (engine::ui::Image* icon = cell.icon.Get())
                icon->sprite = entry->item ? entry->item->sprite : nullptr;
            cell.ShowCount(entry->quantity);
            if (entry->item && entry->item->isKeyItem) cell.ShowKeyItemIcon();
            CreatedItemsPlayer.emplace_back(&cell);
            playerItemButtons.push_back(cell.button);
        }
    }
    if (engine::ui::Scrollbar* bar = scrollBar.Get()) bar->SetValue(1.0f);
    // Starts as full over full, such as 12/12, the text SetSelectedPlayerObj also gives for index
    // 0.
    const std::string count = std::to_string(CreatedItemsPlayer.size());
    if (engine::ui::Text* counter = textQuantityItemsPlayer.Get()) counter->text = count + "/" + count;
}

// Sorts the items of the save's records into the three tabs, in the order of the records.
// DisplayItems reads these lists, so call it afterwards to show the change.
void ChestInventoryController::BuildChestLists() {
    keyItemsChest.clear();
    furnitureItems.clear();
    normalItems.clear();
    for (const InventorySaveData& record : SaveData::current().InventoryChestitems) {
        const std::shared_ptr<ItemData> item = ItemOfRecord(record);
        if (!item) {
            // A damaged or newer save: the record stays as it is, but shows nothing.
            engine::Log::Warning("The house chest has a record of IDItem " + std::to_string(record.IDItem) +
                                 " that the item database does not know; it stays in the save unshown.");
            continue;
        }
        std::vector<std::shared_ptr<ItemData>>& tab = TabOf(*item) == 1   ? keyItemsChest
                                                      : TabOf(*item) == 2 ? furnitureItems
                                                                          : normalItems;
        // One cell per item, as the cell reads the first record of it.
        bool listed = false;
        // Definitions are shared, so the same item is the same pointer. A second record of it
        // stays hidden until the first is taken out and the lists are rebuilt.
        for (const std::shared_ptr<ItemData>& shown : tab)
            listed = listed || shown == item;
        if (!listed) tab.push_back(item);
    }
}

// Shows one tab: 1 for key items, 2 for furniture, 0 for the rest. The old cells are destroyed
// first, and the tab number is stored before SetFocusLinks reads it.
void ChestInventoryController::DisplayItems(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabCount) {
        engine::Log::Warning("The house chest has no tab " + std::to_string(tabIndex) + "; it shows tab 0.");
        tabIndex = 0;
    }
    for (int i = 0; i < static_cast<int>(tabsChest.size()); ++i)
        if (engine::ui::Image* tab = tabsChest[static_cast<std::size_t>(i)].Get()) {
            const float scale = i == tabIndex ? 0.9f : 0.8f;
            tab->GetObject().transform.SetLocalScale({scale, scale, 1.0f});
            tab->color = engine::Color::White();
        }
    for (const engine::Ref<PlayerChestItem>& cell : CreatedItemsChest)
        if (PlayerChestItem* old = cell.Get()) GetRuntime().Destroy(old->GetObject());
    CreatedItemsChest.clear();
    if (engine::ui::Image* box = boxChestItems.Get())
        box->sprite = tabIndex == 1   ? keyItemsOptions
                      : tabIndex == 2 ? furtnitureItemsOptions
                                      : normalItemsOptions;
    currentTabOpened = tabIndex;
    chestItemButtons.clear();
    const std::vector<std::shared_ptr<ItemData>>& items = tabIndex == 1   ? keyItemsChest
                                                          : tabIndex == 2 ? furnitureItems
                                                                          : normalItems;
    const std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const std::shared_ptr<ItemData>& item = items[static_cast<std::size_t>(i)];
        const int record = FirstRecordOf(item->id - 1);
        if (record < 0) continue;
        PlayerChestItem& cell = MakeCell(contentChest.Get(), ChestInventoryItem, i, false);
        // The record's place in the save, not the place in this tab: an item shown first here may
        // be record 6, and OpenFromChestToPlayer checks its index against the whole list.
        cell.InternalIndex = record;
        if (engine::ui::Image* icon = cell.icon.Get()) icon->sprite = item->sprite;
        cell.ShowCount(records[static_cast<std::size_t>(record)].quantity);
        if (tabIndex == 1) cell.ShowKeyItemIcon();
        CreatedItemsChest.emplace_back(&cell);
        chestItemButtons.push_back(cell.button);
    }
    if (isItOpen) SetFocusLinks();
}

// Lays the focus path from top to bottom: bag cells, tabs, chest cells, back button. It must run
// after each rebuild of the cells, with currentTabOpened up to date, as the bag cells lead down to
// the open tab and the chest cells up to it.
void ChestInventoryController::SetFocusLinks() {
    engine::ui::Selectable* tab = nullptr;
    if (currentTabOpened < static_cast<int>(tabsChest.size()))
        if (engine::ui::Image* image = tabsChest[static_cast<std::size_t>(currentTabOpened)].Get())
            tab = image->GetObject().GetComponent<engine::ui::Button>();
    engine::ui::Selectable* back = backButton.Get();
    const int bagCells = static_cast<int>(playerItemButtons.size());
    const int chestCells = static_cast<int>(chestItemButtons.size());
    // The bag cells form a ring whose left neighbour is the next one: of 4 cells, cell 0 has 1 on
    // its left and 3 on its right. Adding bagCells before the remainder makes (0 - 1 + 4) % 4 come
    // to 3, where -1 % 4 would be -1.
    for (int k = 0; k < bagCells; ++k)
        Link(SelectableOf(playerItemButtons[static_cast<std::size_t>(k)]), nullptr, tab,
             SelectableOf(playerItemButtons[static_cast<std::size_t>((k + 1) % bagCells)]),
             SelectableOf(playerItemButtons[static_cast<std::size_t>((k - 1 + bagCells) % bagCells)]));
    // The chest ring runs the other way, with the next cell on the right.
    for (int k = 0; k < chestCells; ++k)
        Link(SelectableOf(chestItemButtons[static_cast<std::size_t>(k)]), tab, back,
             SelectableOf(chestItemButtons[static_cast<std::size_t>((k - 1 + chestCells) % chestCells)]),
             SelectableOf(chestItemButtons[static_cast<std::size_t>((k + 1) % chestCells)]));
    engine::ui::Selectable* firstChest = chestCells > 0 ? SelectableOf(chestItemButtons.front()) : nullptr;
    const int tabs = static_cast<int>(tabsChest.size());
    // The tabs end at both sides instead of forming a ring. Up leads to the last bag cell, down to
    // the first chest cell or, on an empty tab, to the back button.
    for (int t = 0; t < tabs; ++t) {
        engine::ui::Image* image = tabsChest[static_cast<std::size_t>(t)].Get();
        engine::ui::Selectable* control =
            image ? image->GetObject().GetComponent<engine::ui::Button>() : nullptr;
        auto tabButton = [this](int index) -> engine::ui::Selectable* {
            engine::ui::Image* other = tabsChest[static_cast<std::size_t>(index)].Get();
            return other ? other->GetObject().GetComponent<engine::ui::Button>() : nullptr;
        };
        Link(control, bagCells > 0 ? SelectableOf(playerItemButtons.back()) : nullptr,
             firstChest ? firstChest : back, t > 0 ? tabButton(t - 1) : nullptr,
             t + 1 < tabs ? tabButton(t + 1) : nullptr);
    }
    Link(back, firstChest ? firstChest : tab, nullptr, nullptr, nullptr);
}

// Asks about one bag entry without moving it. The checks come before the flag is set, so a refused
// index leaves the window as it was.
void ChestInventoryController::OpenFromPlayerToChest(int index) {
    ItemsInventory* bag = Bag();
    if (!isItOpen || preventCloseMainWindowIfConfirmationIsOpen) return;
    if (!bag || index < 0 || index >= static_cast<int>(bag->Items().size())) {
        engine::Log::Warning("The house chest was offered bag entry " + std::to_string(index) +
                             ", which the bag does not hold; nothing is offered.");
        return;
    }
    preventCloseMainWindowIfConfirmationIsOpen = true;
    // The close press must not reach the main window while the question is up; each answer starts
    // the listening again.
    session.StopListening();
    session.ClosePanel();
    PlaySound("UI_OK_01");
    // Only the place is remembered; MoveFromPlayerToChest reads the entry anew and checks the
    // place against the bag of that moment.
    BackPackIndex = index;
    const ItemsInventory::Entry& entry = bag->Items()[static_cast<std::size_t>(index)];
    if (engine::ui::Image* picture = BackToChestImage.Get())
        picture->sprite = entry->item ? entry->item->sprite : nullptr;
    if (WindowManager* confirm = confimrWindowBackToChest.Get()) confirm->OpenWindow();
    session.TakeInterfaceMap();
}

// The mirror of OpenFromPlayerToChest, but the index counts the save's chest records, unshown ones
// included.
void ChestInventoryController::OpenFromChestToPlayer(int index) {
    if (!isItOpen || preventCloseMainWindowIfConfirmationIsOpen) return;
    const std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    if (index < 0 || index >= static_cast<int>(records.size())) {
        engine::Log::Warning("The house chest was offered record " + std::to_string(index) +
                             ", which it does not hold; nothing is offered.");
        return;
    }
    preventCloseMainWindowIfConfirmationIsOpen = true;
    session.StopListening();
    session.ClosePanel();
    PlaySound("UI_OK_01");
    ChestIndex = index;
    const std::shared_ptr<ItemData> item = ItemOfRecord(records[static_cast<std::size_t>(index)]);
    if (engine::ui::Image* picture = ChestToBackImage.Get()) picture->sprite = item ? item->sprite : nullptr;
    if (WindowManager* confirm = confimrWindowChestToBack.Get()) confirm->OpenWindow();
    session.TakeInterfaceMap();
}

void ChestInventoryController::CloseConfirmations() {
    for (const engine::Ref<WindowManager>& confirm : {confimrWindowBackToChest, confimrWindowChestToBack})
        if (WindowManager* open = confirm.Get(); open && open->isItOpen) open->CloseWindow();
}

// Brings the panel back after a question. The focus goes to the back button, which a rebuild of
// the cells does not destroy.
void ChestInventoryController::ShowChestWindow() {
    CloseConfirmations();
    WindowManager* panel = chestWindow ? chestWindow.Get() : window.Get();
    if (panel && backButton) panel->StartButon = engine::Ref<engine::Object>(&backButton->GetObject());
    session.ShowPanel(panel);
    session.TakeInterfaceMap();
}

// Nothing has moved, so the cells and their indexes still hold and no rebuild is needed.
void ChestInventoryController::CancelMove() {
    if (!preventCloseMainWindowIfConfirmationIsOpen) return;
    preventCloseMainWindowIfConfirmationIsOpen = false;
    PlaySound("UI_OK_01");
    ShowChestWindow();
    ListenToClose();
    SetFocusLinks();
}

// Puts the whole offered stack into the chest. The flag is cleared at the start, so a second yes
// press finds no open question and moves nothing.
void ChestInventoryController::MoveFromPlayerToChest() {
    if (!preventCloseMainWindowIfConfirmationIsOpen) return;
    preventCloseMainWindowIfConfirmationIsOpen = false;
    PlaySound("UI_OK_01");
    ShowChestWindow();
    ItemsInventory* bag = Bag();
    if (bag && BackPackIndex >= 0 && BackPackIndex < static_cast<int>(bag->Items().size())) {
        // The entry is held here: taking the whole stack removes it from the bag.
        const ItemsInventory::Entry entry = bag->Items()[static_cast<std::size_t>(BackPackIndex)];
        const std::shared_ptr<ItemData> item = entry->item;
        const int quantity = entry->quantity;
        if (item && quantity > 0) {
            std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
            // A stack joins the item's existing record, 5 added to 3 making 8; an item the chest
            // does not hold yet gets a new record at the end.
            const int record = FirstRecordOf(item->id - 1);
            if (record >= 0)
                records[static_cast<std::size_t>(record)].quantity += quantity;
            else
                records.push_back(InventorySaveData{item->id - 1, quantity});
            BuildChestLists();
            DisplayItems(TabOf(*item));
            // The grid is told of the entry while the bag still holds it, before ConsumeItem takes
            // it out.
            if (ViewInventory* grid = InventoryController.Get()) grid->erraseUIObject(entry);
            bag->ConsumeItem(item, quantity, false);
            engine::Log::Info("Zad put " + std::to_string(quantity) + " " + item->name +
                              " into the house chest");
        }
        BuildPlayerSide();
    } else {
        engine::Log::Warning("The offered bag entry " + std::to_string(BackPackIndex) +
                             " is gone; nothing went into the chest.");
    }
    ListenToClose();
    SetFocusLinks();
}

// Takes a whole record back into the bag. The chest gives up its stack only after AddItem has
// agreed, so a refusal leaves the record untouched.
void ChestInventoryController::MoveFromChestToPlayer() {
    if (!preventCloseMainWindowIfConfirmationIsOpen) return;
    preventCloseMainWindowIfConfirmationIsOpen = false;
    PlaySound("UI_OK_01");
    ShowChestWindow();
    std::vector<InventorySaveData>& records = SaveData::current().InventoryChestitems;
    ItemsInventory* bag = Bag();
    const bool known = ChestIndex >= 0 && ChestIndex < static_cast<int>(records.size());
    // A copy, because the record it came from is lowered and perhaps erased below while its number
    // and quantity are still needed.
    const InventorySaveData record =
        known ? records[static_cast<std::size_t>(ChestIndex)] : InventorySaveData{};
    const std::shared_ptr<ItemData> item = known ? ItemOfRecord(record) : nullptr;
    if (!bag || !item || record.quantity <= 0) {
        engine::Log::Warning("The offered chest record " + std::to_string(ChestIndex) +
                             " names nothing the bag can take; the chest keeps it.");
        ListenToClose();
        return;
    }
    if (!bag->AddItem(item, record.quantity, true, true)) {
        engine::Log::Info(std::string(FullBagLog));
        ListenToClose();
        return;
    }
    BuildPlayerSide();
    // Found again by number, not by ChestIndex. A stack of 8 less the 8 taken is 0 and the record
    // goes, which shifts every later index; the lists and cells are therefore rebuilt.
    const int first = FirstRecordOf(record.IDItem);
    if (first >= 0) {
        records[static_cast<std::size_t>(first)].quantity -= record.quantity;
        if (records[static_cast<std::size_t>(first)].quantity <= 0)
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(first));
    }
    BuildChestLists();
    DisplayItems(currentTabOpened);
    engine::Log::Info("Zad took " + std::to_string(record.quantity) + " " + item->name +
                      " from the house chest");
    ListenToClose();
    SetFocusLinks();
}

// Spreads the cells evenly over the bar, from 0 for the first to 1 for the last: of 5 stacks,
// index 2 gives 2 / 4 = 0.5 and the text 3/5. A single stack gives 0, which avoids dividing by
// zero.
void ChestInventoryController::SetSelectedPlayerObj(int index) {
    const int count = static_cast<int>(CreatedItemsPlayer.size());
    if (count <= 0 || index < 0 || index >= count) return;
    if (engine::ui::Scrollbar* bar = scrollBar.Get())
        bar->SetValue(count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f);
    if (engine::ui::Text* counter = textQuantityItemsPlayer.Get())
        counter->text = std::to_string(count - index) + "/" + std::to_string(count);
}

// The same spread for the chest's bar, counted over the cells of the shown tab and without a
// counter text.
void ChestInventoryController::SetSelectedPChestObj(int index) {
    const int count = static_cast<int>(CreatedItemsChest.size());
    if (count <= 0 || index < 0 || index >= count) return;
    if (engine::ui::Scrollbar* bar = scrollBarChest.Get())
        bar->SetValue(count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f);
}
