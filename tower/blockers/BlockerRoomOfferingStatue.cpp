#include "tower/blockers/BlockerRoomOfferingStatue.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/pause/PauseWindowController.h"
#include "tower/blockers/BlockerRoomOfferingController.h"

namespace {

UIFader* Fader() {
    GameController* game = GameController::Instance();
    return game ? game->fadeInGame.Get() : nullptr;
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
    GameController* game = GameController::Instance();
    return game ? game->npcInteractionWindow.Get() : nullptr;
}

void BlockerRoomOfferingStatue::TryGiveItem() {
    if (done || isRunningRoutine) return;
    NPCInteractionWindow* window = Window();
    if (!window) {
        engine::Log::Warning("BlockerRoomOfferingStatue: the hub has no give-item window", &GetObject());
        return;
    }
    window->OpenWindow();
    if (GameController* game = GameController::Instance())
        itemChosen = game->eventGiveItemToNPC.Subscribe([this] { CheckItemSelected(); });
    windowClosed = window->EventWhenCloseWindow.Subscribe([this] { ZadMoved(); });
    hold.Hold(PlayerController::Instance());
}

void BlockerRoomOfferingStatue::CheckItemSelected() {
    if (isRunningRoutine) return;
    NPCInteractionWindow* window = Window();
    const std::shared_ptr<ItemData> chosen = window ? window->GetCurrentSelectedItem() : nullptr;
    BlockerRoomOfferingController* room = offeringRoomController.Get();
    const OfferingRoomRules::Answer answer =
        room ? room->Offer(statueId, chosen.get()) : OfferingRoomRules::Answer::Refused;
    if (answer == OfferingRoomRules::Answer::Accepted) {
        givenItem = chosen;
        engine::Log::Info("Offering statue " + std::to_string(statueId) + " takes " + chosen->name);
        giveRoutine = StartRoutine(GiveItemSequence());
        return;
    }
    if (window) Shake(window->selectionBox, ShakeSeconds, ShakeRadius);
    if (answer == OfferingRoomRules::Answer::RefusedWithDeny)
        if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(DenySound);
}

void BlockerRoomOfferingStatue::ActivateOffering() {
    if (done || isRunningRoutine) return;
    givenItem = requiredItem;
    giveRoutine = StartRoutine(GiveItemSequence());
}

engine::Routine BlockerRoomOfferingStatue::GiveItemSequence() {
    hold.Hold(PlayerController::Instance());
    isRunningRoutine = true;
    if (UIFader* fader = Fader()) fader->FadeIn();
    co_await engine::WaitForSeconds{CoveredSeconds};
    // The room learns the item first: the statue then shows the fish given, not the one asked.
    if (BlockerRoomOfferingController* room = offeringRoomController.Get())
        room->CompleteStatue(statueId, givenItem);
    StatueOfferingDone();
    if (PlayerController* hero = PlayerController::Instance(); hero && hero->inventory && givenItem)
        hero->inventory->ConsumeItem(givenItem, 1, false);
    if (NPCInteractionWindow* window = Window(); window && window->isWindowOpen())
        window->CloseWindow();               // its close runs ZadMoved, which lets the hero go
    hold.Hold(PlayerController::Instance()); // still his, until the celebration ends
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{UncoverSeconds};
    if (PlayerController* hero = PlayerController::Instance()) hero->Celebrate();
    co_await engine::WaitForSeconds{CelebrateSeconds};
    hold.Release();
    isRunningRoutine = false;
}

void BlockerRoomOfferingStatue::ZadMoved() {
    itemChosen.Release();
    windowClosed.Release();
    if (PlayerController* hero = PlayerController::Instance()) hero->SwitchCurActionMap("Player");
    UIFocus::ResetInputModule();
    hold.Release();
    if (GameController* game = GameController::Instance()) {
        game->ActivatePauseWindowAndBag();
        game->ActivatePrincipalUI();
        if (PauseWindowController* pause = game->pauseWindow.Get()) pause->GetObject().SetActive(true);
    }
}

void BlockerRoomOfferingStatue::StatueOfferingDone() {
    done = true;
    if (engine::SpriteRenderer* look = rend.Get(); look && completedSprite) look->sprite = completedSprite;
    if (engine::Object* spot = interaction.Get()) spot->SetActive(false);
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
    if (itemSelectorIsShaking || !target) return;
    StartRoutine(ShakeRoutine(target, duration, radius));
}

engine::Routine BlockerRoomOfferingStatue::ShakeRoutine(engine::Ref<engine::Object> target, float duration,
                                                        float radius) {
    itemSelectorIsShaking = true;
    const engine::Vector3 rest = target->transform.LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < duration && target) {
        target->transform.SetLocalPosition(rest + engine::Random::InsideUnitSphere() * radius);
        elapsed += co_await engine::NextFrame{};
    }
    if (engine::Object* box = target.Get()) box->transform.SetLocalPosition(rest);
    itemSelectorIsShaking = false;
}
