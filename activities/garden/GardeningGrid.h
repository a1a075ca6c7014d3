#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class FlowerController;
class GardeningSpot;
class TweenUtilities;

// A garden plot, as far as the hero's shovel and watering can use it: while the hero stands in it
// both tools are his and the spot in front of him is under the cursor.
class GardeningGrid final : public engine::Component {
public:
    static constexpr float cursorReach = 0.58f; // how far in front of the hero the cursor looks

    engine::Ref<TweenUtilities> gridSelector;      // the cursor; its first tween shakes it
    std::vector<engine::Ref<GardeningSpot>> spots; // a spot's index here is its save index
    engine::Ref<GardeningSpot> currentSelectedSpot;
    bool selectSpotOnTopOrBelow = false;
    bool isOnTutorial = false;
    bool isPlayerOnZone = false;

    GardeningSpot* FindClosestPointToMakeHole() const;
    GardeningSpot* FindClosestPointToPlantSeeds() const;
    GardeningSpot* FindClosestPointToWaterPlant() const;
    void ShakeCursor();
    // Writes the plant's save record, replacing one of the same spot.
    void AddNewFlower(const FlowerController& flower);
    // -1 for a spot not in this plot.
    int IndexOf(const GardeningSpot& spot) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnFrame() override;

private:
    void SelectSpotInFront();
};
