#pragma once

namespace engine {

class Object;

// Mix into a component to hear of particle hits. On the particle system's object it gets the object
// hit; on the object hit it gets the particle system's object.
class ParticleCollisionReceiver {
public:
    virtual ~ParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(Object& other) = 0;
};

} // namespace engine
