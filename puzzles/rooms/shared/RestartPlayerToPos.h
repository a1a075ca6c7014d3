#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <string>

namespace engine {
class Collider2D;
struct Collision2D;
} // namespace engine

// A hazard: Zad touching it is put back at a fixed point with a puff of smoke; the clone touching it
// vanishes in a puff where it stood, keeping what life it had left.
class RestartPlayerToPos final : public engine::Component {
public:
    engine::Vector3 posToRestart;
    std::string particlesHumoTemplate;

    void Reached(engine::Object& other);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Puff(engine::Vector3 at);
};
