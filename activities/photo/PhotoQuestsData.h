#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;

// One photo quest: a kept photo of the object of this name pays the item once per save.
struct PhotoData {
    std::string nameObjToCheck;
    int id = 0;
    std::shared_ptr<ItemData> itemToGive;
};

// The photo quests, tried in order.
class PhotoQuestsData final : public engine::DataAsset {
public:
    std::vector<PhotoData> photoSpotsSettings;
};
