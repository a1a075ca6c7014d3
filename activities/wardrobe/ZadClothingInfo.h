#pragma once
#include "activities/wardrobe/OutfitData.h"
#include "engine/core/Resources.h"
#include <vector>

// The outfits of one character, in wardrobe order.
class ZadClothingInfo final : public engine::DataAsset {
public:
    std::vector<OutfitData> zadOutfits;

    // The outfit at a position read from a save: out of range gives outfit 0, with a log line naming
    // what asked, and none when the asset is empty.
    const OutfitData* At(int position, const char* what) const;
};
