#pragma once
#include "engine/core/Event.h"
#include "foundation/save/ISerializationMethod.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SaveData;

// What a slot's file holds; the title shows a damaged slot as such so a new game cannot overwrite it.
enum class SlotFileState { Missing, Damaged, Loaded };

// Names, writes and reads the slot files "saves/LV_S0{n}.save" under the data folder.
class SerializationManager final {
public:
    static inline const std::string savesFolderName = "saves";
    static inline const std::string fileExtension = "save";
    static std::unique_ptr<ISerializationMethod> SerializationMethod;
    // After every write and every read through this service.
    static inline engine::Event<> OnUpdateSaveFile;

    // The full path of slot `index`; the 0 of the pattern is a fixed character, not a width.
    static std::string GetSavePath(int index);
    static bool IsDifferentGameVersion(const SaveData& saveData);
    static void CreateDirectoryIfDoesNotExists();
    // Refuses none and developer records. Without overwriteIndex the hub's slot in play is used.
    static bool Save(SaveData* saveData, int saveIndex, bool overwriteIndex);
    // None for a missing or a damaged file; a damaged file is left untouched.
    static std::shared_ptr<SaveData> Load(const std::string& path);
    static std::shared_ptr<SaveData> Load(const std::string& path, SlotFileState& state);
    static SlotFileState GetSlotFileState(int index);

    // The data-folder-relative form of a path made by GetSavePath; none for a path outside it.
    static std::optional<std::string> ToDataFolderPath(std::string_view path);

private:
    static bool Write(SaveData& saveData, const std::string& path);
};
