/*
 * Seeds a group of particle systems from one number. At start each system is stopped, seeded and
 * played again; later, setting forceNewSeed makes the next frame draw another number, which only
 * systems not playing at that moment receive.
 */
#include "foundation/util/IndenticalParticles.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include <cstdint>
#include <limits>

void IndenticalParticles::CalculateNewSeed() {
    // Starts at 0, so the later cast to an unsigned seed keeps the value.
    ParticleSeed = engine::Random::Range(0, std::numeric_limits<std::int32_t>::max());
}

void IndenticalParticles::OnStart() {
    CalculateNewSeed();
    for (const engine::Ref<engine::ParticleSystem>& ref : setSeedParticles) {
        engine::ParticleSystem* system = ref.Get();
        if (!system) continue;
        // Must come before the seed is set, since a playing system refuses it.
        system->Stop();
        system->SetRandomSeed(static_cast<std::uint32_t>(ParticleSeed));
        system->Play();
    }
}

void IndenticalParticles::OnFrame() {
    if (!forceNewSeed) return;
    forceNewSeed = false;
    CalculateNewSeed();
    for (const engine::Ref<engine::ParticleSystem>& ref : setSeedParticles) {
        engine::ParticleSystem* system = ref.Get();
        // The engine refuses a new seed while a system plays, and restarting is not wanted here.
        if (system && !system->IsPlaying()) system->SetRandomSeed(static_cast<std::uint32_t>(ParticleSeed));
    }
}
