#pragma once
#include "activities/fishing/FishingArea.h"
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace content {

// The fish of the pack and the toy frog, bag items like any other.
inline constexpr int MinnowItemId = 90;
inline constexpr int CarpItemId = 91;
inline constexpr int TroutItemId = 92;
inline constexpr int SeaBreamItemId = 93;
inline constexpr int ToyFrogItemId = 94;
// The tower floor whose shown statue lets the toy frog bite.
inline constexpr int ToyFrogTowerIndex = 1;

// The template of the catch of an item: the fish hanging on the hook, carrying its item.
std::string CatchTemplate(int itemId);
// Registers the catch templates of every fish and of the toy frog.
void RegisterCatchTemplates(engine::Runtime& runtime);

// The three rods' tables at the lake and at the beach, in the area's order: basic, normal, pro.
struct FishingTables {
    std::vector<FishingArea::Reward> basic;
    std::vector<FishingArea::Reward> normal;
    std::vector<FishingArea::Reward> pro;
};
FishingTables LakeFishingTables();
FishingTables BeachFishingTables();

} // namespace content
