#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <string>
#include <vector>

class FlowerController;
class GardeningSpot;
class TweenUtilities;

// A garden plot: while the hero stands in it both garden tools are his and the spot in front of him
// is under the cursor. Its spots are its children that carry a GardeningSpot, in child order; the
// plants of the save are rebuilt on them after every activation.
class GardeningGrid final : public engine::Component {
public:
    static constexpr float cursorReach = 0.58f; // how far in front of the hero the cursor looks
    static constexpr float loadDelaySeconds = 0.5f;

    engine::Vector2 gridSize;
    std::string gardeningSpotTemplate;
    std::string flowerTemplate;                    // a plant object carrying a FlowerController
    engine::Ref<TweenUtilities> gridSelector;      // the cursor; its first tween shakes it
    std::vector<engine::Ref<GardeningSpot>> spots; // a spot's index here is its save index
    bool isOnTutorial = false;
    bool isPlayerOnZone = false;
    engine::Ref<GardeningSpot> currentSelectedSpot;
    bool selectSpotOnTopOrBelow = false;
    bool triggered = false; // the tools were armed since the hero came in or changed his item

    GardeningSpot* FindClosestPointToMakeHole() const;
    GardeningSpot* FindClosestPointToPlantSeeds() const;
    GardeningSpot* FindClosestPointToWaterPlant() const;
    void ShakeCursor();
    // Writes the plant's save record, replacing one of the same spot.
    void AddNewFlower(const FlowerController& flower);
    void setTriggered(bool value) { triggered = value; }
    // -1 for a spot not in this plot.
    int IndexOf(const GardeningSpot& spot) const;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void CollectSpots();
    void ItemSelectedChange();
    void ApplyCursorVisibility();
    void SelectSpotInFront();
    engine::Routine TryLoadFlowers();
    engine::Routine CursorShake();

    engine::RoutineSlot loading;
    engine::RoutineSlot ShakeRoutine;
    engine::Subscription itemSelected;
};
