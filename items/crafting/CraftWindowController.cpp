/*
 * Runs a crafting window from opening to the hero's release. SetUpWindow builds a button per
 * recipe and selects the first; SetItem redraws the materials and fee for the chosen recipe;
 * CreateObject checks, takes the materials, hands over the result and redraws. The coins spent are
 * added up per craft space and turned into friendship hearts, which may earn a selfie. CloseWindow
 * starts a routine that shows that selfie and waits a moment before the hero is freed. The chosen
 * index, the recipe buttons and the save records are shared by these steps.
 */
#include "items/crafting/CraftWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/CraftableButtonController.h"
#include "items/crafting/CraftableData.h"
#include "npc/villagers/NPCMainController.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>

namespace {

void Play(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(sound);
}

// Null with no hero in place; CreateObject then refuses, while SetItem draws the materials as none
// held.
ItemsInventory* Bag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Shake(const engine::Ref<TweenUtilities>& shake) {
    if (TweenUtilities* tween = shake.Get()) tween->TweenAll();
}

// Null for an index outside the children, so a cell template with fewer parts just leaves those
// parts undrawn.
engine::Object* Child(engine::Object& parent, int index) {
    const auto& children = parent.transform.Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(index)]->GetObject();
}

template <class T> T* ChildComponent(engine::Object& parent, int index) {
    engine::Object* child = Child(parent, index);
    return child ? child->GetComponent<T>() : nullptr;
}

std::string VillagerName(const engine::Ref<NPCMainController>& npc) {
    const NPCMainController* villager = npc.Get();
    return villager ? villager->idName : std::string();
}

} // namespace

// Works out the bag as it will be once the materials are taken, without touching it. A stack used
// up frees its entry: with 20 entries of 20 and a material held 3, needed 3, entries drops to 19
// and a new stack fits. An item already held needs room in its own stack instead: 9 held with a
// limit of 10 gives 10 and fits, while 10 held gives 11 and does not.
bool CraftWindowController::CraftedItemFits(const ItemsInventory& bag, const ItemData& item) {
    if (ItemsInventory::IsKeyItem(item.id)) return true;
    int entries = static_cast<int>(bag.Items().size());
    int heldOfItem = -1; // no stack of the item
    if (const ItemsInventory::Entry stack = bag.GetItemByItemData(&item)) heldOfItem = stack->quantity;
    for (const craftsMaterials& material : item.craftOptions.materials) {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(material.requiredMaterials.get());
        if (!stack) continue;
        const int left = stack->quantity - std::max(1, material.requiredQnt);
        if (left <= 0) --entries;
        // When the recipe uses the very item it makes, the rest is what counts: 4 held and 2
        // needed leaves 2, so 3 is tested against the limit. Used up entirely, it goes back to -1
        // and needs a free entry like a new item.
        if (material.requiredMaterials.get() == &item) heldOfItem = left > 0 ? left : -1;
    }
    if (heldOfItem >= 0) return heldOfItem + 1 <= bag.MaxQntPerObject;
    return entries < bag.inventorySize;
}

// A record is added only when none has the name, so crafting the same quest item again makes no
// second one.
void CraftWindowController::SaveShopQuest(const std::string& questName) {
    std::vector<ShopQuestSaveData>& quests = SaveData::current().ShopQuests;
    bool found = false;
    for (ShopQuestSaveData& record : quests)
        if (record.QuestName == questName) {
            found = true;
            if (record.isItDone != 1) record.isItDone = 1;
        }
    if (!found) quests.push_back({questName, 1});
    engine::Log::Info("The shop quest " + questName + " is done");
}

// Null without craft data, for an index outside the recipe list, or for a slot that holds no item,
// so callers need a single test.
std::shared_ptr<ItemData> CraftWindowController::SelectedRecipe() const {
    if (!dataCraft || indexSelection < 0 ||
        indexSelection >= static_cast<int>(dataCraft->ObjectsToCraft.size()))
        return nullptr;
    return dataCraft->ObjectsToCraft[static_cast<size_t>(indexSelection)];
}

