#pragma once
#include <string>
#include <string_view>
#include <vector>

// The request quests' completion list in the preferences, one key per save slot so that a new game
// starts clean: Base64 of a marker byte 1 and one little-endian 32-bit integer per quest.
class QuestUnlockStatusStore {
public:
    static constexpr const char* BaseKey = "QuestUnlockStatus";

    // The key of the slot in play (by its GUID, given now to a game that has none yet); the old key
    // without a slot is never read or touched.
    static std::string Key();
    // Empty when missing or damaged (damage is logged); never throws.
    static std::vector<int> Read();
    static void Write(const std::vector<int>& statuses);
    // Forgets this slot's list and nothing else of the preferences.
    static void Delete();

    static std::string Encode(const std::vector<int>& statuses);
    // The statuses of a stored value; a bad value is logged under the key and gives an empty list.
    static std::vector<int> Decode(std::string_view text, std::string_view key);
};
