#pragma once
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// What an older villager does in one entry of its day. The values are stored in the save.
enum class BehaviourType {
    IdleAnimation = 0,
    FollowPath = 1,
    Absent = 2,
    Activity1 = 3,
    Activity2 = 4,
    Activity3 = 5,
    Activity4 = 6,
    Activity5 = 7,
    SpecialActivity = 8,
    None = 9,
};

// An older villager's day: sets of entries, each saying from which game hour it does what, where.
class Behaviours final : public engine::DataAsset {
public:
    struct BehaviourComponents {
        BehaviourType behaviour = BehaviourType::IdleAnimation;
        int hoursToStart = 0; // 0 to 24; 24 is midnight as the first choice of a scene reads it
        std::vector<engine::Vector2> posToDoBehaviour;
        bool faceLeft = false;
    };
    struct BehaviourSet {
        std::vector<BehaviourComponents> components; // in ascending order of start hour
    };

    std::shared_ptr<engine::Sprite> spriteCharacter;
    std::vector<BehaviourSet> behaviourSet;

    bool HasSet(int index) const { return index >= 0 && index < static_cast<int>(behaviourSet.size()); }

    // The entry a choice by hour takes in `set` (-1 when none qualifies): hour 0 counts as 24, the
    // last entry also covers the hours before the first start.
    static int ChooseEntry(const BehaviourSet& set, int hour, BehaviourType current);
    // The last entry of `set` with that type, or -1.
    static int LastEntryOf(const BehaviourSet& set, BehaviourType type);
    static bool IsValidType(int value) {
        return value >= 0 && value <= static_cast<int>(BehaviourType::None);
    }
};
