/*
 * Opens and closes one window by driving its panel, its stack and the window links in a fixed
 * order. OpenWindow marks the window open before telling the stack, and CloseWindow marks it
 * closed before doing so, because the stack's checks read isItOpen. Focus follows the gamepad
 * through one subscription, taken on open or by ActivateButons and dropped on close or by
 * DeactivateButons.
 */
#include "foundation/ui/WindowManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/CloseUIWindow.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowsController.h"

namespace {

void ReportMissingPanel(const engine::Object& object) {
    engine::Log::Error("WindowManager on " + object.name + " has no panel; set its window.", &object);
}

} // namespace

void WindowManager::OnStart() {
    if (engine::ui::Text* version = versionMainMenuText.Get()) version->text = engine::Application::Version();
    // A title-menu window counts as open without OpenWindow and returns before the panel check, so
    // a missing panel goes unreported here. For other windows stayActive decides whether the panel
    // starts shown or hidden.
    if (isItMainMenu) {
        isItOpen = true;
        return;
    }
    TweenUtilities* panel = window.Get();
    if (!panel) {
        ReportMissingPanel(GetObject());
        return;
    }
    panel->GetObject().SetActive(stayActive);
}

void WindowManager::OpenWindow() {
    if (StartButon && !Controller())
        engine::Log::Warning("This window (" + GetObject().name + ") does not have a window controller.",
                             &GetObject());
    if (CloseUIWindow* closer = closedWindow.Get()) closer->WindowOpen();
    TweenUtilities* panel = window.Get();
    // A missing panel is only reported: the window still counts as open, and the rest of the
    // opening goes on, HUD and focus included.
    if (!panel) ReportMissingPanel(GetObject());
    if (!stayActive && panel) panel->GetObject().SetActive(true);
    isItOpen = true;
    if (WindowsController* stack = Controller()) stack->SetUpOpenWindow(*this);
    WindowLinks::Current().DeactivatePrincipalUI();
    if (!isItMainMenu) {
        if (AudioManagerController* audio = AudioManagerController::Instance())
            audio->PlaySFX("UI_MENU_EXTIENDE_01");
        if (panel) panel->TweenAll();
    }
    // For a window listed in a stack, ActivateButons has already done both steps; a lone or
    // unlisted window gets its focus and gamepad subscription only here.
    SetSelectedObject();
    FollowGamepad();
}

void WindowManager::CloseWindow() {
    TweenUtilities* panel = window.Get();
    if (!isItMainMenu && panel) panel->TweenAllReverse();
    WindowLinks::Current().ActivatePrincipalUI();
    // Cleared before the stack looks for a window to refocus, or it could pick this one again.
    isItOpen = false;
    WindowsController* stack = Controller();
    if (stack) stack->SetUpCloseWindow();
    if (!stayActive && panel) panel->GetObject().SetActive(false);
    // Handing the hero his map back while a sibling is still open would leave that window
    // unusable, so only the close that leaves the stack empty does it.
    if (!isEraseData && !SiblingOpen()) {
        WindowLinks::Current().SwitchCurActionMap("Player");
        UIFocus::ResetInputModule();
    }
    gamepadActive.Release();
}

void WindowManager::SetSelectedObject() {
    engine::Log::Info(GetObject().name, &GetObject());
    if (engine::Object* first = StartButon.Get()) UIFocus::Select(first);
}

void WindowManager::ActivateButons() {
    SetButonsInteractable(true);
    SetSelectedObject();
    FollowGamepad();
}

// Dropping the subscription keeps a gamepad that becomes active from selecting a control just
// switched off.
void WindowManager::DeactivateButons() {
    SetButonsInteractable(false);
    gamepadActive.Release();
}

void WindowManager::SetButonsInteractable(bool interactable) {
    for (const engine::Ref<engine::Object>& entry : MenuButons) {
        engine::Object* control = entry.Get();
        if (!control) continue;
        // Button wins over Slider when a control has both; one with neither is left as it is.
        if (engine::ui::Button* button = control->GetComponent<engine::ui::Button>())
            button->interactable = interactable;
        else if (engine::ui::Slider* slider = control->GetComponent<engine::ui::Slider>())
            slider->interactable = interactable;
    }
}

void WindowManager::FollowGamepad() {
    // Assigning replaces the previous token, so the window is subscribed at most once.
    gamepadActive = WindowLinks::Current().OnGamepadActive().Subscribe([this] { SetSelectedObject(); });
}

bool WindowManager::SiblingOpen() const {
    const WindowsController* stack = Controller();
    return stack && stack->AnyWindowOpen(this);
}

void WindowManager::Controller(WindowsController* value) {
    controller = engine::Ref<WindowsController>(value);
}
