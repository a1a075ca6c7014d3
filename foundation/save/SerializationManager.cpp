#include "foundation/save/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include <chrono>
#include <map>

std::unique_ptr<ISerializationMethod> SerializationManager::SerializationMethod =
    std::make_unique<PlainJsonSerialization>();

namespace {

constexpr std::string_view FilePrefix = "LV_S0";
// A file changed within this long before it was read may change again under the same stamp (file
// times are coarse), so it is read again rather than trusted.
constexpr std::int64_t RacyNs = 2'000'000'000;

std::string FileName(int index) {
    return engine::Text::Format("LV_S0{0}.{1}",
                                {engine::Text::FromInt(index), SerializationManager::fileExtension});
}

std::string RootPrefix() {
    std::string root = std::string(engine::DataFolder::Root());
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One version of a slot file as last read.
struct KnownFile {
    engine::FileStamp stamp;
    std::int64_t readAtNs = 0;
    SlotFileRead read;
    std::shared_ptr<SaveData> record; // with the id it was given when the file had none
    bool lacksId = false;             // the file itself has no slot id yet
};

// What was last said about a file, so each version is told once.
struct ToldFile {
    engine::FileStamp stamp;
    SlotFileState state = SlotFileState::Missing;
    std::string problem;
    bool operator==(const ToldFile&) const = default;
};

std::map<std::string, KnownFile>& Known() {
    static std::map<std::string, KnownFile> files;
    return files;
}

std::map<std::string, ToldFile>& Told() {
    static std::map<std::string, ToldFile> files;
    return files;
}

std::string SlotAndFile(const std::string& path) {
    const std::optional<int> slot = SerializationManager::SlotOfPath(path);
    const std::string file = "file \"" + path + "\"";
    return slot ? "Slot " + std::to_string(*slot) + " (" + file + ")" : "The save " + file;
}

void Tell(const std::string& path, const KnownFile& known) {
    const ToldFile now{known.stamp, known.read.state, known.read.problem};
    auto [it, inserted] = Told().try_emplace(path, now);
    if (!inserted && it->second == now) return;
    it->second = now;
    if (known.read.state == SlotFileState::Damaged) {
        engine::Log::Error(SlotAndFile(path) + " is damaged and cannot be loaded (" + known.read.problem +
                           "); it was left as it is. Erase the slot to use it again.");
    } else if (known.read.state == SlotFileState::Loaded && !known.read.whole) {
        engine::Log::Warning(SlotAndFile(path) + " was read in part: " + known.read.problem +
                             ". The file is left as it is; the next save keeps it beside the new one as \"" +
                             path.substr(path.rfind('/') + 1) + "." +
                             SerializationManager::keptCopyExtension + "\".");
    }
}

// The entry for the file's present version, read only when that version was not read before.
// None for a path outside the data folder or without a file; nothing is written.
KnownFile* Current(const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return nullptr;
    std::optional<engine::FileStamp> stamp = engine::DataFolder::Stamp(*relative);
    if (!stamp) {
        Known().erase(path);
        return nullptr;
    }
    auto it = Known().find(path);
    if (it != Known().end()) {
        const KnownFile& known = it->second;
        const bool settled = known.stamp.modifiedNs < known.readAtNs - RacyNs;
        // A record handed out to play is not kept; the next look reads the file again.
        const bool hasRecord = known.read.state != SlotFileState::Loaded || known.record;
        if (known.stamp == *stamp && settled && hasRecord) return &it->second;
    }

    KnownFile known;
    known.stamp = *stamp;
    known.readAtNs = NowNs();
    SaveFileRead read;
    std::shared_ptr<SaveData> record = SerializationManager::SerializationMethod
                                           ? SerializationManager::SerializationMethod->Load(path, read)
                                           : nullptr;
    if (!read.found) {
        // Gone or unreadable between the look and the read; the data folder has said why.
        Known().erase(path);
        return nullptr;
    }
    known.read.problem = read.problem;
    if (!record) {
        known.read.state = SlotFileState::Damaged;
    } else {
        known.read.state = SlotFileState::Loaded;
        known.read.whole = read.whole;
        record->readFromPartOfAFile = !read.whole;
        if (record->SlotGuid.empty()) {
            // Given now, so that every look at this version agrees on it; it reaches the file at once
            // only when the file was read whole, else with the next save.
            record->SlotGuid = engine::Guid::NewGuid().ToString();
            known.lacksId = true;
        }
        known.record = std::move(record);
    }
    // A file that changed while it was read is read again next time.
    if (engine::DataFolder::Stamp(*relative) != stamp) known.readAtNs = 0;
    Tell(path, known);
    KnownFile& slot = Known()[path];
    slot = std::move(known);
    return &slot;
}

bool KeepBeside(const std::string& path) {
    std::optional<std::string> relative = SerializationManager::ToDataFolderPath(path);
    if (!relative) return false;
    if (!engine::DataFolder::FileExists(*relative)) return true;
    // An earlier kept copy is never replaced.
    const std::optional<std::string> kept = engine::DataFolder::KeepCopy(
        *relative, SerializationManager::keptCopyExtension, SerializationManager::maxFileBytes);
    if (!kept) return false;
    engine::Log::Info(SlotAndFile(path) + " was read in part before; it was kept as \"" + *kept +
                      "\" in the data folder before being replaced");
    return true;
}

} // namespace

std::string SerializationManager::GetSavePath(int index) {
    return RootPrefix() + savesFolderName + "/" + FileName(index);
}

std::optional<std::string> SerializationManager::ToDataFolderPath(std::string_view path) {
    const std::string root = RootPrefix();
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0) {
        engine::Log::Error("Save file path \"" + std::string(path) + "\" lies outside the data folder");
        return std::nullopt;
    }
    std::string relative(path.substr(root.size()));
    if (!engine::DataFolder::Resolve(relative)) return std::nullopt; // the data folder told why
    return relative;
}

