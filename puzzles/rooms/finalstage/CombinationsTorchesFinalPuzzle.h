#pragma once
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// One authored order of the torch-order room: the bowls to light, numbered from 1, and the drawing
// of it that the golden magnifying glass shows.
struct CombinationsTorchesFinalPuzzle {
    std::vector<int> torchesCorrectOrder;
    engine::Ref<engine::Object> clueObject;
};