// Order matters: the old buttons go before new ones are made, and SetItem comes after them because
// it marks the chosen button. Called while the window is open, it rebuilds the contents for the
// new data but does not open the session a second time.
void CraftWindowController::SetUpWindow(std::shared_ptr<CraftableData> data, NPCMainController* villager) {
    if (!data) {
        engine::Log::Warning("CraftWindowController: no craft data given; the window stays closed",
                             &GetObject());
        // No window opens on this path, so no later close would drop the hero's interacting flag.
        if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
        return;
    }
    session.HoldHero();
    dataCraft = std::move(data);
    npc = engine::Ref<NPCMainController>(villager);
    ErraseList();
    CreateButons();
    SetItem(0);
    SetText(coinsText.Get(), std::to_string(SaveData::current().PlayerCoins));
    // SetItem returns before storing an index when the recipe list is empty, so the index is reset
    // here as well.
    indexSelection = 0;

    // CountMoneySpent adds only to an existing record of this craft space, so one must be there
    // before anything is crafted.
    std::vector<CraftDataSave>& crafts = SaveData::current().Crafts;
    if (std::none_of(crafts.begin(), crafts.end(), [&](const CraftDataSave& record) {
            return record.CraftIndex == dataCraft->CraftSpaceIndex;
        }))
        crafts.push_back({dataCraft->CraftSpaceIndex, 0});

    if (!isItOpen) {
        // A close that comes through the session runs CloseWindow too, so the selfie and the
        // hero's release are not skipped.
        session.Open(window.Get(), [this] { CloseWindow(); });
        isItOpen = true;
    }
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
        if (!craftableButtons.empty())
            if (engine::ui::Button* first = craftableButtons.front().Get())
                events->SetSelectedGameObject(&first->GetObject());
    engine::Log::Info("The craft space " + std::to_string(dataCraft->CraftSpaceIndex) + " opened with " +
                      std::to_string(craftableButtons.size()) + " recipes");
}

// Both lists are emptied together because they describe the same buttons.
void CraftWindowController::ErraseList() {
    for (const engine::Ref<engine::Object>& button : CractafleObjects)
        if (engine::Object* object = button.Get()) object->GetRuntime().Destroy(*object);
    CractafleObjects.clear();
    craftableButtons.clear();
}

// Makes one button per recipe, in recipe order, so a button's place in craftableButtons equals its
// recipe's index. SetItem and the navigation rely on that match, which is why a null recipe still
// gets a button, only without a picture.
void CraftWindowController::CreateButons() {
    engine::Object* row = scrollButons.Get();
    if (!dataCraft || !row || !butonTemplate) return;
    const engine::Ref<CraftWindowController> self(this);
    for (int index = 0; index < static_cast<int>(dataCraft->ObjectsToCraft.size()); ++index) {
        const std::shared_ptr<ItemData>& recipe = dataCraft->ObjectsToCraft[static_cast<size_t>(index)];
        engine::ui::Button& button = butonTemplate(*row, index);
        button.GetObject().name = "Recipe" + std::to_string(index);
        CractafleObjects.emplace_back(&button.GetObject());
        craftableButtons.emplace_back(&button);
        CraftableButtonController* recipeButton = button.GetComponent<CraftableButtonController>();
        // Parts the template already carries are kept; only what is missing is added or filled in,
        // here and below.
        if (!recipeButton) recipeButton = &button.GetObject().AddComponent<CraftableButtonController>();
        recipeButton->index = index;
        recipeButton->manager = engine::Ref<CraftWindowController>(this);
        if (!recipeButton->backgroundImage)
            recipeButton->backgroundImage =
                engine::Ref<engine::ui::Image>(button.GetObject().GetComponent<engine::ui::Image>());
        // Only the first direct child with an image takes the recipe's sprite; later pictures in
        // the template stay as they are.
        for (engine::Transform* child : button.GetObject().transform.Children())
            if (engine::ui::Image* picture = child->GetObject().GetComponent<engine::ui::Image>()) {
                picture->sprite = recipe ? recipe->sprite : nullptr;
                if (!recipeButton->itemImage)
                    recipeButton->itemImage = engine::Ref<engine::ui::Image>(picture);
                break;
            }
        // A state without a sprite of its own falls back to the one the background has now.
        if (const engine::ui::Image* background = recipeButton->backgroundImage.Get()) {
            if (!recipeButton->normalBackground) recipeButton->normalBackground = background->sprite;
            if (!recipeButton->backgroundWhenSelected)
                recipeButton->backgroundWhenSelected = background->sprite;
        }
        // The listener holds a Ref and tests it at each press, so a press after the controller is
        // gone does nothing.
        const engine::Ref<CraftableButtonController> chooser(recipeButton);
        button.onClick.AddListener([chooser] {
            if (CraftableButtonController* chosen = chooser.Get()) chosen->SetToolToCraft();
        });
    }
    // The links point at neighbouring buttons, so they are set once the whole row exists.
    SetupButtonNavigation();
}

