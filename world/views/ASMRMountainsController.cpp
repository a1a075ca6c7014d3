/*
 * Fills the base view's hooks for the mountains: lamps switch as a star sweep starts, and the
 * cameras and canvas swap once the cover has cleared. Opening and closing run in the base, while
 * the track changer is off for as long as the view is open.
 */
#include "world/views/ASMRMountainsController.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/ChangeTrackOnTime.h"
#include "foundation/tween/TweenUtilities.h"

// Replaces the base start without calling it, so the star list and the delayed clock lookup are
// set going here.
void ASMRMountainsController::OnStart() {
    FillStars();
    StartRoutine(SwayTrees());
    StartRoutine(TakeClockLater());
}

engine::Routine ASMRMountainsController::SwayTrees() {
    for (const engine::Ref<TweenUtilities>& tree : treeTweens) {
        // The wait precedes each tree, so the first starts after 0.5 seconds and the third after
        // 1.5.
        co_await engine::WaitForSeconds{TreeStepSeconds};
        TweenUtilities* target = tree.Get();
        if (target && !target->tweens.empty()) target->tweens.front().PerformTween(target->GetTransform());
    }
}

void ASMRMountainsController::ShowASMR() {
    BeginOpening();
    SetTrackChanger(false);
}

void ASMRMountainsController::HideASMR() {
    // Only an open view has a closing to run; the flag and the track changer are reset on any
    // call.
    if (openScene) BeginClosing();
    activeASMR = false;
    SetTrackChanger(true);
}

void ASMRMountainsController::OnSweepStart(bool on) {
    for (const engine::Ref<engine::Object>& lamp : lampLights)
        SetShown(lamp, on);
}

void ASMRMountainsController::OnUncovered() {
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->GetObject().SetActive(false);
    SetShown(mainCanvas, false);
    SetShown(cameraASMR, true);
}

void ASMRMountainsController::OnCloseUncovered() {
    SetShown(cameraASMR, false);
}

void ASMRMountainsController::SetTrackChanger(bool enabled) {
    if (ChangeTrackOnTime* changer = trackChanger.Get()) changer->SetEnabled(enabled);
}
