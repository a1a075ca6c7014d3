/*
 * Passes play and stop requests to currentParticle, and ignores them while none is set.
 */
#include "world/scenery/ParticleActivator.h"
#include "engine/render/ParticleSystem.h"

void ParticleActivator::PlayParticle() {
    if (engine::ParticleSystem* system = currentParticle.Get()) system->Play(true);
}

void ParticleActivator::StopParticle() {
    if (engine::ParticleSystem* system = currentParticle.Get()) system->Stop(true);
}
