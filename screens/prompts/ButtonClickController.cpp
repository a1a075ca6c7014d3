#include "screens/prompts/ButtonClickController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

void ButtonClickController::OnStart() {
    engine::ui::Button* button = GetObject().GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Warning("ButtonClickController has no button to bounce on", &GetObject());
        return;
    }
    clicked = button->onClick.Subscribe([this] { OnClick(); });
}

void ButtonClickController::OnDestroy() {
    clicked.Release();
}

void ButtonClickController::OnClick() {
    // A click that closed the button's own window leaves nothing to bounce.
    if (!watingDone || !IsActiveAndEnabled()) return;
    watingDone = false;
    // On real time: a window that stops game time still bounces its buttons and lets them rest.
    engine::Tweens::PunchScale(GetObject().transform, {Punch, Punch, Punch}, PunchSeconds, 10, 1.0f)
        .SetUpdate(true);
    resting = StartRoutine(Rest());
}

engine::Routine ButtonClickController::Rest() {
    co_await engine::WaitForSecondsRealtime{RestSeconds};
    watingDone = true;
}
