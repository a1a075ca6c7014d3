#include "foundation/ui/CloseUIWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void CloseUIWindow::WindowOpen() {
    // Reopening an open window must not arm a second close: one action would close it twice.
    if (isActionRegistered && closeAction.IsConnected()) return;
    engine::Event<>* action = WindowLinks::Current().ActionCloseWindow(_gameData.get());
    if (!action) {
        engine::Log::Warning(
            "CloseUIWindow on " + GetObject().name +
                " found no input hub; set its game data. The close action will not close it.",
            &GetObject());
        return;
    }
    closeAction = action->Subscribe([this] { CloseWindow(); });
    isActionRegistered = true;
}

void CloseUIWindow::CloseWindow() {
    closeAction.Release();
    isActionRegistered = false;
    WindowManager* window = _windowManager.Get();
    // The hero gets his map back only with the last window of the stack; the window's own close
    // decides that.
    const bool siblingOpen = window && window->SiblingOpen();
    if (_typeOfActionMap == TypeOfActionMap::Player && !siblingOpen) {
        WindowLinks::Current().SwitchCurActionMap("Player");
        UIFocus::ResetInputModule();
    } else {
        WindowLinks::Current().SwitchCurActionMap("UI");
    }
    if (window)
        window->CloseWindow();
    else
        engine::Log::Warning("CloseUIWindow on " + GetObject().name +
                                 " has no window to close; set its window manager.",
                             &GetObject());
}