std::optional<int> SerializationManager::SlotOfPath(std::string_view path) {
    const std::string folder = RootPrefix() + savesFolderName + "/";
    const std::string suffix = "." + fileExtension;
    if (!path.starts_with(folder) || !path.ends_with(suffix)) return std::nullopt;
    std::string_view name = path.substr(folder.size());
    name.remove_suffix(suffix.size());
    if (!name.starts_with(FilePrefix) || name.size() == FilePrefix.size()) return std::nullopt;
    std::optional<int> slot = engine::Text::ParseInt(name.substr(FilePrefix.size()));
    if (!slot || FileName(*slot) != path.substr(folder.size())) return std::nullopt;
    return slot;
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
        HubWorld* hub = HubWorld::Current();
        if (!hub) {
            engine::Log::Error(
                "SerializationManager.Save has no GameController to name the slot; nothing was written");
            return false;
        }
        slot = hub->GetCurrentSaveFileIndex();
    }
    return Write(*saveData, GetSavePath(slot));
}

bool SerializationManager::Write(SaveData& saveData, const std::string& path) {
    if (saveData.isDebugData) return false;
    if (IsDifferentGameVersion(saveData)) saveData.version = std::string(engine::Application::Version());
    CreateDirectoryIfDoesNotExists();
    if (saveData.readFromPartOfAFile && !KeepBeside(path)) {
        engine::Log::Error(SlotAndFile(path) +
                           " was read in part and could not be kept aside; it was not written over");
        return false;
    }
    const bool written = SerializationMethod && SerializationMethod->Save(saveData, path);
    if (written) saveData.readFromPartOfAFile = false;
    OnUpdateSaveFile.Invoke();
    return written;
}

std::shared_ptr<const SaveData> SerializationManager::Peek(const std::string& path, SlotFileRead& read) {
    read = SlotFileRead{};
    if (!ToDataFolderPath(path)) return nullptr;
    KnownFile* known = Current(path);
    if (!known) return nullptr;
    read = known->read;
    if (!known->record) return nullptr;
    if (known->lacksId && known->read.whole) {
        // Back to the file it came from: a PlayerSlot that disagrees with it must not overwrite another slot.
        known->lacksId = false;
        std::shared_ptr<SaveData> record = known->record;
        Write(*record, path);
        // The new version is this record; it need not be read again.
        if (std::optional<std::string> relative = ToDataFolderPath(path))
            if (std::optional<engine::FileStamp> stamp = engine::DataFolder::Stamp(*relative)) {
                KnownFile rewritten = *known;
                rewritten.stamp = *stamp;
                rewritten.readAtNs = NowNs();
                Told()[path] = ToldFile{rewritten.stamp, rewritten.read.state, rewritten.read.problem};
                Known()[path] = std::move(rewritten);
                known = &Known()[path];
            }
    }
    OnUpdateSaveFile.Invoke();
    return known->record;
}

std::shared_ptr<SaveData> SerializationManager::Load(const std::string& path, SlotFileRead& read) {
    if (!Peek(path, read)) return nullptr;
    auto it = Known().find(path);
    if (it == Known().end() || !it->second.record) return nullptr;
    // The record itself, unless someone still looks at it: a large slot is not held twice.
    std::shared_ptr<SaveData>& kept = it->second.record;
    if (kept.use_count() == 1) return std::move(kept);
    return std::make_shared<SaveData>(*kept);
}

std::shared_ptr<SaveData> SerializationManager::Load(const std::string& path, SlotFileState& state) {
    SlotFileRead read;
    std::shared_ptr<SaveData> record = Load(path, read);
    state = read.state;
    return record;
}

std::shared_ptr<SaveData> SerializationManager::Load(const std::string& path) {
    SlotFileRead read;
    return Load(path, read);
}

SlotFileState SerializationManager::GetSlotFileState(int index) {
    const KnownFile* known = Current(GetSavePath(index));
    return known ? known->read.state : SlotFileState::Missing;
}
