/*
 * Links the child buttons to itself, gathers their elements into a code within a time limit, and
 * on completion toggles the overlay in development builds and notifies listeners in any build.
 */
#include "screens/dev/SecretButtonsController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "screens/dev/DisplayCurrentPlayerActionCalls.h"
#include "screens/dev/SecretButton.h"

void SecretButtonsController::OnCreate() {
    for (SecretButton* button : GetObject().GetComponentsInChildren<SecretButton>(true))
        button->Init(*this);
}

void SecretButtonsController::AddElement(const std::string& element) {
    const float now = engine::Time::GameTime();
    // The limit runs from the first element, not the latest: with a wait of 2, taps at 10.0 and
    // 11.5 join, but one at 12.5 starts afresh.
    if (now - timeOfFirstInput > waitTimeToClear) currentCode.clear();
    if (currentCode.empty()) timeOfFirstInput = now;
    currentCode += element;
    // Length counts characters, not presses.
    if (currentCode.size() >= CodeLength) OnCodeComplete();
}

void SecretButtonsController::OnCodeComplete() {
    // Cleared before listeners run, so the next press begins a new code.
    currentCode.clear();
    if (!engine::Application::IsReleaseBuild())
        if (DisplayCurrentPlayerActionCalls* overlay =
                GetRuntime().FindObjectOfType<DisplayCurrentPlayerActionCalls>(true))
            overlay->Toggle();
    onCodeCompleted.Invoke();
}