// Left and right wrap around the row. Adding count before the remainder keeps the index from going
// negative: with 4 buttons, index 0 goes left to (0 - 1 + 4) % 4 = 3, and index 3 goes right to 4
// % 4 = 0. A lone button links to itself.
void CraftWindowController::SetupButtonNavigation() {
    const int count = static_cast<int>(craftableButtons.size());
    for (int index = 0; index < count; ++index) {
        engine::ui::Button* button = craftableButtons[static_cast<size_t>(index)].Get();
        if (!button) continue;
        engine::ui::Navigation& nav = button->navigation;
        nav.mode = engine::ui::NavigationMode::Explicit;
        nav.selectOnLeft = engine::Ref<engine::ui::Selectable>(
            craftableButtons[static_cast<size_t>((index - 1 + count) % count)].Get());
        nav.selectOnRight = engine::Ref<engine::ui::Selectable>(
            craftableButtons[static_cast<size_t>((index + 1) % count)].Get());
        nav.selectOnDown = engine::Ref<engine::ui::Selectable>(craftButton.Get());
        nav.selectOnUp = {};
    }
}

// Up from the craft button leads back to the chosen recipe, so SetItem calls this again after
// drawing one. An index with no button clears the link.
void CraftWindowController::SetupCraftButtonNavigation() {
    engine::ui::Button* craft = craftButton.Get();
    if (!craft) return;
    engine::ui::Button* chosen =
        indexSelection >= 0 && indexSelection < static_cast<int>(craftableButtons.size())
            ? craftableButtons[static_cast<size_t>(indexSelection)].Get()
            : nullptr;
    craft->navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(chosen);
    craft->navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(exitButton.Get());
}

// Also serves as a refresh: CreateObject calls it with the unchanged index so that counts, colours
// and fee follow the bag and coins just spent. The index is clamped, so with 5 recipes 7 becomes 4
// and -1 becomes 0; an empty list changes nothing.
void CraftWindowController::SetItem(int index) {
    if (!dataCraft) return;
    const int count = static_cast<int>(dataCraft->ObjectsToCraft.size());
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    indexSelection = index;
    // The old cells go before the null recipe test further down, so an empty slot shows no
    // leftovers of the previous recipe.
    for (const engine::Ref<engine::Object>& cell : materialsToCraft)
        if (engine::Object* object = cell.Get()) object->GetRuntime().Destroy(*object);
    materialsToCraft.clear();
    for (int i = 0; i < static_cast<int>(craftableButtons.size()); ++i)
        if (engine::ui::Button* button = craftableButtons[static_cast<size_t>(i)].Get()) {
            if (CraftableButtonController* recipeButton = button->GetComponent<CraftableButtonController>()) {
                if (i == index)
                    recipeButton->SelectTool();
                else
                    recipeButton->GoBackgroundNormal();
            } else {
                const float scale = i == index ? CraftableButtonController::SelectedScale : 1.0f;
                button->GetObject().transform.SetLocalScale({scale, scale, 1.0f});
            }
            if (engine::ui::Image* background = button->GetObject().GetComponent<engine::ui::Image>())
                background->color =
                    i == index ? backgroundNormalCraftMats : engine::Color{0.8f, 0.75f, 0.7f, 1.0f};
        }
    // With one recipe there is nowhere to scroll.
    scrollValue = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    internalIdex = index;

    const std::shared_ptr<ItemData> recipe = dataCraft->ObjectsToCraft[static_cast<size_t>(index)];
    if (!recipe) return;
    const ItemsInventory* bag = Bag();
    engine::Object* cells = parentObjectsCraftMats.Get();
    if (cells && templateCraftMats)
        for (const craftsMaterials& material : recipe->craftOptions.materials) {
            engine::Object& cell = templateCraftMats(*cells, static_cast<int>(materialsToCraft.size()));
            materialsToCraft.emplace_back(&cell);
            // A required count of 0 or less is read as 1, the same rule CreateObject and
            // CraftedItemFits use, so the cell shows what will really be taken.
            const int required = std::max(1, material.requiredQnt);
            const ItemsInventory::Entry stack =
                bag ? bag->GetItemByItemData(material.requiredMaterials.get()) : nullptr;
            const int held = stack ? stack->quantity : 0;
            if (engine::ui::Image* picture = ChildComponent<engine::ui::Image>(cell, CellPicture))
                picture->sprite = material.requiredMaterials ? material.requiredMaterials->sprite : nullptr;
            // Holding 3 where 5 are needed reads 3/5 and gets the red background below; 5/5 gets
            // the normal one.
            SetText(ChildComponent<engine::ui::Text>(cell, CellCount),
                    std::to_string(held) + "/" + std::to_string(required));
            if (engine::ui::Image* background = ChildComponent<engine::ui::Image>(cell, CellBackground))
                background->color = held >= required ? backgroundNormalCraftMats : backgroundRedCraftMats;
        }
    if (engine::ui::Text* fee = moneyText.Get()) {
        fee->text = "+" + std::to_string(recipe->craftOptions.price);
        // Red only when the coins fall short: 50 coins against a price of 50 stays white.
        fee->color = SaveData::current().PlayerCoins < recipe->craftOptions.price ? engine::Color{1, 0, 0, 1}
                                                                                  : engine::Color::White();
    }
    // No cell follows the last one, so its separator is hidden.
    if (!materialsToCraft.empty())
        if (engine::Object* last = materialsToCraft.back().Get())
            if (engine::Object* separator = Child(*last, CellSeparator)) separator->SetActive(false);
    SetupCraftButtonNavigation();
}

