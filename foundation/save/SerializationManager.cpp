#include "foundation/save/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "foundation/core/GameController.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"

std::unique_ptr<ISerializationMethod> SerializationManager::SerializationMethod =
    std::make_unique<PlainJsonSerialization>();

namespace {
std::string FileName(int index) {
    return engine::Text::Format("LV_S0{0}.{1}",
                                {engine::Text::FromInt(index), SerializationManager::fileExtension});
}

std::string RootPrefix() {
    std::string root = std::string(engine::DataFolder::Root());
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}
} // namespace

std::string SerializationManager::GetSavePath(int index) {
    return RootPrefix() + savesFolderName + "/" + FileName(index);
}

std::optional<std::string> SerializationManager::ToDataFolderPath(std::string_view path) {
    const std::string root = RootPrefix();
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0) return std::nullopt;
    std::string relative(path.substr(root.size()));
    if (!engine::DataFolder::Resolve(relative)) return std::nullopt;
    return relative;
}

bool SerializationManager::IsDifferentGameVersion(const SaveData& saveData) {
    return saveData.version != engine::Application::Version();
}

void SerializationManager::CreateDirectoryIfDoesNotExists() {
    if (!engine::DataFolder::FolderExists(savesFolderName)) engine::DataFolder::CreateFolder(savesFolderName);
}

bool SerializationManager::Save(SaveData* saveData, int saveIndex, bool overwriteIndex) {
    if (!saveData || saveData->isDebugData) return false;
    int slot = saveIndex;
    if (!overwriteIndex) {
        GameController* hub = GameController::Instance();
        if (!hub) {
            engine::Log::Error(
                "SerializationManager.Save has no GameController to name the slot; nothing was written");
            return false;
        }
        slot = hub->currentSaveFileIndex;
    }
    return Write(*saveData, GetSavePath(slot));
}

bool SerializationManager::Write(SaveData& saveData, const std::string& path) {
    if (saveData.isDebugData) return false;
    if (IsDifferentGameVersion(saveData)) saveData.version = std::string(engine::Application::Version());
    CreateDirectoryIfDoesNotExists();
    const bool written = SerializationMethod && SerializationMethod->Save(saveData, path);
    OnUpdateSaveFile.Invoke();
    return written;
}

std::shared_ptr<SaveData> SerializationManager::Load(const std::string& path) {
    SlotFileState state = SlotFileState::Missing;
    return Load(path, state);
}

std::shared_ptr<SaveData> SerializationManager::Load(const std::string& path, SlotFileState& state) {
    state = SlotFileState::Missing;
    std::optional<std::string> relative = ToDataFolderPath(path);
    if (!relative) {
        engine::Log::Error("Save file path \"" + path + "\" lies outside the data folder");
        return nullptr;
    }
    if (!engine::DataFolder::FileExists(*relative)) return nullptr;
    std::shared_ptr<SaveData> record = SerializationMethod ? SerializationMethod->Load(path) : nullptr;
    if (!record) {
        state = SlotFileState::Damaged;
        engine::Log::Error("Save file \"" + path +
                           "\" is damaged and cannot be loaded; it was left as it is");
        return nullptr;
    }
    state = SlotFileState::Loaded;
    if (record->SlotGuid.empty()) {
        record->SlotGuid = engine::Guid::NewGuid().ToString();
        // Back to the file it came from: a PlayerSlot that disagrees with it must not overwrite another slot.
        Write(*record, path);
    }
    OnUpdateSaveFile.Invoke();
    return record;
}

SlotFileState SerializationManager::GetSlotFileState(int index) {
    const std::string path = GetSavePath(index);
    std::optional<std::string> relative = ToDataFolderPath(path);
    if (!relative || !engine::DataFolder::FileExists(*relative)) return SlotFileState::Missing;
    return SerializationMethod && SerializationMethod->Load(path) ? SlotFileState::Loaded
                                                                  : SlotFileState::Damaged;
}
