#pragma once
#include <array>

// The hub's photo slots, as far as the photo skill and the viewfinder use them: how many there are and
// how many hold a photo.
class PhotoAlbum {
public:
    static constexpr int PhotoCapacity = 5;

    int MaxSlotCount() const { return PhotoCapacity; }
    int SlotCountInUse() const;

    // The first free slot now holding a photo, or -1 when the album is full.
    int StorePhoto();
    // A slot outside the album changes nothing.
    void ClearSlot(int slot);

private:
    std::array<bool, PhotoCapacity> inUse{};
};
