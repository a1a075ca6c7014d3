#pragma once
#include "activities/photo/PhotoStruct.h"
#include <array>
#include <string>
#include <string_view>

// The hub's five photo slots and their files in the save's photo folder.
class PhotoAlbum {
public:
    static constexpr int PhotoCapacity = 5;

    std::array<PhotoStruct, PhotoCapacity> Photos;

    int MaxSlotCount() const { return PhotoCapacity; }
    int SlotCountInUse() const;
    // The lowest free slot, -1 when all are in use.
    int NextAvailableSlotIndex() const;
    bool IsFull() const { return SlotCountInUse() >= MaxSlotCount(); }
    bool IsEmpty() const { return SlotCountInUse() == 0; }

    // The first free slot now marked in use without a picture, or -1 when the album is full.
    int StorePhoto();
    // A slot outside the album changes nothing.
    void ClearSlot(int slot);
    PhotoStruct* Slot(int slot);

    // Clears every slot and fills them again from the photo files of `folder` (relative to the data
    // folder), read and decoded before it returns, so nothing is left to arrive after a capture
    // has taken a slot. The folder is created when missing. Foreign names are skipped; a numbered
    // name outside the album is logged and skipped.
    void Rebuild(const std::string& folder);

    // Deletes the photo files of a save slot ("{n}__PlayerPhoto.png" only, never anything else in
    // the folder) and the folder once it is empty. Refuses, with a log line, a slot or id that
    // cannot name a photo folder. False when it refused or a file could not be deleted.
    static bool DeleteEntireAlbum(int playerSlot, std::string_view slotGuid);
    // Nothing for an empty path or a missing file.
    static void DeleteFile(const std::string& path);
};
