/*
 * Passes requests from the rest of the game to the windows that carry them out. A window method
 * reads one held reference and, if it gives an object, hands the arguments to that window's
 * set-up, open or close method; if it gives null, the call ends with nothing shown and nothing
 * logged. The controller notices work differently: they are searched for in the scene on each call
 * and kept as handles. The inventory methods reach the bag through HeroBag(); filling it runs as a
 * routine after a delay, while clearing it happens at once.
 */
#include "activities/WindowMusicController.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/BankController.h"
#include "items/ChestConfirmationController.h"
#include "items/ChestInventoryController.h"
#include "items/CraftWindowController.h"
#include "items/CraftableData.h"
#include "items/DropWindowController.h"
#include "items/InventoryItem.h"
#include "items/ItemData.h"
#include "items/ItemsInventory.h"
#include "items/ShopController.h"
#include "items/ShopData.h"
#include "player/PlayerController.h"
#include "quests/HanzoBooksWindowController.h"
#include "quests/NPCInteractionWindow.h"
#include "screens/ControllerIndicadorController.h"
#include "screens/FishesAquariumUI.h"
#include "screens/FlowersStoreUIController.h"
#include "tower/TowerSelectionController.h"

void GameController::SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) {
    // shopData is moved only once a window is found; with none, the parameter just gives up its
    // share when the call returns. npc and hearts are plain pointers that nothing here owns.
    if (ShopController* window = shop.Get())
        window->SetUpShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}

void GameController::SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                        bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) {
    // Same controller type and arguments as SendToShop; only the handle differs, so a change to
    // SetUpShop affects both shops.
    if (ShopController* window = shopEzraTickets.Get())
        window->SetUpShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}

void GameController::OpenBank() {
    if (BankController* window = bank.Get()) window->OpenBankWindow();
}

void GameController::SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc,
                                      bool isCafeteria) {
    // The flag picks the handle before it is read, so there is no fallback: with isCafeteria true
    // and craftSpacePasteleria empty, craftSpace is not tried and nothing opens.
    if (CraftWindowController* window = (isCafeteria ? craftSpacePasteleria : craftSpace).Get())
        window->SetUpWindow(std::move(craftData), npc);
}

void GameController::OpenChestWindow() {
    if (ChestInventoryController* window = chestWindow.Get()) window->OpenWindow();
}

void GameController::OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping,
                                    ItemSource* picked) {
    if (DropWindowController* window = dropWiwndow.Get())
        window->SetUpWindow(std::move(entry), itItDroping, picked);
}

void GameController::OpenConfirmationChestWindow() {
    if (ChestConfirmationController* window = chestConfirmationController.Get()) window->OpenWindow();
}

void GameController::ShowNPCInteractionOptions() {
    if (NPCInteractionWindow* window = npcInteractionWindow.Get()) window->OpenWindow();
}

void GameController::HideNPCInteractionOptions() {
    if (NPCInteractionWindow* window = npcInteractionWindow.Get()) window->CloseWindow();
}

void GameController::OpenHanzoBooks(int bookID) {
    if (HanzoBooksWindowController* window = hanzoBookController.Get()) window->OpenWindow(bookID);
}

void GameController::CloseHanzoBooks() {
    if (HanzoBooksWindowController* window = hanzoBookController.Get()) window->CloseWindow();
}

void GameController::ShowUITowerSelection() {
    if (TowerSelectionController* window = towerSelectionUI.Get()) window->setWindow(true);
}

void GameController::OpenMusicWindow(Enums::TypeOfInstrument instrumentType,
                                     std::shared_ptr<ItemData> instrument) {
    if (WindowMusicController* window = MusicWindow.Get())
        window->SetUpWindow(instrumentType, std::move(instrument));
}

void GameController::OpenFishesVillageAquariumUI() {
    if (FishesAquariumUI* window = fishesVillage.Get()) window->OpenWindow();
}

void GameController::OpenFishesBeachAquariumUI() {
    if (FishesAquariumUI* window = fishesBeach.Get()) window->OpenWindow();
}

void GameController::OpenFlowersShopUI() {
    if (FlowersStoreUIController* window = flowerUIController.Get()) window->OpenWindow();
}

void GameController::ShowControllerIndicador(bool controllerConecter) {
    // The list is rebuilt on each call; without the clear, a second call would add the same
    // notices again and signal them twice.
    ControllersIndicadors.clear();
    for (ControllerIndicadorController* indicator :
         GetRuntime().FindObjectsOfType<ControllerIndicadorController>(false))
        ControllersIndicadors.emplace_back(indicator);
    // Through the handles: a notice may switch another one's object off while it shows.
    for (const engine::Ref<ControllerIndicadorController>& indicator : ControllersIndicadors)
        if (ControllerIndicadorController* notice = indicator.Get()) notice->SetIndicador(controllerConecter);
}

// Returns before the bag is filled, so code that follows this call cannot count on the items being
// there yet.
void GameController::SetUpInventory() {
    StartRoutine(SetUpInventoryLater());
}

engine::Routine GameController::SetUpInventoryLater() {
    // The bag and the saved list are both looked up after the wait, so a change of hero or items
    // made during the delay is the one that counts.
    co_await engine::WaitForSeconds{InventorySetUpDelay};
    if (ItemsInventory* bag = HeroBag()) bag->SetUpInventory(SaveData::current().Inventoryitems, false);
}

void GameController::ClearInventory() {
    if (ItemsInventory* bag = HeroBag()) bag->ClearIventory();
}
