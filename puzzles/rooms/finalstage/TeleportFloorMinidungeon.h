#pragma once
#include "engine/core/Component.h"
#include <string>

namespace engine {
class Transform;
}

// The final stage's teleport plate: ends the hero's roll, settles his body and animation, and puts
// him down at the destination with a puff of smoke and the plate's sound.
class TeleportFloorMinidungeon final : public engine::Component {
public:
    static constexpr const char* PlateSound = "LV_05_TOWER_TELEPORT_PLATE_01";

    engine::Transform* destination = nullptr;
    std::string smokeParticles; // the puff's template; none makes no puff

    void TeleportToDestination();
};
