/*
 * Keeps settings of three types in one process-wide map and mirrors them to a JSON file with a
 * section for each type. Getters, setters and key queries go through Loaded(), which calls Load()
 * first when nothing is loaded or the data folder has changed. Changes pass through Changed(),
 * which marks the map dirty and queues SaveIfChanged() on the current runtime; Save() then
 * rewrites the whole file from the map. Load() also records whether the file was damaged or only
 * partly understood, and Save() relies on that to keep a copy before replacing it.
 */
#include "engine/platform/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/DataFolder.h"
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Value = std::variant<int, float, std::string>;

struct Store {
    // One map for all three types, so a key has one type at a time. std::less<> lets find() take a
    // string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    std::string loadedRoot; // the data folder the values came from
    bool loaded = false;
    bool dirty = false;
    bool fileDamaged = false; // the file on disk did not read; it is kept until the next save
    bool readInPart = false;  // what it held did not all fit; a copy is kept before it is replaced
};

// Built on the first call. Load(), SaveIfChanged() and HasUnsavedChanges() use this directly
// because they must not trigger a load themselves.
Store& State() {
    static Store store;
    return store;
}

// Appended rather than added up: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
std::string Quote(std::string_view key) {
    std::string quoted(1, '"');
    quoted.append(key);
    quoted.push_back('"');
    return quoted;
}

// The result of Load() is not needed here: even a failed load sets loaded, so a damaged file is
// read and logged once, not on every access. A changed data folder replaces the values, including
// unsaved ones, since they belonged to the old folder.
Store& Loaded() {
    Store& s = State();
    if (!s.loaded || s.loadedRoot != DataFolder::Root()) KeyValueStore::Load();
    return s;
}

// Several changes may queue several callbacks, but the first successful save clears dirty and the
// rest then return at once. Without a current runtime nothing is queued, and the change waits for
// an explicit save.
void Changed() {
    State().dirty = true;
    // One write per frame at most, however many values a slider drag sets in between.
    if (Runtime::HasCurrent()) Runtime::Current().RunLater([] { KeyValueStore::SaveIfChanged(); });
}

// Null when the key is absent or holds another type. The pointer goes straight into the map, so it
// must be used before the entry is changed, erased or reloaded.
template <class T> const T* Find(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        // Variants are equal only when both type and value match: setting int 1 over int 1 costs
        // no write, while float 1 over int 1 replaces the entry and its type.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    Changed();
}

// Reads one section of the file; entries of the wrong type are dropped with a warning. False when
// anything was dropped.
template <class T> bool ReadSection(const Json& file, const char* section, Store& s) {
    auto it = file.find(section);
    // A section that is absent counts as whole, because nothing was lost.
    if (it == file.end()) return true;
    if (!it->is_object()) {
        Log::Warning(std::string("The key-value store's \"") + section +
                     "\" section is not an object; it is ignored");
        return false;
    }
    bool whole = true;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        const std::string& key = entry.key();
        const Json& json = entry.value();
        if constexpr (std::is_same_v<T, int>) {
            // The range is checked in 64 bits before narrowing, so 3000000000 is dropped instead
            // of being cut down to some other int.
            if (json.is_number_integer() && json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                json.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                s.values[key] = static_cast<int>(json.get<std::int64_t>());
                continue;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            // is_number() takes integers too, so a hand-written 1 in the floats section reads as
            // 1.0f.
            if (json.is_number() && std::isfinite(static_cast<float>(json.get<double>()))) {
                // Assigning by key means a later section replaces an earlier one: a key in both
                // "ints" and "floats" ends up as a float.
                s.values[key] = static_cast<float>(json.get<double>());
                continue;
            }
        } else {
            if (json.is_string()) {
                s.values[key] = json.get<std::string>();
                continue;
            }
        }
        Log::Warning("The key-value store's entry " + Quote(key) + " in \"" + section +
                     "\" has the wrong type; it is ignored");
        whole = false;
    }
    return whole;
}

} // namespace

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which the next load would drop as
    // the wrong type.
    if (!std::isfinite(value)) {
        Log::Warning("The key-value store refused a value that is not a finite number for " + Quote(key));
        return;
    }
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool KeyValueStore::HasKey(std::string_view key) {
    Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    Changed();
}

void KeyValueStore::DeleteAll() {
    Store& s = Loaded();
    s.values.clear();
    Changed();
}

