#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class ParticleSystem;
}

// Water particles that play while a particle-carrying collider touches the bridge.
class BridgeWaterEffect final : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
