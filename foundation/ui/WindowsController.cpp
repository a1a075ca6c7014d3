/*
 * Coordinates the windows of a group when one opens, when one closes and when a controller is
 * detected. WindowManager reports openings and closings and updates isItOpen first, since the
 * searches here rely on that flag. Focus and the return of the "Player" map can come after a wait,
 * so the delayed routines check the state again before they act.
 */
#include "foundation/ui/WindowsController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include <algorithm>

void WindowsController::OnStart() {
    // The back link is what makes a window's OpenWindow and CloseWindow reach this stack; until it
    // is set they behave as for a lone window. Empty entries are skipped.
    for (const engine::Ref<WindowManager>& entry : windows)
        if (WindowManager* window = entry.Get()) window->Controller(this);
    StartRoutine(SubscribeLater());
}

engine::Routine WindowsController::SubscribeLater() {
    co_await engine::WaitForSeconds{focusDelay};
    engine::Event<>* detected = WindowLinks::Current().ActionControllerDetected();
    if (!detected) {
        engine::Log::Warning("WindowsController on " + GetObject().name +
                                 " found no input hub; controller detection will not refocus its windows.",
                             &GetObject());
        co_return;
    }
    controllerDetected = detected->Subscribe([this] { UsingController(); });
}

void WindowsController::SetUpOpenWindow(WindowManager& windowToOpen) {
    // Cancels a return still waiting from an earlier close. With the 0.2 s delay, a window opened
    // 0.1 s after the last one closed would otherwise depend on AnyWindowOpen to keep its map, and
    // that check cannot see a window missing from the list.
    returnToPlayer.Stop();
    WindowLinks::Current().SwitchCurActionMap("UI");
    currentOpenWindow = engine::Ref<WindowManager>(&windowToOpen);
    // An unlisted window still gets the "UI" map and becomes the current one, but its controls and
    // focus are left to the window itself.
    if (!IsListed(windowToOpen)) return;
    windowToOpen.ActivateButons();
    if (windowToOpen.waitForWindow) {
        WindowLinks::Current().SwitchCurActionMap("UI");
        if (GetObject().ActiveInHierarchy()) {
            StartRoutine(FocusLater(engine::Ref<WindowManager>(&windowToOpen), false));
            return;
        }
    }
    SelectStartButon(windowToOpen);
}

void WindowsController::SetUpCloseWindow() {
    WindowManager* latest = nullptr;
    // The loop runs to the end, so the last open entry wins. With A, B and C listed, and A and C
    // open when B closes, C regains focus even if A was opened after it.
    for (const engine::Ref<WindowManager>& entry : windows)
        if (WindowManager* window = entry.Get(); window && window->isItOpen) latest = window;
    if (latest) {
        latest->ActivateButons();
        currentOpenWindow = engine::Ref<WindowManager>(latest);
        SelectStartButon(*latest);
        return;
    }
    currentOpenWindow = {};
    UIFocus::ClearSelection();
    // With its object inactive the stack skips the delay and hands control back at once.
    if (GetObject().ActiveInHierarchy())
        returnToPlayer = StartRoutine(ReturnToPlayerLater());
    else
        ReturnToPlayer();
}

void WindowsController::UsingController() {
    // While the title menu is present, the first listed window gets the focus whatever its open
    // state, and currentOpenWindow is not consulted.
    if (WindowLinks::Current().TitleMenuPresent()) {
        if (!windows.empty())
            if (WindowManager* first = windows.front().Get()) SelectStartButon(*first);
        WindowLinks::Current().SwitchCurActionMap("Player");
        return;
    }
    WindowManager* current = currentOpenWindow.Get();
    if (!current) return;
    if (current->waitForWindow) {
        WindowLinks::Current().SwitchCurActionMap("UI");
        if (GetObject().ActiveInHierarchy()) StartRoutine(FocusLater(currentOpenWindow, true));
        return;
    }
    SelectStartButon(*current);
}

bool WindowsController::AnyWindowOpen(const WindowManager* except) const {
    return std::any_of(windows.begin(), windows.end(), [except](const engine::Ref<WindowManager>& entry) {
        // Empty entries are dropped before the comparison, so a null `except` excludes no window.
        const WindowManager* window = entry.Get();
        return window && window != except && window->isItOpen;
    });
}

bool WindowsController::IsListed(const WindowManager& window) const {
    return std::any_of(windows.begin(), windows.end(),
                       [&window](const engine::Ref<WindowManager>& entry) { return entry.Get() == &window; });
}

void WindowsController::SelectStartButon(WindowManager& window) {
    if (engine::Object* first = window.StartButon.Get()) UIFocus::Select(first);
}

engine::Routine WindowsController::FocusLater(engine::Ref<WindowManager> target, bool onlyUnderUIMap) {
    co_await engine::WaitForSeconds{focusDelay};
    // The window may have closed, or another taken the focus, during the wait; focusing it then
    // would put the selection on a hidden control.
    WindowManager* window = target.Get();
    if (!window || !window->isItOpen || currentOpenWindow.Get() != window) co_return;
    // Set when a detected controller asked for the focus: if the map changed from "UI" during the
    // wait, nothing is selected. A focus that follows an opening passes false and ignores the map.
    if (onlyUnderUIMap && WindowLinks::Current().CurActionMapName() != "UI") co_return;
    SelectStartButon(*window);
}

engine::Routine WindowsController::ReturnToPlayerLater() {
    co_await engine::WaitForSeconds{returnToPlayerDelay};
    ReturnToPlayer();
}

void WindowsController::ReturnToPlayer() {
    // A window opened during the wait keeps the "UI" map.
    if (AnyWindowOpen()) return;
    WindowLinks::Current().SwitchCurActionMap("Player");
    UIFocus::ResetInputModule();
}
