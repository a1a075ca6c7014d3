/*
 * Runs one book pedestal: it reads its state from the save, lets the hero open a returned book or
 * choose an item to give, and plays the hand-over that takes the book from the bag. Choosing goes
 * through the hub's give-item window, whose two events are listened to only while a selection is
 * open. One static flag keeps two pedestals from running a hand-over together.
 */
#include "quests/books/HanzoBookPedestal.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/WindowSession.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "quests/books/HanzoBooksController.h"
#include "quests/give/NPCInteractionWindow.h"
#include <string>

bool HanzoBookPedestal::isGivingItem = false;

namespace {

void ShowObject(engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

} // namespace

NPCInteractionWindow* HanzoBookPedestal::Window() const {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetNpcInteractionWindow() : nullptr;
}

// The book is hidden and the trigger off until SetupPedestal finds the pedestals active in the
// save.
void HanzoBookPedestal::OnCreate() {
    ShowObject(pedestalBookObject, false);
    if (InteractionSource* trigger = interactionTrigger.Get()) trigger->SetEnabled(false);
}

// Subscribes on each activation, as OnDeactivate drops the subscription. Setup is left to OnStart
// the first time and repeated here on later activations, to pick up changes missed meanwhile.
void HanzoBookPedestal::OnActivate() {
    pedestalsLit = HanzoBooksController::OnPedestalsActivation.Subscribe([this] { SetupPedestal(); });
    if (started) SetupPedestal();
}

void HanzoBookPedestal::OnStart() {
    started = true;
    SetupPedestal();
}

void HanzoBookPedestal::OnDeactivate() {
    pedestalsLit.Release();
    // A hand-over cut short still frees the other pedestals and the hero.
    if (giving.IsRunning()) isGivingItem = false;
    // Stopped only after the check above, which needs to know whether this pedestal owned the
    // running hand-over.
    giving.Stop();
    if (IsListeningToWindow()) {
        // Released before the close, so WindowClosed is not called and the controls go back once.
        StopListening();
        if (NPCInteractionWindow* window = Window()) window->CloseWindow();
        GiveControlsBack();
    }
    cover.Uncover();
    hold.Release();
}

// Without a record of this id the book fields keep their present values.
void HanzoBookPedestal::HashSavedBookData() {
    const SaveData& save = SaveData::current();
    canActivate = save.HanzoPedestalBooksActive != 0;
    for (const HanzoBookHuntSaveData& record : save.HanzoBooksData)
        if (record.bookID == bookID) {
            bookDiscovered = record.bookDiscovered;
            bookTaken = record.bookTaken;
            bookReturned = record.bookReturned;
        }
}

// Changes existing records only; a book without one is not added.
void HanzoBookPedestal::SaveBookData() {
    for (HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
        if (record.bookID == bookID) {
            record.bookDiscovered = bookDiscovered;
            record.bookTaken = bookTaken;
            record.bookReturned = bookReturned;
        }
}

void HanzoBookPedestal::SetupPedestal() {
    HashSavedBookData();
    // Until the pedestals are active the trigger is not switched on here; the
    // OnPedestalsActivation event runs the setup again.
    if (!canActivate) return;
    if (InteractionSource* trigger = interactionTrigger.Get()) trigger->SetEnabled(true);
    if (bookReturned != 0) ShowObject(pedestalBookObject, true);
}

void HanzoBookPedestal::PedestalInteraction() {
    const int chapter = SaveData::current().currentChapter;
    // In chapters 4 and 5 the pedestal does not respond, whether the book is back or not.
    if (chapter == 4 || chapter == 5) return;
    if (bookReturned != 0)
        OpenBook();
    else
        OpenItemSelection();
}

void HanzoBookPedestal::OpenBook() {
    if (HubWindows* hub = HubWindows::Current()) hub->OpenHanzoBooks(bookID);
}

void HanzoBookPedestal::OpenItemSelection() {
    NPCInteractionWindow* window = Window();
    HubStory* hub = HubStory::Current();
    if (!window || !hub) {
        engine::Log::Warning("HanzoBookPedestal " + std::to_string(bookID) + ": there is no give-item window",
                             &GetObject());
        return;
    }
    // A second press while this pedestal listens, or while any pedestal hands over, must not open
    // the window or subscribe again.
    if (IsListeningToWindow() || isGivingItem) return;
    window->OpenWindow();
    itemGiven = hub->GetEventGiveItemToNPC().Subscribe([this] { CheckItemSelected(); });
    windowClosed = window->EventWhenCloseWindow.Subscribe([this] { WindowClosed(); });
}

void HanzoBookPedestal::CheckItemSelected() {
    if (isGivingItem) return;
    NPCInteractionWindow* window = Window();
    const std::shared_ptr<ItemData> chosen = window ? window->GetCurrentSelectedItem() : nullptr;
    if (!chosen || !bookItemData) return;
    // Another instance with the same id counts as the same book.
    if (chosen != bookItemData && chosen->id != bookItemData->id) return; // the window stays open
    isGivingItem = true;
    giving = StartRoutine(GiveItemSequence());
}

// Starts the same hand-over without a selection; the shared flag turns the call away while one is
// running.
void HanzoBookPedestal::PutBookOnPedestal() {
    if (isGivingItem) return;
    isGivingItem = true;
    giving = StartRoutine(GiveItemSequence());
}

void HanzoBookPedestal::StopListening() {
    itemGiven.Release();
    windowClosed.Release();
}

void HanzoBookPedestal::GiveControlsBack() {
    WindowSession::HandControlBack();
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivatePauseWindowAndBag();
        hub->ActivatePrincipalUI();
    }
}

void HanzoBookPedestal::WindowClosed() {
    StopListening();
    // While the hand-over runs it closes the window itself, and gives the controls back then.
    if (!giving.IsRunning()) GiveControlsBack();
}

void HanzoBookPedestal::CloseItemSelection() {
    // Unsubscribed first, so the close below does not come back here: the window closes once.
    StopListening();
    if (NPCInteractionWindow* window = Window()) window->CloseWindow();
    GiveControlsBack();
}

// Covers the screen, takes the book, closes the window and uncovers, then lets the hero celebrate
// if the bag gave the book. Either way it ends by releasing the hold and clearing the shared flag.
engine::Routine HanzoBookPedestal::GiveItemSequence() {
    HubHud* hub = HubHud::Current();
    cover.Cover(hub ? hub->GetFadeInGame() : nullptr);
    co_await engine::WaitForSeconds{3.0f};
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    const bool taken = bag && bookItemData && bag->ConsumeItem(bookItemData, 1, false);
    CloseItemSelection();
    // Held after CloseItemSelection, which has just handed control back.
    hold.Hold();
    cover.Uncover();
    co_await engine::WaitForSeconds{1.0f};
    if (taken) {
        // Written only once the book has left the bag: a hand-over cut short keeps the book in it.
        bookReturned = 1;
        SaveBookData();
        ShowObject(pedestalBookObject, true);
        engine::Log::Info("Book " + std::to_string(bookID) + " stands on its pedestal");
        HanzoBooksController::OnBookReturned.Invoke();
        // The hero is looked up again, as he may have gone during the wait.
        if ((hero = HeroBody::Current())) hero->Celebrate();
        co_await engine::WaitForSeconds{1.5f};
    } else {
        engine::Log::Warning("HanzoBookPedestal " + std::to_string(bookID) + ": the book is not in the bag",
                             &GetObject());
    }
    hold.Release();
    if ((hero = HeroBody::Current())) {
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
        hero->ResetAnimations();
    }
    // Cleared last; until here the other pedestals refuse to start a hand-over.
    isGivingItem = false;
}
