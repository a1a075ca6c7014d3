/*
 * Opens the give-item window, listens for a confirmed item and for the window closing, and takes
 * the item when it is the asked one. Both subscriptions live as long as the window is open;
 * closing it runs ZadMoved, which drops them and returns control and the HUD to the player. A
 * successful offering closes the window itself in the middle of its scene, so the hero hold has to
 * be taken again there.
 */
#include "world/rewards/OfferingController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/ui/WindowSession.h"
#include "items/bag/ItemsInventory.h"
#include "player/movement/Movement.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/pause/PauseWindowController.h"
#include "world/rewards/RewardSpotRecords.h"

NPCInteractionWindow* OfferingController::Window() const {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetNpcInteractionWindow() : nullptr;
}

void OfferingController::TryGiveItem() {
    NPCInteractionWindow* window = Window();
    if (!window) {
        engine::Log::Warning("OfferingController " + id + ": the hub has no give-item window", &GetObject());
        return;
    }
    window->OpenWindow();
    if (HubStory* hub = HubStory::Current())
        itemGiven = hub->GetEventGiveItemToNPC().Subscribe([this] { CheckItemSelected(); });
    windowClosed = window->EventWhenCloseWindow.Subscribe([this] { ZadMoved(); });
    scene.HoldHero();
}

void OfferingController::CheckItemSelected() {
    // A second confirm while the offering is taken would hand the item over twice.
    if (IsPaying()) return;
    NPCInteractionWindow* window = Window();
    const std::shared_ptr<ItemData> chosen = window ? window->GetCurrentSelectedItem() : nullptr;
    // The null test comes first so that an empty selection cannot match an itemToComplete that was
    // never set.
    if (chosen && chosen == itemToComplete) {
        engine::Log::Info("Ese Mero", &GetObject());
        StartPayment(GiveItemSequence());
        return;
    }
    // The subscriptions stay in place after a refusal, so the player can pick another item and
    // confirm again.
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(DenySound);
}

void OfferingController::ActivateOffering() {
    // Runs the same sequence without the window or the item comparison; StartPayment still refuses
    // it while another payment runs.
    StartPayment(GiveItemSequence());
}

engine::Routine OfferingController::GiveItemSequence() {
    scene.Cover();
    co_await engine::WaitForSeconds{3.0f};
    SwitchObjects();
    ShowItem(true);
    // No wait separates taking the item from marking the spot paid, so a deactivation cannot stop
    // the routine between the two.
    if (HeroBody* hero = HeroBody::Current(); hero && hero->GetInventory() && itemToComplete)
        hero->GetInventory()->ConsumeItem(itemToComplete, 1, false);
    RewardSpotRecords::MarkPaid(id, false);
    if (NPCInteractionWindow* window = Window()) window->CloseWindow(); // runs ZadMoved at once
    // ZadMoved has just released the hero; without this new hold he could walk during the
    // celebration.
    scene.HoldHero();
    scene.Uncover();
    co_await engine::WaitForSeconds{1.0f};
    Celebrate();
    co_await engine::WaitForSeconds{1.5f};
    scene.ReleaseHero();
    if (HeroBody* hero = HeroBody::Current()) {
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
        hero->ResetAnimations();
    }
}

void OfferingController::ZadMoved() {
    // Dropping both here keeps a later opening from starting with the listeners of the previous
    // one.
    itemGiven.Release();
    windowClosed.Release();
    WindowSession::HandControlBack();
    scene.ReleaseHero();
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivatePauseWindowAndBag();
        hub->ActivatePrincipalUI();
        if (PauseWindowController* pause = HubWindows::Current()->GetPauseWindow())
            pause->GetObject().SetActive(true);
    }
}

void OfferingController::EndEarly(bool) {
    // Only the listeners are dropped here; the base class releases the hero and the cover right
    // afterwards.
    itemGiven.Release();
    windowClosed.Release();
}
