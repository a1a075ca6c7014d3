#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include "player/tools/PlayerSkill.h"
#include <memory>
#include <string>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
class BookHunting;
class GameData;
class GardeningGrid;
class GardeningSpot;
class GridSpace;
class HeroBody;
class HeroControl;
class HeroHint;
class TreasureHuntSpot;
class VisualToolsBehavior;

// The hero's shovel: digs garden holes (taking a ripe plant out in its pot), treasure and book holes,
// digs and fills cells of the square placement grid, and plants seeds and grown flowers. Every action
// holds the hero under "shovelskill" until it ends, whichever way it ends.
class ShovelSkill final : public PlayerSkill {
public:
    static constexpr const char* HeroKey = "shovelskill";
    static constexpr float standOffset = 0.58f;  // the hero digs from this far left of a garden spot
    static constexpr float walkThreshold = 0.2f; // closer than this he digs where he stands
    static constexpr float walkSecondsPerUnit = 0.5f;

    std::string HoleObject; // templates
    std::string HoleObjectNormalGround;
    engine::Ref<engine::ParticleSystem> particlesDirt;
    std::string plantObject;
    std::string ShovelTemplate;
    engine::Ref<engine::Object> ShovelObject;
    engine::Ref<GardeningSpot> spot; // chosen by the last seed planting
    bool isActive = false;
    std::shared_ptr<GameData> gameData;
    std::string WalkState;
    engine::Ref<VisualToolsBehavior> tmpShovel;
    engine::Ref<TreasureHuntSpot> treasureSpot;
    engine::Ref<BookHunting> bookHuntingspot;
    engine::Ref<GardeningGrid> gardeningGrid;

    engine::Vector2 holePosition; // where the last treasure hole was asked for

    void EnableSkill();
    void DisableSkill();
    void DeleteShovel();
    void DigHoleGardening();
    void PlaceHoleInGround(engine::Vector2 position);
    // The decoration editor's current cell belongs to the editor; without one nothing is dug.
    void StartDiggin() { Request("StartDiggin"); }
    void StartDiggin(GridSpace& space);
    // True when a free hole was found; the bag then uses up one seed.
    bool PlantSeeds(Enums::TypeOfFlower typeOfFlower);
    void PlantFlower(Enums::TypeOfFlower typeOfFlower, const std::string& color);
    void SetTreasureSpot(TreasureHuntSpot* value);
    void SetBookHuntingSpot(BookHunting* value);
    void SetGardeningSpot(GardeningGrid* value);
    void MakeShovelSound();

    bool IsWorking() const { return work.IsRunning(); }

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    HeroBody* Hero() const;
    HeroControl* Control() const;
    HeroHint* Hint() const;
    void Trigger(const char* name) const;
    void ShowShovel(bool shown);
    void EndInterrupted();
    bool Start(engine::Routine routine);
    engine::Routine WalkToSpot(engine::Ref<GardeningSpot> target);
    engine::Routine DigHoleOnGarden(engine::Ref<GardeningSpot> target);
    engine::Routine PlaceHoleInNormalGround(engine::Vector3 holePos);
    engine::Routine MakeHole(engine::Ref<GridSpace> space);
    engine::Routine FillHole(engine::Ref<GridSpace> space);
    engine::Routine PlantSeedsRoutine(engine::Ref<GardeningSpot> target, Enums::TypeOfFlower typeOfFlower);
    engine::Routine PlantFlowerRoutine(engine::Ref<GardeningSpot> target, Enums::TypeOfFlower typeOfFlower,
                                       std::string color);
    // Puts a plant on a hole; false (hole kept) when the plant template is not a flower.
    bool PutPlant(GardeningSpot& target, Enums::TypeOfFlower typeOfFlower, const std::string& color,
                  bool grown);

    HeroHold hold{HeroKey};
    engine::RoutineSlot work;
    bool interactionCameraShown = false;
};
