/*
 * Switches a group of digging spots off at start, draws some at random and switches on the ones
 * listed in activeSpotsIndex.
 */
#include "activities/digging/TreasureHuntController.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void TreasureHuntController::OnStart() {
    // All go off first, so a spot the scene left active does not stay on undrawn.
    for (const engine::Ref<TreasureHuntSpot>& spot : treasureHuntSpots)
        if (TreasureHuntSpot* s = spot.Get()) s->GetObject().SetActive(false);
    if (maxSpotsActive >= 2 && treasureHuntSpots.size() < 2)
        engine::Log::Error("TreasureHuntController on " + GetObject().name + " draws " +
                               std::to_string(maxSpotsActive) + " spots from " +
                               std::to_string(treasureHuntSpots.size()) + "; the draws may repeat.",
                           &GetObject());
    DrawSpots([](int count) { return engine::Random::Range(0, count); });
    // A repeated index switches the same spot on again: draws of 0 and 0 leave one spot active.
    for (int index : activeSpotsIndex)
        if (TreasureHuntSpot* s = treasureHuntSpots[static_cast<std::size_t>(index)].Get())
            s->GetObject().SetActive(true);
}
