/*
 * On a mobile platform, copies its own flag to the referenced component at start.
 */
#include "player/touch/EnableComponentOnMobile.h"
#include "engine/platform/Application.h"

void EnableComponentOnMobile::OnStart() {
    if (!engine::Application::IsMobilePlatform()) return;
    if (engine::Component* target = component.Get()) target->SetEnabled(enabled);
}
