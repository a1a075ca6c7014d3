#include "foundation/save/BaseJsonSerialization.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"

std::shared_ptr<SaveData> ISerializationMethod::Load(const std::string& path, SaveFileRead& read) {
    std::shared_ptr<SaveData> record = Load(path);
    read.found = read.parsed = read.whole = record != nullptr;
    return record;
}

bool BaseJsonSerialization::Save(const SaveData& saveData, const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) {
        engine::Log::Error("Save file path \"" + path +
                           "\" lies outside the data folder; nothing was written");
        return false;
    }
    if (!engine::DataFolder::WriteAtomic(*relative, ToJson(saveData, true))) {
        engine::Log::Error("Could not write the save file \"" + path + "\"; the previous file was kept");
        return false;
    }
    return true;
}

std::shared_ptr<SaveData> BaseJsonSerialization::Load(const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return nullptr;
    std::optional<std::string> text = engine::DataFolder::ReadText(*relative);
    if (!text) return nullptr;
    return FromJson(*text);
}

std::shared_ptr<SaveData> BaseJsonSerialization::Load(const std::string& path, SaveFileRead& read) {
    read = SaveFileRead{};
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return nullptr;
    std::optional<std::string> text = engine::DataFolder::ReadText(*relative);
    if (!text) return nullptr;
    read.found = true;
    return FromJson(*text, read);
}

std::shared_ptr<SaveData> BaseJsonSerialization::FromJson(const std::string& json, SaveFileRead& read) {
    std::shared_ptr<SaveData> record = FromJson(json);
    read.parsed = read.whole = record != nullptr;
    return record;
}
