#include "screens/map/MapWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/UIFocus.h"

void MapWindowController::OpenWindow() {
    if (!IsActiveAndEnabled()) {
        engine::Log::Info("The map is switched off; it does not open now", &GetObject());
        return;
    }
    if (isItOpen) return;
    session.Open(window.Get());
    isItOpen = true;
}

void MapWindowController::CloseWindow() {
    if (!canCloseWindow || !isItOpen) return;
    session.Close();
    UIFocus::ResetInputModule();
    isItOpen = false;
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}

void MapWindowController::HideStars() {
    for (const engine::Ref<engine::Object>* star : {&beachStar, &jungleStar, &mountainsStar, &fullStar})
        if (engine::Object* object = star->Get()) object->SetActive(false);
}
