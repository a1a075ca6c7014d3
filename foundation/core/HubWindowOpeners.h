/*
 * Declares the entry points for opening and closing the hub's windows, with private routines
 * behind the timed ones. Besides the reference to the hub, the object keeps only what must outlast
 * a call: two holds on the hero, the puzzle's input subscription and its pending release. The
 * puzzle's open and close calls belong together, as the close gives back what the open took.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include "foundation/core/GameController.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class ParticleSystem;
}
// Only pointers to these types cross the interface, so their names are enough and users of this
// header are spared the includes.
class CraftableData;
class InventoryItem;
class ItemData;
class ItemSource;
class NPCMainController;
class ShopData;

// The hub's window openers: each hands the request to the window the scene gave the hub, which does
// the opening; a missing window does nothing. The few timed openings run on the hub.
class HubWindowOpeners {
public:
    // Binds a reference, so the hub has to outlive this object.
    explicit HubWindowOpeners(GameController& hub) : hub(hub) {}

    void SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc, bool applyDiscount,
                    bool isItBuyer, engine::ParticleSystem* hearts);
    void SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc, bool applyDiscount,
                            bool isItBuyer, engine::ParticleSystem* hearts);
    void OpenBank();
    void SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc, bool isCafeteria);
    void OpenChestWindow();
    void OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping, ItemSource* picked);
    void OpenConfirmationChestWindow();
    void ShowNPCInteractionOptions();
    void HideNPCInteractionOptions();
    void OpenHanzoBooks(int bookID);
    void CloseHanzoBooks();
    void ShowUITowerSelection();
    void OpenMusicWindow(Enums::TypeOfInstrument instrumentType, std::shared_ptr<ItemData> instrument);
    void OpenFishesVillageAquariumUI();
    void OpenFishesBeachAquariumUI();
    void OpenFlowersShopUI();
    void ShowControllerIndicador(bool controllerConecter);
    void OpenTutorial();
    void OpenMapWindow();
    void OpenTeleportWindow();
    void OpenCoronyaConfirmationWindow();
    void CloseCoronyaConfirmationWindow();
    void StopPlayerMovementDelay(float delay);
    void ResumePlayerMovementDelay(float delay);
    void OpenJournalNewItem(int labelJournal);
    void Upgrade1Bag();
    void OpenWindowCatnissPuzzle();
    void CloseWindowCatnissPuzzle();
    void ResumePlayerActionsCatniss();

private:
    // These routines run on the hub and may use this object's fields after a wait, so the object
    // must live as long as they can still resume.
    engine::Routine PlayerDelay(float delay, bool stop);
    engine::Routine JournalNewItem(int labelJournal);
    engine::Routine UpgradeBag1();
    engine::Routine CatnissRelease();

    GameController& hub;
    HeroHold playerDelayHold; // keyed by the hub's PlayerDelayKey
    // Kept apart from playerDelayHold, so that ending a timed stop does not go through the
    // puzzle's hold.
    HeroHold catnissHold{GameController::CatnissPuzzleKey};
    engine::Subscription catnissCloseInput; // ActionClosePuzzle while the sign window shows
    // The delayed release that CloseWindowCatnissPuzzle starts.
    engine::RoutineSlot catnissRelease;
};
