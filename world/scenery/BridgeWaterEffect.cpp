/*
 * Trigger contacts with colliders tagged "Particles" switch a list of particle systems on and off;
 * other colliders and empty list entries are skipped.
 */
#include "world/scenery/BridgeWaterEffect.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

void BridgeWaterEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Particles")) return;
    for (const engine::Ref<engine::ParticleSystem>& system : particles)
        if (engine::ParticleSystem* target = system.Get()) target->Play(true);
}

void BridgeWaterEffect::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Particles")) return;
    // StopEmitting ends new particles only, so drops already in the air finish their fall.
    for (const engine::Ref<engine::ParticleSystem>& system : particles)
        if (engine::ParticleSystem* target = system.Get())
            target->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}
