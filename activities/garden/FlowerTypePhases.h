#pragma once
#include "foundation/core/Enums.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;
namespace engine {
class Sprite;
}

// One colour variant of a kind of plant: its pictures by growth level (level 0 first), the items it
// gives and the game hours it takes from watering to the last level.
struct FlowerStages {
    std::string color;
    std::vector<std::shared_ptr<engine::Sprite>> phases;
    std::shared_ptr<ItemData> plantAlone; // given when the grown plant is cut
    std::shared_ptr<ItemData> plantInPot; // given when the grown plant is dug up whole
    int hoursInGameToFullyGrow = 0;
};

// One kind of plant and its colour variants.
struct FlowersTypes {
    std::string name;
    std::vector<FlowerStages> flowerStages;
};

// Every kind of plant, indexed by Enums::TypeOfFlower.
class FlowerTypePhases {
public:
    static constexpr int TypeCount = 35;

    std::vector<FlowersTypes> typesOfFlowers = std::vector<FlowersTypes>(TypeCount);

    // None for a type outside the table.
    const FlowersTypes* Type(Enums::TypeOfFlower type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < typesOfFlowers.size() ? &typesOfFlowers[index] : nullptr;
    }
};
