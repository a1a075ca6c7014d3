/*
 * Runs a particle emitter: Play seeds the generator and restarts the clock, Simulate ages, moves
 * and emits particles, and Stop ends emission. Activation registers the system with RenderSystem,
 * which calls Simulate each frame. Particles move whether or not the system plays, so those left
 * after a stop still live out their time.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleCollisionReceiver.h"
#include "engine/render/RenderSystem.h"
#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::OnActivate() {
    GetRuntime().GetSystem<RenderSystem>().Register(*this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDeactivate() {
    playing = false;
    particles.clear();
    if (RenderSystem* system = GetRuntime().FindSystem<RenderSystem>()) system->Unregister(*this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (!p->IsActiveAndEnabled()) continue;
        // A system already playing is left alone, so a second Play neither reseeds nor restarts
        // it.
        if (p->playing) continue;
        if (p->useAutoRandomSeed) p->randomSeed = Random::Generator().NextUInt();
        // Reseeding on every start makes a fixed seed repeat the same directions.
        p->rng.Seed(p->randomSeed);
        p->playing = true;
        p->time = 0.0f;
        p->emitDebt = 0.0f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->playing = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        p->particles.clear();
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    if (playing) {
        Log::Warning("Can not set the random seed of a particle system while it plays; stop it first.",
                     &GetObject());
        return;
    }
    randomSeed = seed;
    useAutoRandomSeed = false;
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    p.position = GetTransform().Position();
    Vector2 dir = rng.InsideUnitCircle().Normalized();
    // A zero vector has no direction; up is used so the particle still moves at startSpeed.
    if (dir == Vector2{}) dir = Vector2::Up();
    p.velocity = Vector3(dir) * startSpeed;
    p.color = startColor;
    p.lifetime = std::max(0.0f, startLifetime);
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    for (Particle& p : particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Runs before emission, so new particles start at age 0 and first move on the next step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    if (IsEmitting() && rateOverTime > 0.0f) {
        // Fractions carry over: at rate 10 and dt 0.25 the debt is 2.5, so 2 come out and 0.5
        // stays; the next step reaches 3.0 and emits 3.
        emitDebt += rateOverTime * dt;
        // Bounded so that a long hitch cannot make millions at once.
        int count = std::min(static_cast<int>(emitDebt), std::max(0, maxParticles));
        // Drops every whole particle, even those the cap above held back.
        emitDebt -= std::floor(emitDebt);
        Emit(count);
    }
    time += dt;
    // A finished one-shot counts as playing until its last particle dies.
    if (!looping && time >= duration && particles.empty()) playing = false;
}

void ParticleSystem::ReportCollision(Object& other) {
    // Receivers may destroy either object, so both are held by Ref and checked before each call.
    Ref<Object> self(&GetObject());
    Ref<Object> hit(&other);
    for (ParticleCollisionReceiver* r : GetObject().GetComponents<ParticleCollisionReceiver>())
        if (hit) r->OnParticleCollision(*hit);
    if (!self || !hit) return;
    for (ParticleCollisionReceiver* r : hit->GetComponents<ParticleCollisionReceiver>())
        if (self) r->OnParticleCollision(*self);
}

} // namespace engine
