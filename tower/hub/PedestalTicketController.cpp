/*
 * Takes a reward ticket in exchange for completing the hub's current floor. The interaction checks
 * for the ticket and opens a confirmation window, or goes straight on when there is none. Agreeing
 * switches the pedestal off and starts a routine that fades the screen, grants the floor's item
 * and only then spends the ticket. The hub is set up again once the save data is changed, and the
 * hero is held from the confirmation until the routine ends.
 */
#include "tower/hub/PedestalTicketController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TicketPedestalRules.h"
#include "tower/hub/TicketPuzzleWindowController.h"
#include "tower/hub/TowerHubController.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void Tint(const engine::Ref<engine::SpriteRenderer>& renderer, engine::Color color) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->color = color;
}

} // namespace

void PedestalTicketController::OnDeactivate() {
    hold.Release();
}

TicketPuzzleWindowController* PedestalTicketController::Window() const {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetTicketPuzzleWindowController() : nullptr;
}

// The glow, the interaction and the black ticket tint go together: on while a ticket can be
// placed, undone by DeactivatePedestal and by GiveTicketAway.
void PedestalTicketController::ActivatePedestal() {
    SetActive(glow, true);
    SetActive(interactionSource, true);
    Tint(ticketSprite, {0.0f, 0.0f, 0.0f, 1.0f});
}

void PedestalTicketController::DeactivatePedestal() {
    SetActive(glow, false);
    SetActive(interactionSource, false);
    Tint(ticketSprite, engine::Color::White());
}

void PedestalTicketController::FishishPuzzle() {
    HeroHint* hero = HeroHint::Current();
    if (SaveData::current().isTicketOnBag == 0) {
        if (hero) hero->ShakeDialogMissingItem(ticketItem ? ticketItem->sprite : nullptr);
        return;
    }
    TicketPuzzleWindowController* window = Window();
    if (!window) {
        GiveTicketAway();
        return;
    }
    // The window holds the hero while it asks.
    window->OpenWindow();
    // Each opening starts from no listeners, so one confirmation runs one completion.
    window->RemoveListeners();
    const engine::Ref<PedestalTicketController> self(this);
    const engine::Ref<TicketPuzzleWindowController> windowRef(window);
    if (engine::ui::Button* yes = window->confirmationButton.Get())
        yes->onClick.Bind(self, &PedestalTicketController::GiveTicketAway);
    if (engine::ui::Button* no = window->cancelButton.Get())
        no->onClick.Bind(windowRef, &TicketPuzzleWindowController::CloseWindow);
}

void PedestalTicketController::GiveTicketAway() {
    HeroBody* hero = HeroBody::Current();
    // An early check that returns before anything is changed. The grant itself is tried about 3.2
    // seconds later (0.21 + 2 + 1), so CompletionSequence still has to handle a bag that refuses.
    if (hero && hero->GetInventory() && hero->GetInventory()->isFullBackpack()) {
        HeroHint::Current()->ShakeFullBagDialog();
        return;
    }
    // Held here first, so the window letting him go does not free him.
    hold.Hold();
    if (TicketPuzzleWindowController* window = Window()) window->CloseWithoutRelease();
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(std::string(TicketSound));
    fadeRoutine = StartRoutine(CompletionSequence());
    Tint(ticketSprite, engine::Color::White());
    // Switched off at once, so the pedestal does not offer a second completion during the fade; a
    // refused item switches it on again through ActivatePedestal.
    SetActive(glow, false);
    SetActive(interactionSource, false);
}

// Completes a floor without the ticket: it stores and reports the record but grants no item, plays
// no fade and leaves isTicketOnBag as it is.
void PedestalTicketController::CompletePuzzle(int roomIndex) {
    tSaveData = TicketPedestalRules::CompletedRecord(roomIndex);
    if (HubWorld* hub = HubWorld::Current())
        if (AnalyticsManager* analytics = hub->GetAnalyticsController())
            analytics->setAnalyticsPuzzleDoneEvent(roomIndex);
    TicketPedestalRules::WriteCompleted(SaveData::current().Dungeonquest, roomIndex);
}

engine::Routine PedestalTicketController::CompletionSequence() {
    TowerHubController* towerHub = hubController.Get();
    // Read before the first wait, so a floor change during the fade does not move the completion
    // to another floor. It is a place in the tower's table, while records use the room's
    // SaveIndex: a room at place 2 with SaveIndex 5 is saved under ID 5.
    const int position = towerHub ? towerHub->CurrentIndex : 0;
    co_await engine::WaitForSeconds{0.21f};
    HeroBody* hero = HeroBody::Current();
    hold.Hold();
    HubHud* hub = HubHud::Current();
    if (hub)
        if (UIFader* fader = hub->GetFadeInGame()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};
    if (hub)
        if (UIFader* fader = hub->GetFadeInGame()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};
    const TowerData::RoomData* room =
        towerHub && towerHub->TowerStrcuture ? towerHub->TowerStrcuture->RoomAt(position) : nullptr;
    // Also covers a missing hub, so towerHub is used without a test further down. Nothing has been
    // granted or spent yet.
    if (!room) {
        hold.Release();
        co_return;
    }
    // The item first: a bag that refuses it keeps the ticket, and the floor stays unsolved.
    const bool granted = room->CompletionItem && hero && hero->GetInventory() &&
                         hero->GetInventory()->AddItem(room->CompletionItem, 1, true, false);
    // Spend gets the save's fields by reference and changes them only when granted is true. A room
    // without a CompletionItem, or a hero without a bag, counts as refused as well.
    if (TicketPedestalRules::Spend(granted, SaveData::current().isTicketOnBag,
                                   SaveData::current().Dungeonquest,
                                   room->SaveIndex) == TicketPedestalRules::Outcome::BagRefused) {
        engine::Log::Warning("Backpack is full, you can not take chest item");
        if (hero) HeroHint::Current()->ShakeFullBagDialog();
        ActivatePedestal();
        hold.Release();
        co_return;
    }
    // The selection is cleared only when it is the ticket and the bag holds no more of them, so
    // another selected item stays selected.
    if (hero && ticketItem && hero->GetInventory() &&
        !hero->GetInventory()->ContainsItemData(ticketItem.get()) && hero->GetCurrentSelectedItem() &&
        hero->GetCurrentSelectedItem()->Item() == ticketItem.get())
        hero->SetCurrentSelectedItem(nullptr);
    tSaveData = TicketPedestalRules::CompletedRecord(room->SaveIndex);
    if (hub)
        if (AnalyticsManager* analytics = HubWorld::Current()->GetAnalyticsController())
            analytics->setAnalyticsPuzzleDoneEvent(room->SaveIndex);
    engine::Log::Info("Ticket spent on floor " + std::to_string(room->SaveIndex));
    // Comes after Spend, so a set-up that reads the save data finds the floor already solved.
    towerHub->ClearAllNPCsOnScene();
    towerHub->StartingSetUp();
    co_await engine::WaitForSeconds{1.0f};
    hold.Release();
}
