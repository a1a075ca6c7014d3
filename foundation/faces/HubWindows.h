/*
 * Lets game code open the hub's windows and reach their controllers without including
 * GameController. The Open, Send and Show calls return nothing, so a missing window gives the
 * caller no sign; the getters do, by returning null. Code that depends on a window, for instance
 * by holding the hero until it closes, should therefore test the getter first. Apart from the
 * destructor, GetFlowerPhases is the one virtual with a body, so a test face may leave it out but
 * must define the rest.
 */
#pragma once
#include "foundation/core/Enums.h"
#include "foundation/faces/FaceSlot.h"
#include <memory>

namespace engine {
class ParticleSystem;
}
class BankController;
class CoronyaEventController;
class CraftableData;
class DropedItemsController;
class FishesController;
class FlowerTypePhases;
class InputNameController;
class InventoryItem;
class InventoryWindowController;
class ItemData;
class ItemSource;
class JornalWindowController;
class NPCInteractionWindow;
class NPCMainController;
class PauseWindowController;
class SelfiesController;
class ShopData;
class SideStoriesWindowController;
class ViewInventoryItemPresentation;
class WindowMusicController;
class TeleportWindowController;
class TicketPuzzleWindowController;
class TweenUtilities;
class ShopController;
class CraftWindowController;
class PuzzleNameDisplayController;
class PhotoModeWindow;
class PhotoAlbum;
class PassTheTimeController;
class MapWindowController;
class CinematicImagesController;
class GameController;

// The hub's windows as the game code opens and reaches them; a missing window does nothing
// and reads as none.
// The hub (GameController) is the game's own; tests install their own through the slot.
class HubWindows : public FaceSlot<HubWindows, GameController> {
public:
    virtual ~HubWindows() = default;

    // The two bools sit side by side and the compiler cannot catch a swap: true, false asks for
    // the discount with isItBuyer off, while false, true does the reverse.
    virtual void SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc, bool applyDiscount,
                            bool isItBuyer, engine::ParticleSystem* hearts) = 0;
    // Takes exactly the parameters of SendToShop, so calling the wrong one of the two still
    // compiles.
    virtual void SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                    bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) = 0;
    virtual void OpenBank() = 0;
    virtual void SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc,
                                  bool isCafeteria) = 0;
    virtual void OpenChestWindow() = 0;
    // The entry is shared and stays alive while the window keeps its pointer. The picked source is
    // a plain pointer that keeps nothing alive, so it must last as long as the window may use it.
    virtual void OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping,
                                ItemSource* picked) = 0;
    virtual void OpenConfirmationChestWindow() = 0;
    virtual void ShowNPCInteractionOptions() = 0;
    virtual void HideNPCInteractionOptions() = 0;
    virtual void OpenHanzoBooks(int bookID) = 0;
    virtual void CloseHanzoBooks() = 0;
    virtual void ShowUITowerSelection() = 0;
    virtual void OpenMusicWindow(Enums::TypeOfInstrument instrumentType,
                                 std::shared_ptr<ItemData> instrument) = 0;
    virtual void OpenFishesVillageAquariumUI() = 0;
    virtual void OpenFishesBeachAquariumUI() = 0;
    virtual void OpenFlowersShopUI() = 0;
    virtual void OpenMapWindow() = 0;
    virtual void OpenTeleportWindow() = 0;
    virtual void OpenCoronyaConfirmationWindow() = 0;
    virtual void CloseCoronyaConfirmationWindow() = 0;
    // A plain int and not an enum, so the compiler does not check that the label exists.
    virtual void OpenJournalNewItem(int labelJournal) = 0;
    virtual void OpenWindowCatnissPuzzle() = 0;
    // The pointers from these getters are borrowed: do not delete them, and do not keep them
    // beyond the hub's life.
    virtual NPCInteractionWindow* GetNpcInteractionWindow() const = 0;
    virtual InventoryWindowController* GetInventoryWindow() const = 0;
    virtual SideStoriesWindowController* GetSideStoriesWindowController() const = 0;
    virtual CoronyaEventController* GetCoronyaEventController() const = 0;
    virtual PauseWindowController* GetPauseWindow() const = 0;
    virtual SelfiesController* GetSelfiesController() const = 0;
    virtual WindowMusicController* GetMusicWindow() const = 0;
    // Treasures, flowers and fishes share the FishesController type, so a mixed-up getter compiles
    // and shows up only as the wrong collection.
    virtual FishesController* GetTreasuresController() const = 0;
    virtual FishesController* GetFlowerController() const = 0;
    virtual FishesController* GetFishesController() const = 0;
    virtual JornalWindowController* GetJornalWindow() const = 0;
    virtual ViewInventoryItemPresentation* GetItemPresentation() const = 0;
    virtual BankController* GetBank() const = 0;
    virtual DropedItemsController* GetDropedItemsController() const = 0;
    virtual TicketPuzzleWindowController* GetTicketPuzzleWindowController() const = 0;
    virtual ShopController* GetShop() const = 0;
    // Same type as GetShop but a separate getter; the two craft spaces below are split in the same
    // way.
    virtual ShopController* GetShopEzraTickets() const = 0;
    virtual CraftWindowController* GetCraftSpace() const = 0;
    virtual CraftWindowController* GetCraftSpacePasteleria() const = 0;
    virtual PuzzleNameDisplayController* GetPuzzleNameDisplayController() const = 0;
    virtual PhotoModeWindow* GetPhotoWindow() const = 0;
    // The one getter here that shares ownership: holding the result keeps the album alive, while
    // the raw window pointers give no such hold.
    virtual std::shared_ptr<PhotoAlbum> SharedAlbum() const = 0;
    virtual PassTheTimeController* GetPassTimeWindow() const = 0;
    virtual MapWindowController* GetMapController() const = 0;
    virtual CinematicImagesController* GetCinematicImagesController() const = 0;
    virtual engine::Object* GetCoronyaYesButton() const = 0;
    virtual engine::Object* GetCoronyaNoButton() const = 0;
    virtual InputNameController* GetInputNameController() const = 0;
    virtual void CloseNameEntryWindow() = 0;
    virtual TeleportWindowController* GetTeleportController() const = 0;
    virtual void OpenTutorial() = 0;
    virtual void StartMapTutorial() = 0;
    // The plants' growth table the flower store lists; none when the hub has none.
    virtual const FlowerTypePhases* GetFlowerPhases() const { return nullptr; }
    virtual TweenUtilities* GetTweenMapIcon() const = 0;
    virtual engine::Object* GetTweenTowerIndicatorMap() const = 0;
};

// Needs a matching explicit instantiation in a source that sees the complete GameController;
// without it, callers of Current() compile but do not link.
extern template class FaceSlot<HubWindows, GameController>;
