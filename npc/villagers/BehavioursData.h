#pragma once
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include <cstdint>
#include <vector>

// A newer villager's days: each set lists from which hour on it stands where, facing which way,
// doing what. Shared, read only.
class BehavioursData final : public engine::DataAsset {
public:
    enum class BehaviourType : std::int32_t {
        Absent,
        Idle,
        Talking,
        Activity1,
        Activity2,
        Activity3,
        Activity4,
        Activity5
    };
    enum class BehaviourFacing : std::int32_t { Right, Left };

    struct Behaviour {
        BehavioursData::BehaviourType BehaviourType = BehavioursData::BehaviourType::Idle;
        int StartHour = 0;
        engine::Vector2 position;
        BehaviourFacing facingDirection = BehaviourFacing::Right;
    };
    struct BehaviourSet {
        std::vector<Behaviour> Behaviours;
    };

    std::vector<BehaviourSet> behaviourSets;

    // The entry that holds at `hour`: the last one started by then, and the last of the list
    // before the earliest start or from the latest one on (so it covers the night).
    static int GetCurrentBehaviourIndexBasedOnHour(const BehaviourSet& set, int hour);
};
