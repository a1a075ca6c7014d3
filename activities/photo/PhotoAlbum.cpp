#include "activities/photo/PhotoAlbum.h"

int PhotoAlbum::SlotCountInUse() const {
    int count = 0;
    for (bool used : inUse)
        count += used ? 1 : 0;
    return count;
}

int PhotoAlbum::StorePhoto() {
    for (int slot = 0; slot < PhotoCapacity; ++slot)
        if (!inUse[slot]) {
            inUse[slot] = true;
            return slot;
        }
    return -1;
}

void PhotoAlbum::ClearSlot(int slot) {
    if (slot >= 0 && slot < PhotoCapacity) inUse[slot] = false;
}