// Stops at the last recipe instead of wrapping. For an empty list the minimum is -1, and SetItem
// returns before using it.
void CraftWindowController::NextItem() {
    if (!dataCraft) return;
    SetItem(std::min(indexSelection + 1, static_cast<int>(dataCraft->ObjectsToCraft.size()) - 1));
}

void CraftWindowController::PreviusItem() {
    SetItem(std::max(indexSelection - 1, 0));
}

// Loads the villager's level into currentFriendshipLevel. When there is no record it adds one at
// level 0 and returns false with the level not yet read, so the caller has to ask again.
bool CraftWindowController::ReadSaveDataForNPC() {
    const std::string name = VillagerName(npc);
    for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == name) {
            currentFriendshipLevel = record.level;
            return true;
        }
    SaveData::current().FriendshipLevels.push_back({name, 0, 0});
    return false;
}

// Adds the price to this craft space's running total and raises friendship to the hearts that
// total earns. Needs dataCraft set, which CreateObject ensures through SelectedRecipe. With a
// level of 3, still below MaxHearts, and a target of 5, gained is 2, so the level becomes 5 and
// two hearts are shown; a target of 3 or lower leaves the level as it is.
void CraftWindowController::CountMoneySpent(int price) {
    for (CraftDataSave& record : SaveData::current().Crafts) {
        if (record.CraftIndex != dataCraft->CraftSpaceIndex) continue;
        engine::Log::Info("Money Spend Added");
        record.moneySpendInCraftShop += price;
        const int target = dataCraft->HeartsFor(record.moneySpendInCraftShop);
        engine::Log::Info("Hearts for the coins spent here: " + std::to_string(target));
        // With no record, the first call adds one and returns false, and the second finds it, so
        // two calls are the most needed.
        while (!ReadSaveDataForNPC()) {
        }
        if (currentFriendshipLevel < MaxHearts && target > currentFriendshipLevel) {
            const int gained = target - currentFriendshipLevel;
            const std::string name = VillagerName(npc);
            for (FriendshipLevel& friendship : SaveData::current().FriendshipLevels)
                if (friendship.NPCName == name) friendship.level += gained;
            engine::Log::Info(name + " is now a friend of " + std::to_string(target) + " hearts");
            currentFriendshipLevel = target;
            StartRoutine(ShowHearts(gained));
        }
    }
}

