/*
 * Carries window requests to the handles the hub keeps, testing each handle before the call. Where
 * time is involved, a routine runs on the hub: the delayed stop and resume of the hero, the
 * journal's showing of a new entry, the bag upgrade and the release after the Catniss puzzle. The
 * timed stop and resume share playerDelayHold, while the puzzle keeps catnissHold from its opening
 * until a short delay after its closing. Since a window may go while a routine waits, the journal
 * routine fetches it from the hub again instead of keeping a pointer across the wait.
 */
#include "foundation/core/HubWindowOpeners.h"
#include "activities/music/WindowMusicController.h"
#include "cinematics/tutorials/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/DropWindowController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/chests/ChestConfirmationController.h"
#include "items/chests/ChestInventoryController.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableData.h"
#include "items/shop/BankController.h"
#include "items/shop/ShopController.h"
#include "items/shop/ShopData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/journal/FishesAquariumUI.h"
#include "screens/journal/FlowersStoreUIController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/prompts/ControllerIndicadorController.h"
#include "tower/elevator/TowerSelectionController.h"
#include "world/travel/TeleportWindowController.h"

void HubWindowOpeners::SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                  bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) {
    // shopData came in by value, so moving it on hands over this call's own share and leaves the
    // caller's pointer untouched.
    if (ShopController* window = hub.shop.Get())
        window->SetUpShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}

// Makes the same SetUpShop call as SendToShop, on a second ShopController; a change to that call
// concerns both methods.
void HubWindowOpeners::SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                          bool applyDiscount, bool isItBuyer,
                                          engine::ParticleSystem* hearts) {
    if (ShopController* window = hub.shopEzraTickets.Get())
        window->SetUpShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}

void HubWindowOpeners::OpenBank() {
    if (BankController* window = hub.bank.Get()) window->OpenBankWindow();
}

void HubWindowOpeners::SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc,
                                        bool isCafeteria) {
    // Both craft spaces share one window type, so the flag picks a handle and not a class: true
    // takes craftSpacePasteleria, false takes craftSpace. If the chosen handle is empty, the other
    // is not tried.
    if (CraftWindowController* window = (isCafeteria ? hub.craftSpacePasteleria : hub.craftSpace).Get())
        window->SetUpWindow(std::move(craftData), npc);
}

void HubWindowOpeners::OpenChestWindow() {
    if (ChestInventoryController* window = hub.chestWindow.Get()) window->OpenWindow();
}

void HubWindowOpeners::OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping,
                                      ItemSource* picked) {
    if (DropWindowController* window = hub.dropWiwndow.Get())
        window->SetUpWindow(std::move(entry), itItDroping, picked);
}

void HubWindowOpeners::OpenConfirmationChestWindow() {
    if (ChestConfirmationController* window = hub.chestConfirmationController.Get()) window->OpenWindow();
}

void HubWindowOpeners::ShowNPCInteractionOptions() {
    if (NPCInteractionWindow* window = hub.npcInteractionWindow.Get()) window->OpenWindow();
}

void HubWindowOpeners::HideNPCInteractionOptions() {
    if (NPCInteractionWindow* window = hub.npcInteractionWindow.Get()) window->CloseWindow();
}

void HubWindowOpeners::OpenHanzoBooks(int bookID) {
    if (HanzoBooksWindowController* window = hub.hanzoBookController.Get()) window->OpenWindow(bookID);
}

void HubWindowOpeners::CloseHanzoBooks() {
    if (HanzoBooksWindowController* window = hub.hanzoBookController.Get()) window->CloseWindow();
}

void HubWindowOpeners::ShowUITowerSelection() {
    if (TowerSelectionController* window = hub.towerSelectionUI.Get()) window->setWindow(true);
}

void HubWindowOpeners::OpenMusicWindow(Enums::TypeOfInstrument instrumentType,
                                       std::shared_ptr<ItemData> instrument) {
    if (WindowMusicController* window = hub.MusicWindow.Get())
        window->SetUpWindow(instrumentType, std::move(instrument));
}

// The village and beach aquariums are two windows of one type; only the handle differs between
// this method and the next.
void HubWindowOpeners::OpenFishesVillageAquariumUI() {
    if (FishesAquariumUI* window = hub.fishesVillage.Get()) window->OpenWindow();
}

