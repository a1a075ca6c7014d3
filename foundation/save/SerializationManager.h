#pragma once
#include "engine/core/Event.h"
#include "foundation/save/ISerializationMethod.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SaveData;

// What a slot's file holds; the title shows a damaged slot as such so a new game cannot overwrite it.
enum class SlotFileState { Missing, Damaged, Loaded };

// How the last read of a slot file went.
struct SlotFileRead {
    SlotFileState state = SlotFileState::Missing;
    // Loaded, and every member of the file went into the record. A file read in part is never
    // written back on sight; its next deliberate save keeps it beside the new one first.
    bool whole = false;
    // Why the file does not parse, or what of it did not fit the record.
    std::string problem;
};

// Names, writes and reads the slot files "saves/LV_S0{n}.save" under the data folder. A file is
// read once per version of it (its stamp); what a read found is logged once per version, naming
// the file and its slot.
class SerializationManager final {
public:
    static inline const std::string savesFolderName = "saves";
    static inline const std::string fileExtension = "save";
    // Beside a slot file that was read only in part, the copy its next save keeps.
    static inline const std::string keptCopyExtension = "damaged";
    // A slot file larger than this is not read (a late game's is some 300 KB): it shows as damaged.
    static constexpr std::uint64_t maxFileBytes = std::uint64_t{8} << 20;
    static std::unique_ptr<ISerializationMethod> SerializationMethod;
    // After every write and every read through this service.
    static inline engine::Event<> OnUpdateSaveFile;

    // The full path of slot `index`; the 0 of the pattern is a fixed character, not a width.
    static std::string GetSavePath(int index);
    static bool IsDifferentGameVersion(const SaveData& saveData);
    static void CreateDirectoryIfDoesNotExists();
    // Refuses none and developer records. Without overwriteIndex the hub's slot in play is used.
    static bool Save(SaveData* saveData, int saveIndex, bool overwriteIndex);
    // A record of its own for the caller; none for a missing or a damaged file, which is left
    // untouched. A whole file without a slot id gets one and is written back at once.
    static std::shared_ptr<SaveData> Load(const std::string& path);
    static std::shared_ptr<SaveData> Load(const std::string& path, SlotFileState& state);
    static std::shared_ptr<SaveData> Load(const std::string& path, SlotFileRead& read);
    // The same read for a look only (the title's summaries): the record kept from the last read of
    // this version of the file, not a copy.
    static std::shared_ptr<const SaveData> Peek(const std::string& path, SlotFileRead& read);
    // Reads the file only when it changed since it was last read; never writes.
    static SlotFileState GetSlotFileState(int index);

    // The data-folder-relative form of a path made by GetSavePath; none (with an error line) for a
    // path outside it.
    static std::optional<std::string> ToDataFolderPath(std::string_view path);
    // The slot a path made by GetSavePath names; none for any other path.
    static std::optional<int> SlotOfPath(std::string_view path);

private:
    static bool Write(SaveData& saveData, const std::string& path);
};
