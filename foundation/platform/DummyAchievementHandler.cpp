/*
 * Keeps one flag per unlocked achievement in the key-value store, plus a comma-separated list of
 * the flag keys. Unlock maintains both, and ResetAll reads the list to learn which flags to
 * delete. Progress calls are only logged and never unlock anything.
 */
#include "foundation/platform/DummyAchievementHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/KeyValueStore.h"

namespace {
constexpr const char* keyListName = "Dummy_Achievements_Keys";

std::string KeyOf(const std::string& id) {
    return "Dummy_" + id;
}
} // namespace

DummyAchievementHandler::DummyAchievementHandler() {
    engine::Log::Warning("Using DummyAchievementHandler");
}

bool DummyAchievementHandler::IsUnlocked(const std::string& id) {
    // A value above 0 counts as unlocked; Unlock writes 1.
    const bool unlocked = engine::KeyValueStore::GetInt(KeyOf(id)) > 0;
    engine::Log::Info(
        engine::Text::Format("Achievement {0} is unlocked? {1}", {id, unlocked ? "True" : "False"}));
    return unlocked;
}

void DummyAchievementHandler::Unlock(const std::string& id) {
    const std::string key = KeyOf(id);
    // Returning early keeps the key from being appended again while its flag is set.
    if (engine::KeyValueStore::GetInt(key) > 0) {
        engine::Log::Info("Achievement " + id + " already unlocked");
        return;
    }
    engine::KeyValueStore::SetInt(key, 1);
    std::string keys = engine::KeyValueStore::GetString(keyListName);
    // Unlocking lv_ep and then lv_boss on an empty list gives "Dummy_lv_ep,Dummy_lv_boss". An id
    // must not contain a comma, because ResetAll splits the list there.
    keys += keys.empty() ? key : "," + key;
    engine::KeyValueStore::SetString(keyListName, keys);
    engine::Log::Info("Achievement " + id + " unlocked!");
}

void DummyAchievementHandler::ResetAll() {
    engine::Log::Info("Resetting all unlocked achievements...");
    // The list itself stays, so a key unlocked again is listed twice; deleting twice is harmless.
    for (const std::string& key : engine::Text::Split(engine::KeyValueStore::GetString(keyListName), ','))
        if (!key.empty()) engine::KeyValueStore::DeleteKey(key);
}

void DummyAchievementHandler::DoProgress(const std::string& id, int value) {
    engine::Log::Info(engine::Text::Format("Called {0} for {1} with value {2}",
                                           {"DoProgress", id, engine::Text::FromInt(value)}));
}

void DummyAchievementHandler::DoProgress(const std::string& id, float value) {
    engine::Log::Info(engine::Text::Format("Called {0} for {1} with value {2}",
                                           {"DoProgress", id, engine::Text::FromFloat(value)}));
}
