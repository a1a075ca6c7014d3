#include "cinematics/tutorials/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"

void TutorialWindowController::showWindow() {
    currentPage = 0;
    if (isItOpen) return;
    session.HoldHero();
    if (WindowManager* manager = windowUtilities.Get())
        session.ShowPanel(manager);
    else if (engine::Object* panel = window.Get())
        panel->SetActive(true);
    else
        engine::Log::Warning("TutorialWindowController has no window to show", &GetObject());
    isItOpen = true;
    std::shared_ptr<GameData> registry = gameData;
    if (!registry)
        if (HubWorld* hub = HubWorld::Current()) registry = hub->SharedGameData();
    InputController* input = registry ? registry->InputController() : nullptr;
    session.ListenToClose(input ? &input->ActionPerformed : nullptr, [this] { HideWindow(); });
}

void TutorialWindowController::HideWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    UIFocus::ClearSelection();
    currentPage = 0;
    const WindowManager* manager = windowUtilities.Get();
    const bool managerOpen = manager && manager->isItOpen;
    session.Close();
    if (!managerOpen)
        if (engine::Object* panel = window.Get()) panel->SetActive(false);
    // Opening leaves the map alone, but closing always hands the hero his own.
    session.GiveBackMap();
    UIFocus::ResetInputModule();
}
