#include "cinematics/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void TutorialWindowController::showWindow() {
    currentPage = 0;
    if (engine::Object* panel = window.Get())
        panel->SetActive(true);
    else
        engine::Log::Warning("TutorialWindowController has no window to show", &GetObject());
}

void TutorialWindowController::CloseWindow() {
    if (engine::Object* panel = window.Get()) panel->SetActive(false);
}
