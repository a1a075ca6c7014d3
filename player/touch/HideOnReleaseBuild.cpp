/*
 * Deactivates its whole object at creation when running a release build.
 */
#include "player/touch/HideOnReleaseBuild.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"

void HideOnReleaseBuild::OnCreate() {
    if (engine::Application::IsReleaseBuild()) GetObject().SetActive(false);
}
