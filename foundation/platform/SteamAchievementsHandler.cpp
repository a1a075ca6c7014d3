/*
 * Logs the unlock and stores nothing, so IsUnlocked stays false.
 */
#include "foundation/platform/SteamAchievementsHandler.h"
#include "engine/core/Log.h"

void SteamAchievementsHandler::Unlock(const std::string& id) {
    engine::Log::Info("Achievement " + id + " unlocked!");
}
