#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Object;
}
class FlowerController;

// One cell of a garden plot: empty, a hole or a plant.
class GardeningSpot final : public engine::Component {
public:
    static constexpr Enums::StateGardeningSpot Empty = Enums::StateGardeningSpot::Empty;
    static constexpr Enums::StateGardeningSpot Hole = Enums::StateGardeningSpot::Hole;
    static constexpr Enums::StateGardeningSpot Plant = Enums::StateGardeningSpot::Plant;

    Enums::StateGardeningSpot currentState = Empty;
    engine::Ref<engine::Object> objectAssigned; // the hole or the plant on it
    engine::Ref<FlowerController> flower;

    // Ends the plant's growth and removes it; the state and the save are left to the caller.
    void RestartSpot();
    void AssignPlantToSpot(FlowerController& newFlower);
};
