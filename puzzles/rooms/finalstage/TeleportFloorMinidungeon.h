#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include <string>

namespace engine {
class Runtime;
class Transform;
} // namespace engine

// The final stage's teleport plate: ends the hero's roll, settles his body and animation, and puts
// him down at the destination with a puff of smoke and the plate's sound.
class TeleportFloorMinidungeon final : public engine::Component {
public:
    static constexpr const char* PlateSound = "LV_05_TOWER_TELEPORT_PLATE_01";

    engine::Transform* destination = nullptr;
    std::string smokeParticles; // the puff's template; none makes no puff

    void TeleportToDestination();
    // The plate's steps for any point: the roll ended, the body settled, the sound, the hero at the
    // point's x and y on the ground and the puff there; the log line only when `logged`.
    static void SendHero(engine::Runtime& runtime, engine::Vector3 to, const std::string& puff, bool logged);
};
