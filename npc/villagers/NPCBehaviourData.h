#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <vector>

// One step of a villager's day: from startHour on the villager does `name` (a house visit when
// isHouseBehaviour is set).
struct NPCBehaviour {
    std::string name;
    int startHour = 0;
    bool isHouseBehaviour = false;
};

// A villager's schedules; the story switches between its sets. Shared, read only.
class NPCBehaviourData final : public engine::DataAsset {
public:
    struct BehaviourSet {
        std::vector<NPCBehaviour> behaviours; // by rising startHour
    };
    std::vector<BehaviourSet> behaviourSets;
};
