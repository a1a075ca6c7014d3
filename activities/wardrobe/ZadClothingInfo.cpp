/*
 * Finds the outfit for a saved position, using outfit 0 with a warning when it is out of range.
 */
#include "activities/wardrobe/ZadClothingInfo.h"
#include "engine/core/Log.h"
#include <string>

// Null only for an empty list; the pointer lasts until zadOutfits is resized.
const OutfitData* ZadClothingInfo::At(int position, const char* what) const {
    if (zadOutfits.empty()) return nullptr;
    if (position >= 0 && position < static_cast<int>(zadOutfits.size())) return &zadOutfits[position];
    engine::Log::Warning(std::string("The saved ") + what + " " + std::to_string(position) +
                         " names no outfit; outfit 0 is worn instead.");
    return &zadOutfits.front();
}
