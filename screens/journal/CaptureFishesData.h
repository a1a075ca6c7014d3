#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

class ItemData;

// One collection's catalogue (fish, flowers or treasures) and its run-time entries, rebuilt from the
// save record; entry i and save record i describe catalogue item i.
class CaptureFishesData final : public engine::DataAsset {
public:
    struct Fish {
        int saveIndex = 0; // the item's id
        std::shared_ptr<ItemData> fishitemData;
        bool cachet = false;
        bool registered = false;
    };

    std::vector<std::shared_ptr<ItemData>> fisesData; // the catalogue, in journal order
    std::vector<Fish> Fishes;
};
