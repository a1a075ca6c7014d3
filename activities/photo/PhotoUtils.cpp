/*
 * Builds the relative folder and file names of photos and reads slot numbers back from file names.
 * SavePath and GetFullSavePath go through FolderFor, so a refused slot or id yields no path at
 * all.
 */
#include "activities/photo/PhotoUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "foundation/save/SaveData.h"
#include <charconv>

std::optional<std::string> PhotoUtils::FolderFor(int playerSlot, std::string_view slotGuid) {
    if (playerSlot < 1 || !engine::Guid::IsValid(slotGuid)) {
        engine::Log::Warning("No photo folder for slot " + std::to_string(playerSlot) + " with id \"" +
                             std::string(slotGuid) + "\": photo files are left alone.");
        return std::nullopt;
    }
    return std::string(mainPhotoFolder) + "/" + std::to_string(playerSlot) + "_" + std::string(slotGuid);
}

std::optional<std::string> PhotoUtils::SavePath() {
    const SaveData& save = SaveData::current();
    return FolderFor(save.PlayerSlot, save.SlotGuid);
}

std::string PhotoUtils::GetFileName(int index) {
    return std::to_string(index) + "_" + std::string(constFileName) + "." + std::string(extenstion);
}

std::optional<std::string> PhotoUtils::GetFullSavePath(int index) {
    std::optional<std::string> folder = SavePath();
    if (!folder) return std::nullopt;
    return *folder + "/" + GetFileName(index);
}

// Looks only at the part before the first underscore, while IsAlbumFileName compares the whole
// name. "03__PlayerPhoto.png" therefore reads as 3 here but is no album file name there.
std::optional<int> PhotoUtils::SlotOfFileName(std::string_view fileName) {
    const std::size_t cut = fileName.find('_');
    if (cut == std::string_view::npos || cut == 0) return std::nullopt;
    int slot = 0;
    const char* first = fileName.data();
    const auto [end, error] = std::from_chars(first, first + cut, slot);
    // Parsing has to end exactly at the underscore, otherwise "3a_x.png" would pass as 3.
    if (error != std::errc() || end != first + cut) return std::nullopt;
    return slot;
}

bool PhotoUtils::IsAlbumFileName(std::string_view fileName, int slotCount) {
    for (int slot = 0; slot < slotCount; ++slot)
        if (fileName == GetFileName(slot)) return true;
    return false;
}