void HubWindowOpeners::OpenFishesBeachAquariumUI() {
    if (FishesAquariumUI* window = hub.fishesBeach.Get()) window->OpenWindow();
}

void HubWindowOpeners::OpenFlowersShopUI() {
    if (FlowersStoreUIController* window = hub.flowerUIController.Get()) window->OpenWindow();
}

void HubWindowOpeners::ShowControllerIndicador(bool controllerConecter) {
    // The list is rebuilt on each call, so notices from an earlier search neither linger in it nor
    // get told twice.
    hub.ControllersIndicadors.clear();
    for (ControllerIndicadorController* indicator :
         hub.GetRuntime().FindObjectsOfType<ControllerIndicadorController>(false))
        hub.ControllersIndicadors.emplace_back(indicator);
    // Through the handles: a notice may switch another one's object off while it shows.
    for (const engine::Ref<ControllerIndicadorController>& indicator : hub.ControllersIndicadors)
        if (ControllerIndicadorController* notice = indicator.Get()) notice->SetIndicador(controllerConecter);
}

void HubWindowOpeners::OpenTutorial() {
    if (TutorialWindowController* tutorial = hub.tutorialWindow.Get()) tutorial->showWindow();
}

void HubWindowOpeners::OpenMapWindow() {
    if (MapWindowController* map = hub.mapController.Get()) map->OpenWindow();
}

void HubWindowOpeners::OpenTeleportWindow() {
    if (TeleportWindowController* travel = hub.teleportController.Get()) travel->OpenWindow();
}

void HubWindowOpeners::OpenCoronyaConfirmationWindow() {
    if (WindowManager* window = hub.coronyaConfirmationWindow.Get()) window->OpenWindow();
}

void HubWindowOpeners::CloseCoronyaConfirmationWindow() {
    if (WindowManager* window = hub.coronyaConfirmationWindow.Get()) window->CloseWindow();
}

// Each call starts a routine of its own, so with a stop and a resume both pending the shorter
// delay acts first: a stop of 2 seconds followed at once by a resume of 0.5 releases at 0.5 and
// holds at 2.
void HubWindowOpeners::StopPlayerMovementDelay(float delay) {
    hub.StartRoutine(PlayerDelay(delay, true));
}

void HubWindowOpeners::ResumePlayerMovementDelay(float delay) {
    hub.StartRoutine(PlayerDelay(delay, false));
}

engine::Routine HubWindowOpeners::PlayerDelay(float delay, bool stop) {
    // A delay of zero or less skips the wait. The wait counts game time, so stopped game time puts
    // off the hold or the release as well.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    // The hero is looked up after the wait, so the hold goes to whoever is the hero by then; the
    // release goes through the hold alone.
    if (stop)
        playerDelayHold.Hold(hub.Hero(), GameController::PlayerDelayKey);
    else
        playerDelayHold.Release();
}

void HubWindowOpeners::OpenJournalNewItem(int labelJournal) {
    hub.StartRoutine(JournalNewItem(labelJournal));
}

