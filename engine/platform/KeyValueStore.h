#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The persistent preferences: ints, floats and strings by key, kept in one file of the data
// folder ("prefs.json"). Loaded on first use (and again when the data folder changes). Changes are
// written by Save(), by SaveIfChanged() at the start of the next frame of the live runtime, on
// quit and when the application is paused. A damaged file is logged and read as empty, and is left
// on disk as it is until the next save; that save, and the first save after a file read only in
// part, keep it first as "prefs.json.damaged" (".damaged.2" and on when that is taken).
class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    // A larger file is not read; it is treated as damaged.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 20;

    // A key stored with another type answers the default, as if absent.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    // A value that is not finite is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store atomically; false when the write failed (the old file is then kept).
    static bool Save();
    static bool SaveIfChanged();
    // Reads the file again, dropping unsaved changes. False when the file exists and is damaged.
    static bool Load();
    static bool HasUnsavedChanges();
};

} // namespace engine
