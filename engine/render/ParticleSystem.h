#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Emits particles over time while playing. The headless backend moves them so that counts, ages
// and lifetimes can be read; a windowed backend draws them.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position; // world space
        Vector3 velocity;
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = false; // the scene asks when it should start
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    Vector3 orbitalOffset; // velocity-over-lifetime centre of orbit, relative to the system
    bool useAutoRandomSeed = true;

    // Children's systems follow when withChildren is set.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && emissionEnabled && (looping || time < duration); }
    // Playing, or particles still alive after emitting stopped.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    float Time() const { return time; }

    std::uint32_t RandomSeed() const { return randomSeed; }
    // Refused while playing, as the sequence already in flight would no longer repeat.
    void SetRandomSeed(std::uint32_t seed);

    // A particle hit `other`: receivers on this object and on the object hit are told.
    void ReportCollision(Object& other);

    // Moves the simulation on; the render system calls it once per frame.
    void Simulate(float dt);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void SpawnOne();

    std::vector<Particle> particles;
    std::uint32_t randomSeed = 0;
    Rng rng;
    float time = 0.0f;
    float emitDebt = 0.0f;
    bool playing = false;
};

} // namespace engine
