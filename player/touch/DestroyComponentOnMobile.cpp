/*
 * On a mobile platform, destroys the referenced component at creation; an empty reference is
 * ignored.
 */
#include "player/touch/DestroyComponentOnMobile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

void DestroyComponentOnMobile::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    if (engine::Component* unwanted = component.Get()) engine::Destroy(*unwanted);
}
