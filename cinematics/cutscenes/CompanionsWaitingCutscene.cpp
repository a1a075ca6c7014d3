/*
 * Hands over to the shared scene change, which does nothing when no story scene is pending.
 */
#include "cinematics/cutscenes/CompanionsWaitingCutscene.h"
#include "cinematics/cutscenes/CompanionsCutsceneController.h"

void CompanionsWaitingCutscene::GoToScene() {
    CompanionsCutsceneController::GoToNextScene();
}