// The friendship level is already raised when this starts; the total of hearts collected, the HUD
// counter and the pop-up follow after the delay. The total is raised before the counter is told to
// update.
engine::Routine CraftWindowController::ShowHearts(int count) {
    co_await engine::WaitForSeconds{HeartsDelaySeconds};
    SaveData::current().HeartsCollected += count;
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* counter = hub->GetHeartsUI())
            if (HeartsControllerUI* hearts = counter->GetComponent<HeartsControllerUI>())
                hearts->UpdateHeartsValues();
    HeroBody* hero = HeroBody::Current();
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        popUp->ShowIndicador(0, nullptr, 0, count, false);
}

// The hero's own coins are the base when there is a hero, the save's otherwise, and the result is
// given to both. It does not test the balance; CreateObject must have done so first.
void CraftWindowController::PayFee(int price) {
    HeroBody* hero = HeroBody::Current();
    const int coins = (hero ? hero->coins() : SaveData::current().PlayerCoins) - price;
    if (hero) hero->coins(coins);
    SaveData::current().SetCoins(coins);
    Play("LV_00_UI_BUY");
    SetText(coinsText.Get(), std::to_string(SaveData::current().PlayerCoins));
}

// The refusals for materials, coins and bag room all come before the first change, so a failed
// attempt costs nothing. After them the price is counted toward friendship, the materials are
// taken, the result is given and the fee is paid.
void CraftWindowController::CreateObject() {
    const std::shared_ptr<ItemData> recipe = SelectedRecipe();
    ItemsInventory* bag = Bag();
    if (!isItOpen || !recipe || !bag) return;
    for (const craftsMaterials& material : recipe->craftOptions.materials) {
        const ItemsInventory::Entry stack = bag->GetItemByItemData(material.requiredMaterials.get());
        if (!stack) {
            engine::Log::Info("Crafting " + recipe->name + ": a material is missing");
            Shake(shakeRequirements);
            return;
        }
        if (stack->quantity < std::max(1, material.requiredQnt)) {
            engine::Log::Info("Crafting " + recipe->name + ": too few of " + stack->item->name);
            Shake(shakeMoney);
            return;
        }
    }
    const int price = recipe->craftOptions.price;
    if (SaveData::current().PlayerCoins < price) {
        engine::Log::Info("Crafting " + recipe->name + ": too few coins");
        Shake(shakeMoney);
        return;
    }
    // The bridge is not put in the bag, so it needs no room there. A recipe with the bridge's id
    // but a shop quest name is treated as an ordinary item.
    const bool bridge = recipe->id == ForestBridgeId && recipe->shopQuestName.empty();
    // Asked before anything is taken: a refused item must cost neither materials nor fee.
    if (!bridge && !CraftedItemFits(*bag, *recipe)) {
        engine::Log::Info("Crafting " + recipe->name + ": the bag has no room for it; nothing was taken");
        if (engine::ui::Image* full = inventoryFull.Get()) full->color = engine::Color::White();
        Shake(shakeInventoryFull);
        Play("UI_MOCHILA_LLENA_04");
        return;
    }
    CountMoneySpent(price);
    // Taken before the new item is added, since CraftedItemFits counted on the entries and stack
    // room this frees.
    for (const craftsMaterials& material : recipe->craftOptions.materials)
        bag->ConsumeItem(material.requiredMaterials, std::max(1, material.requiredQnt), false);

    if (bridge) {
        HubStory* hub = HubStory::Current();
        if (hub && hub->GetBuildForestBridge().HasListeners()) hub->GetBuildForestBridge().Invoke();
        // Saved whether or not the event above had a listener.
        SaveData::current().BeaverForestBridgeBuilt = 1;
        PayFee(price);
        engine::Log::Info("Crafted the forest bridge for " + std::to_string(price) + " coins");
        // CountMoneySpent has already raised the friendship level, so this close can show a selfie
        // earned by this very purchase.
        CloseWindow();
        return;
    }
    if (!bag->AddItem(recipe, 1, false, true))
        engine::Log::Info("Backpack is full, you can not take chest item");
    // An item with a shop quest is recorded as a finished quest; only the others are passed to the
    // treasures controller.
    if (!recipe->shopQuestName.empty())
        SaveShopQuest(recipe->shopQuestName);
    else if (HubWindows* hub = HubWindows::Current())
        if (FishesController* treasures = hub->GetTreasuresController()) treasures->TrapFish(recipe);
    PayFee(price);
    engine::Log::Info("Crafted 1 " + recipe->name + " for " + std::to_string(price) + " coins");
    // Comes after PayFee, because the fee's colour compares the price with the saved coins.
    SetItem(indexSelection);
}

