#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine {
class Object;
}

// The bat room's particle collisions: while the directional emitter on this object sends sound, it
// travels in a straight line from the stone (the object's parent) until it meets something solid,
// which the emitter is told of a few times a second. Rings run along the way the sound goes.
class SoundParticleRay final : public engine::Component {
public:
    // Along the stone's own axes: x its right, y its up.
    engine::Vector2 direction = engine::Vector2::Up();
    float range = 20.0f;
    float hitInterval = 0.1f;
    float pulseSpeed = 4.0f;
    std::vector<engine::Ref<engine::Object>> pulses;

    // How far the sound gets now (0 while silent).
    float Reach() const { return reach; }

protected:
    void OnFrame() override;

private:
    void ShowPulses(bool shown);

    float sinceHit = 0.0f;
    float travelled = 0.0f;
    float reach = 0.0f;
};
