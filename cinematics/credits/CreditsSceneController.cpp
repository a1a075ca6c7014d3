/*
 * Runs the credits as one routine: a short delay, the HUD hidden and the hero held, the group
 * scrolled upwards, a pause, then the exit. ToggleSpeed acts on the scroll while it runs, and
 * GoToCinamaticScene is the shared way out, whether the scroll finished or a caller cut it short.
 */
#include "cinematics/credits/CreditsSceneController.h"
#include "cinematics/credits/CreditsExit.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFocus.h"
#include <algorithm>

namespace {
constexpr float StartDelay = 0.1f;
constexpr float EndSlack = 10.0f;

void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void CreditsSceneController::OnStart() {
    currentSpeed = initialSpeed;
    running = StartRoutine(Begin());
}

engine::Routine CreditsSceneController::Begin() {
    co_await engine::WaitForSeconds{StartDelay};
    if (HubHud* hud = HubHud::Current()) {
        Show(hud->GetInventoryIcon(), false);
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivatePrincipalUI();
    }
    UIFocus::ClearSelection();
    maps.TakeInterfaceMap();
    hold.Hold();
    UIFocus::Select(_initialSelectedButton.Get());
    co_await Scroll();
}

engine::Routine CreditsSceneController::Scroll() {
    engine::ui::RectTransform* group = credistGroupRectTransform.Get();
    float tracked = group ? group->anchoredPosition.y : finalYPosition;
    // The loop stops 10 units short of the end: with finalYPosition at 1000 it ends once y is 990
    // or more. The reference is read again on each pass because the group can go away between
    // frames.
    while ((group = credistGroupRectTransform.Get()) &&
           group->anchoredPosition.y < finalYPosition - EndSlack) {
        tracked = std::min(tracked + currentSpeed * engine::Time::DeltaTime(), finalYPosition);
        group->anchoredPosition = {0.0f, tracked};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{endPause};
    GoToCinamaticScene();
}

void CreditsSceneController::ToggleSpeed() {
    isGoingFast = !isGoingFast;
    currentSpeed = isGoingFast ? maxSpeed : initialSpeed;
}

void CreditsSceneController::GoToCinamaticScene() {
    // Both the scroll's end and an outside call lead here, so the second one must do nothing.
    if (ended) return;
    ended = true;
    running.Stop();
    maps.HandOverMap();
    WindowSession::HandControlBack();
    hold.Release();
    // The HUD parts hidden by Begin come back only for the forest.
    if (CreditsExit::LeadsToForest())
        if (HubHud* hud = HubHud::Current()) {
            Show(hud->GetInventoryIcon(), true);
            hud->ActivatePauseWindowAndBag();
            hud->ActivatePrincipalUI();
        }
    CreditsExit::Leave(GetObject());
}

void CreditsSceneController::OnDeactivate() {
    running.Stop();
    hold.Release();
}