// The flag falls first, so a second close returns at once, even one that arrives while the session
// is closing. The hero stays held until FinishClosing. An inactive object skips the routine, and
// with it the selfie and the wait.
void CraftWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    session.CloseKeepingHero();
    engine::Log::Info("The craft space closed");
    if (GetObject().ActiveInHierarchy())
        StartRoutine(stopPlayer());
    else
        FinishClosing();
}

// A selfie is owed when a record of the villager has reached MaxHearts and its selfieShowed is
// still 0. Setting it to 1 afterwards keeps the next close from showing the picture again; the
// mark is set even when the craft data has no selfie.
engine::Routine CraftWindowController::stopPlayer() {
    const std::string name = VillagerName(npc);
    auto owed = [&name] {
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == name && record.selfieShowed == 0 && record.level >= MaxHearts) return true;
        return false;
    };
    if (owed()) {
        // One picture for the villager, however many records name it.
        if (dataCraft && dataCraft->haveSelfie) co_await ShowSelfieRoutine();
        // The records are looked up afresh after the picture, since a reference kept across the
        // wait could dangle if the list grew meanwhile.
        for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == name && record.selfieShowed == 0 && record.level >= MaxHearts)
                record.selfieShowed = 1;
    }
    co_await engine::WaitForSeconds{ClosingSeconds};
    FinishClosing();
}

// The unlock goes to two places, the save's record and the loaded catalogue, and CheckSelfies is
// called after both. An id the save does not hold gets no new record.
void CraftWindowController::UnlockSelfie(int selfieId) {
    for (SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
        if (selfie.id == selfieId) selfie.isUnlocked = 1;
    HubWindows* hub = HubWindows::Current();
    SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    if (SelfiesData* selfies = catalogue ? catalogue->selfiesData.get() : nullptr)
        for (SelfiesData::Selfie& selfie : selfies->selfies)
            if (selfie.id == selfieId) selfie.isUnlocked = true;
    if (hub) HubWorld::Current()->CheckSelfies();
    engine::Log::Info(VillagerName(npc) + "'s selfie unlocked");
}

// Null when the hub, the catalogue or the id is not found.
std::shared_ptr<engine::Sprite> CraftWindowController::GetSpriteFromIndex(int selfieId) {
    HubWindows* hub = HubWindows::Current();
    SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    if (const SelfiesData* selfies = catalogue ? catalogue->selfiesData.get() : nullptr)
        for (const SelfiesData::Selfie& selfie : selfies->selfies)
            if (selfie.id == selfieId) return selfie.selfieImage;
    return nullptr;
}

// Unlocking comes first, so LoadSaveDataInfo runs with the flags already set. The two waits at the
// end run in turn: the timed picture, then the closing of the illustration, and only then does
// stopPlayer go on.
engine::Routine CraftWindowController::ShowSelfieRoutine() {
    const int selfieId = dataCraft ? dataCraft->selfieIndex : 0;
    UnlockSelfie(selfieId);
    HubWindows* hub = HubWindows::Current();
    if (SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr)
        catalogue->LoadSaveDataInfo();
    SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr;
    if (!window) {
        // The unlock is kept; only the picture is missed.
        engine::Log::Warning("The craft space has no side-story window to show selfie " +
                             std::to_string(selfieId));
        co_return;
    }
    engine::Log::Info("The craft space shows selfie " + std::to_string(selfieId));
    co_await window->ShowTimedSelfieRoutine(GetSpriteFromIndex(selfieId), SelfieSeconds);
    co_await window->CloseSideStoryIllustration();
}

// The last step shared by the ways of closing an open window; the hero is released last, once the
// selection is cleared and the HUD's pause window and bag are active again.
void CraftWindowController::FinishClosing() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    session.ReleaseHero();
}

// An open window is closed here in one go, without the routine, so an owed selfie keeps
// selfieShowed at 0 and can still be shown at a later close.
void CraftWindowController::OnDeactivate() {
    // The window may be closed while stopPlayer is still waiting with the hero held, so the
    // release is done here too.
    if (!isItOpen) {
        session.ReleaseHero();
        return;
    }
    isItOpen = false;
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    session.CloseKeepingHero();
    FinishClosing();
}
