#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

class ItemData;
struct FlowerStages;
class FlowerTypePhases;
namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// A plant in a garden spot: it shows the picture of its growth level and the bubble asking for water
// or telling that it grows. Its hours are counted by the hub's PlantGrowth of its spot.
class FlowerController final : public engine::Component {
public:
    Enums::TypeOfFlower type = Enums::TypeOfFlower::ArumLily;
    std::string color;
    std::shared_ptr<FlowerTypePhases> phases;
    engine::Ref<engine::SpriteRenderer> spriteImage;
    engine::Ref<engine::Object> waterCanBalloon;
    engine::Ref<engine::Object> dotsBalloon;
    int levelOfGrow = 0;
    bool growing = false;
    int spotIndex = 0;
    engine::Ref<engine::Object> activeBalloon;
    int hoursPassed = 0;
    int hoursToStopGrowing = 0;
    int colorIndex = 0;
    // Used when the plant's kind has no variant in `phases`.
    int phaseCount = 3;
    std::shared_ptr<ItemData> itemPot;
    std::shared_ptr<ItemData> plantAlone;

    void SetValuesFlower(Enums::TypeOfFlower flowerType, int level, int index, int hours,
                         const std::string& savedColor, bool canStartGrowing);
    void SetFlowerCompleted(Enums::TypeOfFlower flowerType, const std::string& flowerColor, int index);
    // One level up (none on the last level); the plant's save record follows.
    void IncreaseLevel();
    void StartGrowing();
    void FinishGrowing();
    // Levels up to the last level and stops growing.
    void CompleteFlower();
    // On the last level only: the bare plant into the bag, the spot emptied and its record removed.
    // A bag that refuses leaves all of it as it was.
    void CutFlower();

    int LastLevel() const;
    bool isOnLastLevel() const { return levelOfGrow >= LastLevel(); }
    std::shared_ptr<ItemData> GetItemPot() const;
    std::shared_ptr<ItemData> GetPlantAlone() const;
    // Shows a level reached by the counting, without writing the record.
    void ShowLevel(int level);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool harvested = false;

    const FlowerStages* Variant() const;
    void ShowPicture();
    void HideBalloons();
    void EditFlowersSaveData() const;
};
