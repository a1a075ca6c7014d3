#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// Plays and stops one particle system on request of scene and animation events.
class ParticleActivator final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> currentParticle;

    void PlayParticle();
    void StopParticle();
};
