/*
 * Shows the tutorial window and holds the player's actions for as long as it is up. While it is
 * open, a subscription to the input's action closes it again, and closing gives back the actions,
 * the action map and the UI focus.
 */
#include "cinematics/TutorialWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"

void TutorialWindowController::showWindow() {
    currentPage = 0;
    // An open window only returns to its first page; holding the player and subscribing happen
    // once per opening.
    if (isItOpen) return;
    WindowLinks::Current().StopPlayerActions(HeroKey);
    if (WindowManager* manager = windowUtilities.Get())
        manager->OpenWindow();
    else if (engine::Object* panel = window.Get())
        panel->SetActive(true);
    else
        engine::Log::Warning("TutorialWindowController has no window to show", &GetObject());
    isItOpen = true;
    std::shared_ptr<GameData> registry = gameData;
    // The hub's game data serves when none was set on this component.
    if (!registry)
        if (GameController* hub = GameController::Instance()) registry = hub->gameData;
    if (InputController* input = registry ? registry->InputController() : nullptr)
        interactInput = input->ActionPerformed.Subscribe([this] { HideWindow(); });
}

void TutorialWindowController::HideWindow() {
    interactInput.Release();
    if (!isItOpen) return;
    isItOpen = false;
    UIFocus::ClearSelection();
    currentPage = 0;
    // A manager that is already closed is passed over, and the panel is hidden directly.
    if (WindowManager* manager = windowUtilities.Get(); manager && manager->isItOpen)
        manager->CloseWindow();
    else if (engine::Object* panel = window.Get())
        panel->SetActive(false);
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
    UIFocus::ResetInputModule();
}
