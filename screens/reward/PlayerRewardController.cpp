/*
 * Plays a reward as a chain of timed steps sharing one container, one picture and one amount.
 * ShowIndicador starts Show as a routine, and Show awaits coins, items and hearts in turn, so two
 * steps of one call never overlap. A step fills the shared parts through ShowStep, waits, and
 * clears them through HideStep; the hearts leave that clearing to Show. Meanwhile OnLateFrame
 * keeps the amount at the container's place on screen.
 */
#include "screens/reward/PlayerRewardController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include "screens/hud/HeartsControllerUI.h"
#include <string>

namespace {
// A null item becomes an empty list, so the item step has nothing to loop over and passes without
// a wait.
std::vector<std::shared_ptr<ItemData>> One(std::shared_ptr<ItemData> item) {
    if (!item) return {};
    return {std::move(item)};
}
} // namespace

engine::Routine PlayerRewardController::Show(int money, std::vector<std::shared_ptr<ItemData>> items,
                                             int quantity, int hearts, bool givingItems) {
    co_await ShowMoney(money);
    co_await ShowItems(std::move(items), quantity, givingItems);
    co_await ShowHearts(hearts);
    // The hearts are still on view here: with secondsToShow at 1 they stay 1 + 1 = 2 seconds. When
    // there were none, the pop-up is already hidden and this is a plain pause before the routine
    // ends.
    co_await engine::WaitForSeconds{static_cast<float>(secondsToShow)};
    HideStep();
}

engine::Routine PlayerRewardController::Show(int money, std::shared_ptr<ItemData> items, int quantity,
                                             int hearts, bool givingItems) {
    return Show(money, One(std::move(items)), quantity, hearts, givingItems);
}

void PlayerRewardController::ShowIndicador(int money, std::vector<std::shared_ptr<ItemData>> items,
                                           int quantity, int hearts, bool givingItems) {
    StartRoutine(Show(money, std::move(items), quantity, hearts, givingItems));
}

void PlayerRewardController::ShowIndicador(int money, std::shared_ptr<ItemData> items, int quantity,
                                           int hearts, bool givingItems) {
    ShowIndicador(money, One(std::move(items)), quantity, hearts, givingItems);
}

engine::ui::RectTransform* PlayerRewardController::Place() const {
    if (engine::ui::RectTransform* place = quantityPlace.Get()) return place;
    const engine::ui::Text* number = quantityText.Get();
    return number ? number->GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

// An empty text also switches the place off, and that makes OnLateFrame skip it until an amount is
// written again.
void PlayerRewardController::SetQuantity(const std::string& text) {
    if (engine::ui::Text* number = quantityText.Get()) number->text = text;
    if (engine::ui::RectTransform* place = Place()) place->GetObject().SetActive(!text.empty());
}

// An amount of 1 or less writes nothing, so the step relies on the amount having been cleared
// before it, by HideStep or by the first line of ShowMoney.
void PlayerRewardController::ShowStep(const std::shared_ptr<engine::Sprite>& sprite, int qnt) {
    if (engine::Object* container = containerReward.Get()) container->SetActive(true);
    if (qnt > 1) {
        SetQuantity(std::to_string(qnt));
        engine::Log::Info("The reward pop-up shows the amount " + std::to_string(qnt), &GetObject());
    }
    if (engine::SpriteRenderer* shown = spriteReward.Get()) shown->sprite = sprite;
    OnLateFrame(); // the amount stands by the picture from the first frame
}

void PlayerRewardController::HideStep() {
    if (engine::Object* container = containerReward.Get()) container->SetActive(false);
    SetQuantity("");
}

engine::Routine PlayerRewardController::ShowMoney(int qnt) {
    // Stands before the early return so that a reward without coins also begins with no amount on
    // view.
    SetQuantity("");
    if (qnt <= 0) co_return;
    engine::Log::Info("Received coins: " + std::to_string(qnt), &GetObject());
    ShowStep(moneySprite, qnt);
    co_await engine::WaitForSeconds{static_cast<float>(secondsToShow)};
    HideStep();
}

// The list is taken by value because the routine reads it again after each wait, when the caller's
// own list may be gone. The one qnt is shown for each item: three items with qnt 2 show "2" three
// times. Null entries take no time.
engine::Routine PlayerRewardController::ShowItems(std::vector<std::shared_ptr<ItemData>> items, int qnt,
                                                  bool givingItems) {
    for (const std::shared_ptr<ItemData>& item : items) {
        if (!item) continue;
        if (givingItems) {
            if (HubStory* story = HubStory::Current()) story->SetShowingItem(false);
            HubWindows* windows = HubWindows::Current();
            if (ViewInventoryItemPresentation* presentation =
                    windows ? windows->GetItemPresentation() : nullptr) {
                presentation->showingItem = false;
                presentation->ShowNewItemItemsDSata(*item);
            }
        }
        engine::Log::Info(std::string(givingItems ? "Given: " : "Received: ") + item->name + " x" +
                              std::to_string(qnt),
                          &GetObject());
        ShowStep(item->sprite, qnt);
        co_await engine::WaitForSeconds{static_cast<float>(secondsToShow)};
        HideStep();
    }
}

// Ends with the picture still up; Show hides it after its last wait.
engine::Routine PlayerRewardController::ShowHearts(int qnt) {
    if (qnt <= 0) co_return;
    engine::Log::Info("Received hearts: " + std::to_string(qnt), &GetObject());
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("UI_CORAZON_UP_01");
    ShowStep(heartSprite, qnt);
    if (engine::ParticleSystem* particles = heartParticles.Get()) particles->Play();
    // The counter is refreshed while the picture shows; a missing HUD, counter or component just
    // skips this.
    if (HubHud* hud = HubHud::Current())
        if (engine::Object* counter = hud->GetHeartsUI())
            if (HeartsControllerUI* hearts = counter->GetComponent<HeartsControllerUI>())
                hearts->UpdateHeartsValues();
    co_await engine::WaitForSeconds{HeartsSeconds};
    if (engine::ParticleSystem* particles = heartParticles.Get()) {
        particles->Clear();
        particles->Stop();
    }
}

void PlayerRewardController::OnLateFrame() {
    engine::ui::RectTransform* place = Place();
    const engine::Object* container = containerReward.Get();
    if (!place || !container || !place->GetObject().ActiveInHierarchy()) return;
    const engine::Camera* view = engine::Camera::Main();
    if (!view) return;
    const engine::Vector3 at = view->WorldToViewportPoint(container->transform.Position());
    // Equal anchors pin the place to a single point instead of stretching it. A container in the
    // middle of the view gives (0.5, 0.5).
    place->anchorMin = place->anchorMax = {at.x, at.y};
}

// A step interrupted by deactivation never reaches its own HideStep, so the container and the
// amount are cleared here.
void PlayerRewardController::OnDeactivate() {
    HideStep();
}
