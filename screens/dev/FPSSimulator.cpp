/*
 * Swaps the application's sync and frame-rate settings on activation and puts them back on
 * deactivation, in development builds only.
 */
#include "screens/dev/FPSSimulator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

void FPSSimulator::OnCreate() {
    if (engine::Application::IsReleaseBuild()) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    engine::Log::Warning("FPS Simulator must be on test builds only.", &GetObject());
}

void FPSSimulator::OnActivate() {
    // The build is checked here too, so a release build's settings stay untouched whatever the
    // timing of the destruction requested in OnCreate.
    if (engine::Application::IsReleaseBuild()) return;
    // Must be read before the sync is zeroed, because OnDeactivate restores this value.
    normalVSyncCount = engine::Application::VSyncCount();
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

void FPSSimulator::OnDeactivate() {
    if (engine::Application::IsReleaseBuild()) return;
    engine::Application::SetVSyncCount(normalVSyncCount);
    engine::Application::SetTargetFrameRate(NormalFrameRate);
}

void FPSSimulator::OnValidate() {
    if (!engine::Application::IsReleaseBuild()) engine::Application::SetTargetFrameRate(targetFrameRate);
}
