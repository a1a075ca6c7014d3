/*
 * Opens and closes the map window, passing control to the UI action map and back to the player's.
 * Opening needs this component active and enabled, and closing needs both canCloseWindow and an
 * open map, so repeated calls do nothing.
 */
#include "screens/MapWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void MapWindowController::OpenWindow() {
    if (!IsActiveAndEnabled()) {
        engine::Log::Info("The map is switched off; it does not open now", &GetObject());
        return;
    }
    if (isItOpen) return;
    WindowLinks::Current().StopPlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("UI");
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
}

void MapWindowController::CloseWindow() {
    if (!canCloseWindow || !isItOpen) return;
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
    UIFocus::ResetInputModule();
    // The panel has its own open flag and may have been closed by another route already.
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    isItOpen = false;
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}

void MapWindowController::HideStars() {
    // Pointers let the loop visit the four references without copying them; a star that is not set
    // is skipped.
    for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar, &fullStar})
        if (engine::Object* object = star->Get()) object->SetActive(false);
}
