#pragma once
#include "engine/core/Component.h"
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

class ItemData;

// A planted flower, as far as the hero's shovel and watering can use it: its growth level, whether it
// grows, and the items it gives when dug out.
class FlowerController final : public engine::Component {
public:
    Enums::TypeOfFlower type = Enums::TypeOfFlower::ArumLily;
    std::string color;
    int levelOfGrow = 0;
    int phaseCount = 3; // growth levels of its colour; the last one is ripe
    int spotIndex = 0;
    int hoursPassed = 0;
    int hoursToFullyGrow = 0;
    bool growing = false;
    std::shared_ptr<ItemData> itemPot;    // the potted plant, given when a ripe plant is dug out
    std::shared_ptr<ItemData> plantAlone; // the bare plant, registered in the flower collection

    bool isOnLastLevel() const { return levelOfGrow >= phaseCount - 1; }
    const std::shared_ptr<ItemData>& GetItemPot() const { return itemPot; }
    const std::shared_ptr<ItemData>& GetPlantAlone() const { return plantAlone; }

    void SetValuesFlower(Enums::TypeOfFlower flowerType, int level, int index, int hours,
                         const std::string& colour, bool startGrowing);
    void SetFlowerCompleted(Enums::TypeOfFlower flowerType, const std::string& colour, int index);
    // One level up (none on the last level); the plant's save record follows.
    void IncreaseLevel();
    void StartGrowing() { growing = true; }
    void FinishGrowing() { growing = false; }

private:
    void UpdateSaveRecord() const;
};
