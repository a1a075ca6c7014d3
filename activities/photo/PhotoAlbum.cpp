/*
 * Keeps the photo slots in memory in step with the PNG files of a save's photo folder. Rebuild
 * empties the slots and refills them from disk, taking each slot number from the file name, while
 * StorePhoto reserves a slot before its picture exists. The two deleting functions are static and
 * work on files alone, so slots in memory have to be cleared separately.
 */
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// PNG rows run top to bottom, texture rows bottom up.
std::shared_ptr<engine::Sprite> SpriteOf(const engine::Png::Image& image) {
    auto texture = std::make_shared<engine::Texture2D>(image.width, image.height);
    std::vector<std::uint8_t> flipped(image.rgba.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // Each row is four bytes per pixel and goes to its mirror position: in an image 4 rows high,
    // row 0 lands in row 3 and row 1 in row 2.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(image.height - 1 - y) * row,
                    image.rgba.data() + static_cast<std::size_t>(y) * row, row);
    if (!texture->LoadRawTextureData(flipped)) return nullptr;
    return engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(image.width), static_cast<float>(image.height)},
        {0.0f, 0.0f});
}

} // namespace

int PhotoAlbum::SlotCountInUse() const {
    // Counted afresh on each call, so there is no counter to keep in step when a slot changes.
    int count = 0;
    for (const PhotoStruct& photo : Photos)
        count += photo.inUse ? 1 : 0;
    return count;
}

int PhotoAlbum::NextAvailableSlotIndex() const {
    for (int slot = 0; slot < PhotoCapacity; ++slot)
        if (!Photos[slot].inUse) return slot;
    return -1;
}

int PhotoAlbum::StorePhoto() {
    const int slot = NextAvailableSlotIndex();
    // Marking the slot at once keeps the next call from handing out the same one while the picture
    // is still to come.
    if (slot >= 0) Photos[slot].SetNewPhoto(slot, nullptr, {}, {});
    return slot;
}

void PhotoAlbum::ClearSlot(int slot) {
    if (PhotoStruct* photo = Slot(slot)) photo->SetDefaultValues();
}

PhotoStruct* PhotoAlbum::Slot(int slot) {
    if (slot < 0 || slot >= PhotoCapacity) return nullptr;
    // The pointer leads into the album itself, so it must not outlive it, and after Rebuild it
    // shows whatever that slot then holds.
    return &Photos[slot];
}

void PhotoAlbum::Rebuild(const std::string& folder) {
    if (!engine::DataFolder::FolderExists(folder) && !engine::DataFolder::CreateFolder(folder))
        engine::Log::Error("The photo folder \"" + folder + "\" could not be made");
    // Emptied before reading, so a slot whose file is gone or cannot be decoded ends up free.
    for (PhotoStruct& photo : Photos)
        photo.SetDefaultValues();
    for (const std::string& name : engine::DataFolder::ListFiles(folder, "*.png")) {
        const std::optional<int> slot = PhotoUtils::SlotOfFileName(name);
        if (!slot) continue;
        if (*slot < 0 || *slot >= MaxSlotCount()) {
            engine::Log::Error("Index(" + std::to_string(*slot) + ") is invalid. Aborting");
            continue;
        }
        const std::string path = folder + "/" + name;
        std::optional<engine::Png::Image> image = engine::Png::Read(path);
        if (!image) continue;
        std::shared_ptr<engine::Sprite> sprite = SpriteOf(*image);
        if (!sprite) continue;
        Photos[*slot].SetNewPhoto(*slot, std::move(sprite), path, {});
    }
}

bool PhotoAlbum::DeleteEntireAlbum(int playerSlot, std::string_view slotGuid) {
    const std::optional<std::string> folder = PhotoUtils::FolderFor(playerSlot, slotGuid);
    if (!folder) return false;
    // No folder means no photos to remove, which counts as success.
    if (!engine::DataFolder::FolderExists(*folder)) return true;
    engine::Log::Info("Delete folder photos: " + *folder);
    bool deleted = true;
    for (const std::string& name : engine::DataFolder::ListFiles(*folder, "*.png")) {
        if (!PhotoUtils::IsAlbumFileName(name, PhotoCapacity)) continue;
        if (!engine::DataFolder::DeleteFile(*folder + "/" + name)) {
            engine::Log::Error("The photo \"" + *folder + "/" + name + "\" could not be deleted");
            // One failure does not stop the loop; the remaining photos are still tried and the
            // result reports it at the end.
            deleted = false;
        }
    }
    // Only an empty folder goes: anything else in it is not a photo of this game's making.
    if (const std::optional<std::string> absolute = engine::DataFolder::Resolve(*folder)) {
        std::error_code ignored;
        // This call refuses a folder that still has contents, and the error code form reports that
        // without throwing. The outcome does not change the return value, which speaks for the
        // photo files only.
        std::filesystem::remove(*absolute, ignored);
    }
    return deleted;
}

void PhotoAlbum::DeleteFile(const std::string& path) {
    if (path.empty() || !engine::DataFolder::FileExists(path)) return;
    if (!engine::DataFolder::DeleteFile(path))
        engine::Log::Error("The photo \"" + path + "\" could not be deleted");
}
