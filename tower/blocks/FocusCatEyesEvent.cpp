/*
 * Clears alreadyFocused, the flag shared by every instance, each time one of them is activated.
 */
#include "tower/blocks/FocusCatEyesEvent.h"

bool FocusCatEyesEvent::alreadyFocused = false;

void FocusCatEyesEvent::OnActivate() {
    alreadyFocused = false;
}

void FocusCatEyesEvent::FocusCatEye(engine::Transform& /*eye*/) {}

engine::Routine FocusCatEyesEvent::FocusCameraRoutine() {
    co_await engine::NextFrame{};
}
