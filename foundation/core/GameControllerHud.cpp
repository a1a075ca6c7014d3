#include "cinematics/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "world/TimeController.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}
} // namespace

void GameController::DeactivatePrincipalUI() {
    SetShown(InterationButon, false);
    SetShown(heartsUI, false);
    SetShown(clockUI, false);
    // Game time stops while the HUD is hidden.
    if (TimeController* clock = timeController.Get()) clock->SetEnabled(false);
}

void GameController::ActivatePrincipalUI() {
    if (blockUIDisplay) return;
    SetShown(InterationButon, true);
    SetShown(heartsUI, true);
    SetShown(clockUI, true);
    if (TimeController* clock = timeController.Get()) clock->SetEnabled(true);
}

// The pause, bag and map windows join these switches when their controllers exist; until then the
// switches act on the HUD pieces the hub owns.
void GameController::DeactivatePauseWindowAndBag() {
    SetShown(BackpackButon, false);
}

void GameController::ActivatePauseWindowAndBag() {
    if (blockUIDisplay || !pauseWindow || !BackpackButon || !JoystickCanvas) return;
    SetShown(JoystickCanvas, true);
    SetShown(BackpackButon, true);
}

void GameController::TurnFogOn() {
    SetShown(fogObjectPuzzle, true);
}

void GameController::TurnFogOff() {
    SetShown(fogObjectPuzzle, false);
}

void GameController::HighlightJournalElementNewFish() {
    engine::Log::Info("HighlightFish", &GetObject());
}

void GameController::SetUpgradeBag1ToDefault() {
    SaveData::current().BagUpgradePhase = 1;
}

void GameController::OpenTutorial() {
    if (TutorialWindowController* tutorial = tutorialWindow.Get()) tutorial->showWindow();
}
