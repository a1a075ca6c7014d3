#pragma once
#include "engine/core/Resources.h"

// One shop's definition, as far as opening its window goes: the number that keys its save record.
class ShopData final : public engine::DataAsset {
public:
    static constexpr int GeneralStoreIndex = 6;
    static constexpr int FlowerStoreIndex = 7;

    int ShopIndex = 0;
};
