/*
 * Holds the two particle systems and the walkers they follow, which Attach() looks up LookUpDelay
 * seconds after start.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}
class Movement;
class NPCFollower;

// Footprints left by the hero and the companion while they walk.
class FootPrintSpawner final : public engine::Component {
public:
    static constexpr float LookUpDelay = 0.5f;

    engine::Ref<engine::ParticleSystem> particleFootprintPlayer;
    engine::Ref<engine::ParticleSystem> particleFootprintCompanion;
    engine::Ref<Movement> playerMovement;
    engine::Ref<NPCFollower> companion;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine Attach();
    // Set once a companion has been found; OnDeactivate() destroys the companion's system only
    // when this is true.
    bool companionAttached = false;
};
