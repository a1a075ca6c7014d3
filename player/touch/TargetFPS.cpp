/*
 * Passes the configured frame rate to the application once, at creation.
 */
#include "player/touch/TargetFPS.h"
#include "engine/platform/Application.h"

void TargetFPS::OnCreate() {
    engine::Application::SetTargetFrameRate(targetFrameRate);
}
