#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "player/tools/PlayerSkill.h"
#include <memory>
#include <string>

namespace engine {
class Object;
}
class GameData;
class GardeningGrid;
class GardeningSpot;
class HeroBody;
class HeroControl;
class VisualToolsBehavior;

// The hero's watering can: in a garden it waters the plant under the cursor, which starts it growing
// again; anywhere else it waters the ground and says so. Holds the hero under "wateringcan" meanwhile.
class WateringCanSkill final : public PlayerSkill {
public:
    static constexpr const char* HeroKey = "wateringcan";
    static constexpr float standOffset = 0.58f;
    static constexpr float walkThreshold = 0.2f;
    static constexpr float walkSecondsPerUnit = 0.5f;

    std::string WaterCanVisual; // template of the can in the hand
    engine::Ref<engine::Object> WaterCanObject;
    std::shared_ptr<GameData> gameData;
    engine::Ref<VisualToolsBehavior> tmpWaterCan;
    engine::Ref<GardeningGrid> gardeningGrid;
    engine::Event<> OnWateredPlantWithoutSpace;

    void EnableSkill();
    void DisableSkill();
    void DeleteWaterCan();
    void WaterNearFlower();
    // Waters where the hero stands, outside every garden plot.
    void StartWateringWithoutGridSpace();
    void SetGardeningSpot(GardeningGrid* grid);

    bool IsWorking() const { return work.IsRunning(); }

protected:
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    HeroBody* Hero() const;
    HeroControl* Control() const;
    void ShowCan(bool shown);
    void EndInterrupted();
    engine::Routine WaterNearPlant(engine::Ref<GardeningSpot> target);
    engine::Routine WaterPlant();

    HeroHold hold{HeroKey};
    engine::RoutineSlot work;
};
