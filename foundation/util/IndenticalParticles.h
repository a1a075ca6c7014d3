#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class ParticleSystem;
}

// Keeps a group of particle systems on one shared random seed so they emit identical patterns.
class IndenticalParticles : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> setSeedParticles;
    int ParticleSeed = 0;
    bool forceNewSeed = false; // served on the next frame

    // Draws a new seed without applying it.
    void CalculateNewSeed();

protected:
    void OnStart() override;
    void OnFrame() override;
};
