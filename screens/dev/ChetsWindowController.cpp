/*
 * Notes the time of a request and, on a timely confirmation, deletes the listed keys and saves the
 * store. Release builds are refused at both steps.
 */
#include "screens/dev/ChetsWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"

void ChetsWindowController::EraseStoredSettings() {
    if (engine::Application::IsReleaseBuild()) {
        engine::Log::Warning("The stored settings are erased in development builds only", &GetObject());
        return;
    }
    askedAt = engine::Time::UnscaledTime();
    engine::Log::Info("Confirm to erase the stored settings (volumes and language)", &GetObject());
}

bool ChetsWindowController::ConfirmEraseStoredSettings() {
    // Asked at 10.0, a confirmation at 15.0 still counts and one at 15.1 does not.
    const bool asked = askedAt >= 0.0f && engine::Time::UnscaledTime() - askedAt <= ConfirmSeconds;
    // Cleared on each attempt, so one request serves one confirmation at most.
    askedAt = -1.0f;
    if (!asked || engine::Application::IsReleaseBuild()) return false;
    for (std::string_view key : SettingsKeys)
        engine::KeyValueStore::DeleteKey(key);
    engine::KeyValueStore::Save();
    engine::Log::Info("Stored settings erased", &GetObject());
    return true;
}
