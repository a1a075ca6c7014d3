#pragma once
#include "activities/wardrobe/OutfitData.h"
#include "engine/core/Resources.h"
#include <vector>

// The outfits of one character, in wardrobe order.
class ZadClothingInfo final : public engine::DataAsset {
public:
    std::vector<OutfitData> zadOutfits;
};
