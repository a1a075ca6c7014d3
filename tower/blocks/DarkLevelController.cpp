/*
 * Fills a meter step by step and shows it only while the player is on the tower. startValue and
 * EndValue bound the next step: Step draws between them and then raises both. On start and after a
 * scene load, Placement waits briefly, empties the meter if the player is elsewhere and sets the
 * visibility of both images.
 */
#include "tower/blocks/DarkLevelController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"

void DarkLevelController::OnStart() {
    EndValue = StepSize();
    setUpDrakCounter();
    HubWorld* hub = HubWorld::Current();
    // Without a hub or scene controller nothing is subscribed, and scene loads do not place the
    // meter again.
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        sceneLoaded = scenes->SceneLoaded.Subscribe([this] { setUpDrakCounter(); });
}

void DarkLevelController::setUpDrakCounter() {
    if (GetObject().ActiveInHierarchy()) StartRoutine(Placement());
}

engine::Routine DarkLevelController::Placement() {
    co_await engine::WaitForSeconds{PlacementDelay};
    HubWorld* hub = HubWorld::Current();
    const bool onTower = hub && hub->CheckIfPlayerOnTower();
    if (!onTower) RestartDarkController();
    ShowImages(onTower);
}

void DarkLevelController::RestartDarkController() {
    startValue = 0.0f;
    EndValue = StepSize();
    if (engine::ui::Image* fill = onSprite.Get()) fill->SetFillAmount(0.0f);
}

bool DarkLevelController::IsFull() const {
    // Repeated float additions such as five times 0.2 may end slightly under 1, hence the margin.
    return startValue >= 1.0f - 0.0001f;
}

float DarkLevelController::Fill() const {
    const engine::ui::Image* fill = onSprite.Get();
    // Without an image the lower bound is returned, which moves only when a step ends.
    return fill ? fill->FillAmount() : startValue;
}

void DarkLevelController::UpdateDarkController() {
    if (IsFull() || !GetObject().ActiveInHierarchy()) return;
    StartRoutine(Step());
}

engine::Routine DarkLevelController::Step() {
    const float step = StepSize();
    const float duration = TimeToMove > 0.0f ? TimeToMove : 1.0f;
    // The bounds rise a frame after the fill reached its end, so a step begun meanwhile still
    // draws over the old range.
    for (float t = 0.0f; t < 1.0f;) {
        // t may pass 1 here, and that frame is still drawn before the loop stops.
        t += engine::Time::DeltaTime() / duration;
        if (engine::ui::Image* fill = onSprite.Get())
            fill->SetFillAmount(
                engine::Mathf::Clamp01(startValue + (EndValue - startValue) * TimeCurve.Evaluate(t)));
        co_await engine::NextFrame{};
    }
    // With maxTries at 5, the first step draws from 0 to 0.2 and leaves the bounds at 0.2 and 0.4.
    startValue += step;
    EndValue += step;
}

void DarkLevelController::ShowImages(bool shown) const {
    if (engine::ui::Image* fill = onSprite.Get()) fill->GetObject().SetActive(shown);
    if (engine::ui::Image* back = offSprite.Get()) back->GetObject().SetActive(shown);
}
