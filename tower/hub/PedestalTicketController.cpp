#include "tower/hub/PedestalTicketController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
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
    GameController* hub = GameController::Instance();
    return hub ? hub->ticketPuzzleWindowController.Get() : nullptr;
}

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
    PlayerController* hero = PlayerController::Instance();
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
    PlayerController* hero = PlayerController::Instance();
    if (hero && hero->inventory && hero->inventory->isFullBackpack()) {
        hero->ShakeFullBagDialog();
        return;
    }
    // Held here first, so the window letting him go does not free him.
    hold.Hold(hero);
    if (TicketPuzzleWindowController* window = Window()) window->CloseWithoutRelease();
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(std::string(TicketSound));
    fadeRoutine = StartRoutine(CompletionSequence());
    Tint(ticketSprite, engine::Color::White());
    SetActive(glow, false);
    SetActive(interactionSource, false);
}

void PedestalTicketController::CompletePuzzle(int roomIndex) {
    tSaveData = TicketPedestalRules::CompletedRecord(roomIndex);
    if (GameController* hub = GameController::Instance())
        if (AnalyticsManager* analytics = hub->AnalyticsController.Get())
            analytics->setAnalyticsPuzzleDoneEvent(roomIndex);
    TicketPedestalRules::WriteCompleted(SaveData::current().Dungeonquest, roomIndex);
}

engine::Routine PedestalTicketController::CompletionSequence() {
    TowerHubController* towerHub = hubController.Get();
    const int position = towerHub ? towerHub->CurrentIndex : 0;
    co_await engine::WaitForSeconds{0.21f};
    PlayerController* hero = PlayerController::Instance();
    hold.Hold(hero);
    GameController* hub = GameController::Instance();
    if (hub)
        if (UIFader* fader = hub->fadeInGame.Get()) fader->FadeIn();
    co_await engine::WaitForSeconds{2.0f};
    if (hub)
        if (UIFader* fader = hub->fadeInGame.Get()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};
    const TowerData::RoomData* room =
        towerHub && towerHub->TowerStrcuture ? towerHub->TowerStrcuture->RoomAt(position) : nullptr;
    if (!room) {
        hold.Release();
        co_return;
    }
    // The item first: a bag that refuses it keeps the ticket, and the floor stays unsolved.
    const bool granted = room->CompletionItem && hero && hero->inventory &&
                         hero->inventory->AddItem(room->CompletionItem, 1, true, false);
    if (TicketPedestalRules::Spend(granted, SaveData::current().isTicketOnBag,
                                   SaveData::current().Dungeonquest,
                                   room->SaveIndex) == TicketPedestalRules::Outcome::BagRefused) {
        engine::Log::Warning("Backpack is full, you can not take chest item");
        if (hero) hero->ShakeFullBagDialog();
        ActivatePedestal();
        hold.Release();
        co_return;
    }
    if (hero && ticketItem && hero->inventory && !hero->inventory->ContainsItemData(ticketItem.get()) &&
        hero->currentSelectedItem && hero->currentSelectedItem->Item() == ticketItem.get())
        hero->currentSelectedItem = nullptr;
    tSaveData = TicketPedestalRules::CompletedRecord(room->SaveIndex);
    if (hub)
        if (AnalyticsManager* analytics = hub->AnalyticsController.Get())
            analytics->setAnalyticsPuzzleDoneEvent(room->SaveIndex);
    engine::Log::Info("Ticket spent on floor " + std::to_string(room->SaveIndex));
    towerHub->ClearAllNPCsOnScene();
    towerHub->StartingSetUp();
    co_await engine::WaitForSeconds{1.0f};
    hold.Release();
}
