#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleCollisionReceiver.h"
#include "puzzles/rooms/bat/BatEcho.h"
#include <vector>

namespace engine {
class ParticleSystem;
}
class SoundEmitterPuzzle;
class SoundReceiver;

// On one directional emitter of a stone: its sound hitting a stone wakes that stone's echo away
// from the sender, hitting a receiver lights it; each lasts a while after the last hit.
class SoundParticlesCollision final : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    float timeToTurnOffEmitter = BatEcho::DefaultLinger;

    void OnParticleCollision(engine::Object& other) override;

    // What was hit last (none when it was neither).
    SoundEmitterPuzzle* LastEmitter() const { return emitter.Get(); }
    SoundReceiver* LastReceiver() const { return reciever.Get(); }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    template <class T> struct Heard {
        engine::Ref<T> target;
        BatEcho::Linger linger;
    };
    template <class T> static void Refresh(std::vector<Heard<T>>& heard, T& target, float seconds);

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<SoundEmitterPuzzle> emitter;
    engine::Ref<SoundReceiver> reciever;
    // Every stone and receiver this sound reached keeps its own countdown: one that the sound left
    // for something else still falls silent a second later, instead of echoing for good.
    std::vector<Heard<SoundEmitterPuzzle>> stones;
    std::vector<Heard<SoundReceiver>> receivers;
};