// Polls until the journal may open, opens it on the given label and, after a further wait, lets it
// be closed. Nothing here adds the entry itself, so giving up costs only the showing.
engine::Routine HubWindowOpeners::JournalNewItem(int labelJournal) {
    co_await engine::WaitForSeconds{GameController::JournalNewItemDelay};
    // The new entry comes while the hero is often still busy (a fish on the line, a song's close-up):
    // the journal shows it once it may open, or not at all when that takes too long.
    float waited = 0.0f;
    // Each pass fetches the journal anew, since it may be gone after a frame's wait. The refusal
    // is tested before the patience, so a journal that comes free just as the time runs out still
    // opens.
    for (;;) {
        const JornalWindowController* journal = hub.jornalWindow.Get();
        if (!journal) co_return;
        if (!journal->RefusesToOpen()) break;
        if (waited >= GameController::JournalNewItemPatience) {
            engine::Log::Info("The journal could not open on its new entry; the entry waits in the journal",
                              &hub.GetObject());
            co_return;
        }
        // Unscaled time, so the patience runs out even while game time stands still. At 50 frames
        // a second each pass adds about 0.02, so a patience of 1 second would last some 50 passes.
        waited += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // No wait lies between the loop's last check and this line, so the journal found there is
    // still the one here.
    JornalWindowController* journal = hub.jornalWindow.Get();
    journal->OpenWindow(false);
    // isItOpen tells whether the opening took effect; the label change and the later unlocking
    // make sense only for an open journal.
    if (!journal->isItOpen) co_return;
    journal->ChangeOfLabel(labelJournal);
    // Real time, so this wait ends even if the open journal holds game time at 0.
    co_await engine::WaitForSecondsRealtime{GameController::JournalNewItemCloseDelay};
    // Only the journal this routine opened is let go; one the player reopened keeps its own state.
    if (JornalWindowController* shown = hub.jornalWindow.Get();
        shown && shown->isItOpen && !shown->canCloseWindow) {
        // The flag and the close button change together. The flag also serves as the mark tested
        // above: a journal that can already be closed is left as it is.
        shown->canCloseWindow = true;
        if (engine::Object* button = shown->closeButton.Get()) button->SetActive(true);
    }
}

void HubWindowOpeners::Upgrade1Bag() {
    hub.StartRoutine(UpgradeBag1());
}

engine::Routine HubWindowOpeners::UpgradeBag1() {
    // The size is set before the window opens, so OpenWindow already finds the larger bag. Without
    // a bag the phase is still recorded and the window still opens.
    if (ItemsInventory* bag = hub.HeroBag()) bag->inventorySize = GameController::UpgradedBagSize;
    SaveData::current().BagUpgradePhase = 1;
    if (InventoryWindowController* bagWindow = hub.inventoryWindow.Get()) bagWindow->OpenWindow();
    for (const engine::Ref<engine::Object>& slot : hub.slotsBagUpgrade1) {
        engine::Object* target = slot.Get();
        if (!target) continue;
        // Starts the slot at nothing so that the tween has a way to go; a slot already at scale 1
        // would show no growth.
        target->transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        // Unscaled: the open bag holds game time at 0.
        engine::Tweens::LocalScale(target->transform, 1.0f, GameController::BagSlotGrowSeconds)
            .SetUpdate(true);
    }
    co_await engine::WaitForSecondsRealtime{GameController::BagUpgradeSeconds};
}

// Holds the hero and shuts the pause and bag windows before the puzzle shows.
// CloseWindowCatnissPuzzle undoes all of this, giving the hero back last.
void HubWindowOpeners::OpenWindowCatnissPuzzle() {
    catnissHold.Hold(hub.Hero());
    hub.DeactivatePauseWindowAndBag();
    if (engine::Object* window = hub.catnissPuzzleWindow.Get()) window->SetActive(true);
    // The close button gets the focus, so a player without a pointer starts on the way out.
    UIFocus::Select(hub.catnissClosePuzzleWindowButton.Get());
    InputController* input = hub.GetInputController();
    // The hub's own input controller comes first, and the one registered in the game data is the
    // fallback.
    if (!input && hub.gameData) input = hub.gameData->InputController();
    // The callback captures this object, so the subscription is kept as a member and not left to
    // outlive it.
    if (input) catnissCloseInput = input->ActionClosePuzzle.Subscribe([this] { CloseWindowCatnissPuzzle(); });
}

void HubWindowOpeners::CloseWindowCatnissPuzzle() {
    // The input goes first, so another press cannot run the closing a second time.
    catnissCloseInput.Release();
    if (engine::Object* window = hub.catnissPuzzleWindow.Get()) window->SetActive(false);
    UIFocus::ClearSelection();
    hub.ActivatePauseWindowAndBag();
    // The menus are free at once, but the hero stays held until CatnissRelease has waited out its
    // delay in game time.
    catnissRelease = hub.StartRoutine(CatnissRelease());
}

engine::Routine HubWindowOpeners::CatnissRelease() {
    co_await engine::WaitForSeconds{GameController::CatnissReleaseDelay};
    ResumePlayerActionsCatniss();
}

// Public, so the puzzle's hold can also be ended without waiting for CatnissRelease.
void HubWindowOpeners::ResumePlayerActionsCatniss() {
    catnissHold.Release();
}
