/*
 * Moves save records between slot files and JSON text, leaving the conversion itself to subclasses
 * through ToJson and FromJson. Each path is first turned into one relative to the data folder, and
 * a path that cannot be converted ends the operation. The Load overloads that take a SaveFileRead
 * also tell an absent file from an unreadable or malformed one.
 */
#include "foundation/save/BaseJsonSerialization.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"

std::shared_ptr<SaveData> ISerializationMethod::Load(const std::string& path, SaveFileRead& read) {
    std::shared_ptr<SaveData> record = Load(path);
    // The plain Load gives only a record or null, so this default reports a file that exists but
    // failed to load as not found; methods that can tell more override it.
    read.found = read.parsed = read.whole = record != nullptr;
    return record;
}

bool BaseJsonSerialization::Save(const SaveData& saveData, const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return false; // told there
    if (!engine::DataFolder::WriteAtomic(*relative, ToJson(saveData, true))) {
        engine::Log::Error("Could not write the save file \"" + path + "\"; the previous file was kept");
        return false;
    }
    return true;
}

std::shared_ptr<SaveData> BaseJsonSerialization::Load(const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return nullptr;
    std::optional<std::string> text =
        engine::DataFolder::ReadText(*relative, SerializationManager::maxFileBytes);
    // Null covers a missing, unreadable or oversized file here, as well as text that FromJson
    // rejects.
    if (!text) return nullptr;
    return FromJson(*text);
}

std::shared_ptr<SaveData> BaseJsonSerialization::Load(const std::string& path, SaveFileRead& read) {
    // Clears results left in the caller's object by an earlier read.
    read = SaveFileRead{};
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return nullptr;
    engine::ReadFailure failure = engine::ReadFailure::None;
    std::optional<std::string> text =
        engine::DataFolder::ReadText(*relative, SerializationManager::maxFileBytes, &failure);
    if (!text) {
        // Something that is there but cannot be read is no empty slot: a new game must not replace it.
        read.found = failure != engine::ReadFailure::Missing && failure != engine::ReadFailure::Refused;
        if (failure == engine::ReadFailure::NotRegular) {
            read.problem = "it is not a regular file";
        } else if (failure == engine::ReadFailure::TooLarge) {
            // The size is queried separately after the failed read, so the stamp may be absent and
            // the message then uses 0.
            const std::optional<engine::FileStamp> stamp = engine::DataFolder::Stamp(*relative);
            read.problem =
                "it holds " + engine::DataFolder::SizeText(stamp ? stamp->size : 0) + ", more than the " +
                engine::DataFolder::SizeText(SerializationManager::maxFileBytes) + " a slot may hold";
        } else {
            read.problem = "it cannot be read";
        }
        return nullptr;
    }
    // Set before parsing, so malformed text comes back as found but not parsed.
    read.found = true;
    return FromJson(*text, read);
}

std::shared_ptr<SaveData> BaseJsonSerialization::FromJson(const std::string& json, SaveFileRead& read) {
    std::shared_ptr<SaveData> record = FromJson(json);
    // With only a record or null to go by, both flags get the same value; a subclass can override
    // this to tell them apart. The found flag is left to the caller.
    read.parsed = read.whole = record != nullptr;
    return record;
}
