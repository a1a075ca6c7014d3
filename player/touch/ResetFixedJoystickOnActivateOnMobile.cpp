/*
 * On mobile platforms, zeroes the stick's local position at every activation, so no earlier drag
 * offset remains.
 */
#include "player/touch/ResetFixedJoystickOnActivateOnMobile.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"

void ResetFixedJoystickOnActivateOnMobile::OnActivate() {
    if (!engine::Application::IsMobilePlatform()) return;
    if (engine::Object* stick = transformToReset.Get()) stick->transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
}
