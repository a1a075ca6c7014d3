#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"

namespace engine {
class Collider2D;
struct Collision2D;
} // namespace engine

// A zone with one event for Zad and another for his clone; leaving it does nothing.
class TriggerEventClone final : public engine::Component {
public:
    engine::Event<> eventToInvokePlayer;
    engine::Event<> eventToInvokeClone;

    void Reached(const engine::Object& other) const;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