// Goes through Loaded(), so calling it first thing reads the existing file before rewriting it,
// instead of replacing it with an empty store.
bool KeyValueStore::Save() {
    Store& s = Loaded();
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : s.values) {
        // Widening the float directly would write 0.1f as 0.10000000149011612.
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        // Through the float's shortest text, so 0.1 stays 0.1 in the file.
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = std::strtod(Text::FromFloat(*f).c_str(), nullptr);
        else
            strings[key] = std::get<std::string>(value);
    }
    Json file = Json::object();
    file["ints"] = std::move(ints);
    file["floats"] = std::move(floats);
    file["strings"] = std::move(strings);
    if ((s.fileDamaged || s.readInPart) && DataFolder::Stamp(kFileName)) {
        // Keep what could not be read for whoever wants to look at it, byte for byte, instead of
        // losing it; without that copy the damaged file stays where it is. Earlier copies stay too.
        const std::optional<std::string> kept = DataFolder::KeepCopy(kFileName, "damaged", kMaxFileBytes);
        if (!kept) {
            Log::Error(std::string("The damaged \"") + kFileName +
                       "\" could not be kept aside; the settings were not written over it");
            return false;
        }
        Log::Info(std::string("The earlier \"") + kFileName + "\" was kept as \"" + *kept +
                  "\" in the data folder before the settings were written");
    }
    // The replace handler turns invalid UTF-8 in a key or string into the replacement character;
    // the default handler would throw.
    if (!DataFolder::WriteAtomic(kFileName, file.dump(4, ' ', false, Json::error_handler_t::replace)))
        return false;
    // Cleared only after the write succeeded. After a failure the store stays dirty and a later
    // save tries again, still keeping a copy of a damaged file.
    s.dirty = false;
    s.fileDamaged = false;
    s.readInPart = false;
    return true;
}

bool KeyValueStore::SaveIfChanged() {
    Store& s = State();
    // Nothing to do counts as success. The folder check stops values read from one data folder
    // from being written into another.
    if (!s.loaded || !s.dirty || s.loadedRoot != DataFolder::Root()) return true;
    return Save();
}

bool KeyValueStore::Load() {
    Store& s = State();
    // The state is reset before reading, so each early return below leaves an empty, clean store
    // tied to the current folder.
    s.values.clear();
    s.loaded = true;
    s.dirty = false;
    s.fileDamaged = false;
    s.readInPart = false;
    s.loadedRoot = DataFolder::Root();
    ReadFailure failure = ReadFailure::None;
    std::optional<std::string> text = DataFolder::ReadText(kFileName, kMaxFileBytes, &failure);
    // Nothing there, or no data folder to hold it (told there): every setting starts from its default.
    if (!text && (failure == ReadFailure::Missing || failure == ReadFailure::Refused)) return true;
    Json file;
    bool parsed = false;
    if (text) {
        try {
            file = Json::parse(*text);
            // Valid JSON that is not an object, such as a bare array, is treated as damaged too.
            parsed = file.is_object();
        } catch (const Json::exception&) {
        }
    }
    if (!parsed) {
        s.fileDamaged = true;
        Log::Error(std::string("The key-value store file \"") + kFileName +
                   "\" is damaged; every setting starts from its default and the file is kept until "
                   "the next save");
        return false;
    }
    bool whole = ReadSection<int>(file, "ints", s);
    // The call stands before "&& whole" so that it runs even when an earlier section dropped
    // something; the other way round, the section would be skipped.
    whole = ReadSection<float>(file, "floats", s) && whole;
    whole = ReadSection<std::string>(file, "strings", s) && whole;
    // Save() writes only these three sections, so any other top-level key would vanish at the next
    // save. Counting it as a partial read gets the file copied first.
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "ints" && it.key() != "floats" && it.key() != "strings") whole = false;
    if (!whole) {
        s.readInPart = true;
        Log::Info(std::string("The key-value store file \"") + kFileName +
                  "\" was read in part; it is kept beside the new one at the next save");
    }
    return true;
}

// Applies the same test as SaveIfChanged() and does not load anything: a store not yet read has no
// changes.
bool KeyValueStore::HasUnsavedChanges() {
    Store& s = State();
    return s.loaded && s.dirty && s.loadedRoot == DataFolder::Root();
}

} // namespace engine
