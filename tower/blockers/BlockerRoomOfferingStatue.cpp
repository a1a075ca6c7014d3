/*
 * Runs one statue's exchange with the hero, from opening the give-item window to the celebration
 * after the item is taken. TryGiveItem opens the window and subscribes to the choice and the
 * close; CheckItemSelected asks the room for an answer and, when accepted, starts
 * GiveItemSequence, which tells the room, changes the statue and consumes the item. ZadMoved
 * clears up after the window. The done and isRunningRoutine flags bar a second gift, and the hold
 * spans both the window and the sequence.
 */
#include "tower/blockers/BlockerRoomOfferingStatue.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/WindowSession.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/pause/PauseWindowController.h"
#include "tower/blockers/BlockerRoomOfferingController.h"

namespace {

UIFader* Fader() {
    HubHud* game = HubHud::Current();
    return game ? game->GetFadeInGame() : nullptr;
}

} // namespace

void BlockerRoomOfferingStatue::OnCreate() {
    if (!rend) rend = engine::Ref<engine::SpriteRenderer>(GetObject().GetComponent<engine::SpriteRenderer>());
}

void BlockerRoomOfferingStatue::OnDestroy() {
    itemChosen.Release();
    windowClosed.Release();
}

NPCInteractionWindow* BlockerRoomOfferingStatue::Window() const {
    HubWindows* game = HubWindows::Current();
    return game ? game->GetNpcInteractionWindow() : nullptr;
}

void BlockerRoomOfferingStatue::TryGiveItem() {
    // done lasts for good, while isRunningRoutine covers only the sequence, so neither a finished
    // statue nor one in mid-gift opens the window again.
    if (done || isRunningRoutine) return;
    NPCInteractionWindow* window = Window();
    if (!window) {
        engine::Log::Warning("BlockerRoomOfferingStatue: the hub has no give-item window", &GetObject());
        return;
    }
    window->OpenWindow();
    // Both subscriptions outlive a refused choice, so the hero can pick again while the window
    // stays open.
    if (HubStory* game = HubStory::Current())
        itemChosen = game->GetEventGiveItemToNPC().Subscribe([this] { CheckItemSelected(); });
    windowClosed = window->EventWhenCloseWindow.Subscribe([this] { ZadMoved(); });
    hold.Hold();
}

void BlockerRoomOfferingStatue::CheckItemSelected() {
    if (isRunningRoutine) return;
    NPCInteractionWindow* window = Window();
    const std::shared_ptr<ItemData> chosen = window ? window->GetCurrentSelectedItem() : nullptr;
    BlockerRoomOfferingController* room = offeringRoomController.Get();
    const OfferingRoomRules::Answer answer =
        room ? room->Offer(statueId, chosen.get()) : OfferingRoomRules::Answer::Refused;
    if (answer == OfferingRoomRules::Answer::Accepted) {
        // Kept in a member because the sequence uses it seconds later, once for the room and once
        // for the inventory.
        givenItem = chosen;
        engine::Log::Info("Offering statue " + std::to_string(statueId) + " takes " + chosen->name);
        giveRoutine = StartRoutine(GiveItemSequence());
        return;
    }
    // Both refusals shake the box; only RefusedWithDeny adds the sound.
    if (window) Shake(window->selectionBox, ShakeSeconds, ShakeRadius);
    if (answer == OfferingRoomRules::Answer::RefusedWithDeny)
        if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(DenySound);
}

void BlockerRoomOfferingStatue::ActivateOffering() {
    if (done || isRunningRoutine) return;
    // The asked item stands in for a chosen one, so the same sequence serves both ways of giving.
    givenItem = requiredItem;
    giveRoutine = StartRoutine(GiveItemSequence());
}

