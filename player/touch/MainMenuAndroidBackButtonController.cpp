/*
 * Subscribes to the input hub's back action at creation and turns a press into at most one window
 * change. BackPressed tries the windows in a fixed order and returns after the first one it
 * closes, so stacked windows go one press at a time.
 */
#include "player/touch/MainMenuAndroidBackButtonController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/WindowManager.h"
#include "player/InputController.h"

void MainMenuAndroidBackButtonController::OnCreate() {
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    if (!input) {
        engine::Log::Warning("MainMenuAndroidBackButtonController on " + GetObject().name +
                                 " found no input hub; the back key will not reach the title menu.",
                             &GetObject());
        return;
    }
    back = input->ActionBack.Subscribe([this] { BackPressed(); });
}

void MainMenuAndroidBackButtonController::OnDestroy() {
    back.Release();
}

void MainMenuAndroidBackButtonController::BackPressed() {
    if (!GetObject().ActiveInHierarchy()) return;
    if (WindowManager* language = languageWindow.Get(); language && language->isItOpen) {
        language->CloseWindow();
        return;
    }
    if (WindowManager* options = optionsWindow.Get(); options && options->isItOpen) {
        options->CloseWindow();
        return;
    }
    // Reached only with the other two closed. With language and options both open, the first press
    // closes language, the second options, and the third opens this window.
    WindowManager* exit = exitWindow.Get();
    if (!exit) return;
    if (exit->isItOpen)
        exit->CloseWindow();
    else
        exit->OpenWindow();
}
