#pragma once
#include <memory>

class FlowerTypePhases;

namespace content {

// The pack's table of plants: every kind named, the sunflower (yellow, 5 game hours) and the tulip
// (red or white, 48 game hours) with their pictures and items from the registered item database.
// The hub holds it; every plant refers to the hub's.
std::shared_ptr<FlowerTypePhases> MakeFlowerPhases();

} // namespace content
