#pragma once
#include <optional>
#include <string>
#include <string_view>

// Where photos live in the data folder: "CameraCaptures/{slot}_{guid}/{n}__PlayerPhoto.png". The slot
// and the id come from an editable save file, so no path is formed from values that are not a slot
// number and a slot id; every path is relative to the data folder.
class PhotoUtils {
public:
    static constexpr std::string_view mainPhotoFolder = "CameraCaptures";
    static constexpr std::string_view constFileName = "_PlayerPhoto";
    static constexpr std::string_view extenstion = "png";

    // None, with a log line, for a slot below 1 or an id that is not a generated slot id.
    static std::optional<std::string> FolderFor(int playerSlot, std::string_view slotGuid);
    // The folder of the save in play.
    static std::optional<std::string> SavePath();
    static std::string GetFileName(int index);
    static std::optional<std::string> GetFullSavePath(int index);
    // The album slot a photo file name stands for ("3__PlayerPhoto.png" is 3), or none for a name
    // this game never writes.
    static std::optional<int> SlotOfFileName(std::string_view fileName);
    // True when the name is exactly one this game writes for a slot of the album.
    static bool IsAlbumFileName(std::string_view fileName, int slotCount);
};
