#pragma once
#include "engine/core/Resources.h"
#include <string>

// A fishing rod the hero can cast: its item and how strong it pulls. The rods arrive with fishing.
class FishingRod final : public engine::DataAsset {
public:
    int itemId = 0;
};