engine::Routine BlockerRoomOfferingStatue::GiveItemSequence() {
    hold.Hold();
    isRunningRoutine = true;
    if (UIFader* fader = Fader()) fader->FadeIn();
    // Counted from the start of the fade, so the statue changes and the window closes 3 seconds
    // in, behind it. With the two later waits the sequence lasts 3 + 1 + 1.5 = 5.5 seconds.
    co_await engine::WaitForSeconds{CoveredSeconds};
    // The room learns the item first: the statue then shows the fish given, not the one asked.
    if (BlockerRoomOfferingController* room = offeringRoomController.Get())
        room->CompleteStatue(statueId, givenItem);
    StatueOfferingDone();
    if (HeroBody* hero = HeroBody::Current(); hero && hero->GetInventory() && givenItem)
        hero->GetInventory()->ConsumeItem(givenItem, 1, false);
    if (NPCInteractionWindow* window = Window(); window && window->isWindowOpen())
        window->CloseWindow(); // its close runs ZadMoved, which lets the hero go
    hold.Hold();               // still his, until the celebration ends
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{UncoverSeconds};
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    co_await engine::WaitForSeconds{CelebrateSeconds};
    hold.Release();
    isRunningRoutine = false;
}

// Runs on the window's close, whether the hero left without giving or the sequence closed it. Both
// subscriptions are dropped, so nothing listens until TryGiveItem subscribes again.
void BlockerRoomOfferingStatue::ZadMoved() {
    itemChosen.Release();
    windowClosed.Release();
    WindowSession::HandControlBack();
    hold.Release();
    if (HubHud* game = HubHud::Current()) {
        game->ActivatePauseWindowAndBag();
        game->ActivatePrincipalUI();
        if (PauseWindowController* pause = HubWindows::Current()->GetPauseWindow())
            pause->GetObject().SetActive(true);
    }
}

// Sets only the flag and the looks, with no fade and no item consumed, so it can also show a
// statue as finished without replaying the gift.
void BlockerRoomOfferingStatue::StatueOfferingDone() {
    done = true;
    if (engine::SpriteRenderer* look = rend.Get(); look && completedSprite) look->sprite = completedSprite;
    if (engine::Object* spot = interaction.Get()) spot->SetActive(false);
    // A null answer, or no room, keeps the item already asked for.
    if (const BlockerRoomOfferingController* room = offeringRoomController.Get())
        if (std::shared_ptr<ItemData> shown = room->ShownItem(statueId)) requiredItem = shown;
    if (engine::SpriteRenderer* lens = itemDisplayLens.Get()) lens->GetObject().SetActive(false);
    if (engine::SpriteRenderer* display = itemDisplay.Get()) {
        display->sprite = requiredItem ? requiredItem->sprite : nullptr;
        display->GetObject().SetActive(true);
    }
}

void BlockerRoomOfferingStatue::SetRequiredObject(const std::shared_ptr<ItemData>& item) {
    requiredItem = item;
    if (engine::SpriteRenderer* lens = itemDisplayLens.Get()) lens->sprite = item ? item->sprite : nullptr;
}

void BlockerRoomOfferingStatue::Shake(engine::Ref<engine::Object> target, float duration, float radius) {
    // A second shake begun during the first would take a displaced position as its rest and leave
    // the box there.
    if (itemSelectorIsShaking || !target) return;
    StartRoutine(ShakeRoutine(target, duration, radius));
}

engine::Routine BlockerRoomOfferingStatue::ShakeRoutine(engine::Ref<engine::Object> target, float duration,
                                                        float radius) {
    itemSelectorIsShaking = true;
    const engine::Vector3 rest = target->transform.LocalPosition();
    float elapsed = 0.0f;
    // The target is tested each frame because it can go away during the wait. With frames of 0.06
    // s and a duration of 0.2 s, elapsed passes 0, 0.06, 0.12 and 0.18, so the box moves four
    // times.
    while (elapsed < duration && target) {
        target->transform.SetLocalPosition(rest + engine::Random::InsideUnitSphere() * radius);
        elapsed += co_await engine::NextFrame{};
    }
    if (engine::Object* box = target.Get()) box->transform.SetLocalPosition(rest);
    itemSelectorIsShaking = false;
}
