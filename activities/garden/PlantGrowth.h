#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class FlowerController;
class TimeController;

// The hour counting of one growing plant, kept by the hub by garden spot index, so a plant goes on
// growing while its scene is unloaded and a spot is never counted twice. The plant object only shows
// what this counting reached; while it is gone, only the spot's save record is written.
class PlantGrowth final : public std::enable_shared_from_this<PlantGrowth> {
public:
    int spotIndex = 0;
    int level = 0;
    int lastLevel = 3;
    int hoursPassed = 0;
    int hoursToFullyGrow = 0;
    engine::Ref<FlowerController> plant; // none while the plant's scene is unloaded

    // Starts counting a spot, after any counting of the same spot is stopped. The clock tells the
    // current hour at once, so one hour is counted and the stage checked inside this call.
    static std::shared_ptr<PlantGrowth> Start(TimeController& clock, FlowerController* plant, int spotIndex,
                                              int level, int lastLevel, int hoursPassed,
                                              int hoursToFullyGrow);
    // The counting of a spot, or none. A counting whose hub list entry was cleared is over.
    static std::shared_ptr<PlantGrowth> Find(int spotIndex);
    // Stops the counting of a spot, if any.
    static void Stop(int spotIndex);
    // Countings alive in the hub.
    static int Count();

    void Detach();
    bool IsAttached() const;

private:
    void OnHour();
    void LevelUp();
    void WriteRecord() const;

    // The hub's growingPlantsSaveActions holds the subscription to this relay: clearing that list ends
    // every counting.
    engine::Event<> relay;
    engine::Subscription ownRelay; // without a hub
    engine::Subscription clockListener;
    bool attached = false;
};
