#include "activities/garden/FlowerController.h"
#include "foundation/save/SaveData.h"

void FlowerController::SetValuesFlower(Enums::TypeOfFlower flowerType, int level, int index, int hours,
                                       const std::string& colour, bool startGrowing) {
    type = flowerType;
    levelOfGrow = level;
    spotIndex = index;
    hoursPassed = hours;
    color = colour;
    growing = false;
    if (startGrowing) StartGrowing();
}

void FlowerController::SetFlowerCompleted(Enums::TypeOfFlower flowerType, const std::string& colour,
                                          int index) {
    type = flowerType;
    color = colour;
    spotIndex = index;
    levelOfGrow = phaseCount > 0 ? phaseCount - 1 : 0;
    growing = false;
}

void FlowerController::IncreaseLevel() {
    if (isOnLastLevel()) return;
    ++levelOfGrow;
    UpdateSaveRecord();
}

void FlowerController::UpdateSaveRecord() const {
    for (FlowersSaveData& record : SaveData::current().FlowersSaveData)
        if (record.indexGardeningSpot == spotIndex) {
            record.currentPhase = levelOfGrow;
            record.hoursPassed = hoursPassed;
        }
}
