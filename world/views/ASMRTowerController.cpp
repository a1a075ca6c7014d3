/*
 * Lets the view open only when the save says the game is finished, and shows its object and camera
 * while the cover still hides most of the screen.
 */
#include "world/views/ASMRTowerController.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/save/SaveData.h"

void ASMRTowerController::OnStart() {
    RelaxationView::OnStart();
    SetShown(starsParticleObject, SaveData::current().gameFinished != 0);
}

void ASMRTowerController::ShowASMR() {
    if (SaveData::current().gameFinished == 0) return;
    BeginOpening();
}

void ASMRTowerController::HideASMR() {
    if (openScene) BeginClosing();
    activeASMR = false;
}

void ASMRTowerController::OnUncovering(float coverAlpha) {
    // At the default one-second transition this holds for about the first 0.3 seconds of clearing.
    if (coverAlpha <= ShowViewAbove) return;
    SetShown(ASMRObject, true);
    SetShown(cameraASMR, true);
}

void ASMRTowerController::OnUncovered() {
    SetShown(mainCanvas, false);
    if (engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get()) cover->GetObject().SetActive(false);
}

// Undoes OnUncovering, after the closing cover has cleared.
void ASMRTowerController::OnCloseUncovered() {
    SetShown(cameraASMR, false);
    SetShown(ASMRObject, false);
}
