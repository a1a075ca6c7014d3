#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class FlowerController;

// One cell of a garden plot: empty, a hole or a plant.
class GardeningSpot final : public engine::Component {
public:
    static constexpr int Empty = 0;
    static constexpr int Hole = 1;
    static constexpr int Plant = 2;

    int currentState = Empty;
    engine::Ref<FlowerController> flower;
    engine::Ref<engine::Object> assignedObject; // the hole or the plant on it

    // Ends the plant's growth and removes it; the state and the save are left to the caller.
    void RestartSpot();
};
