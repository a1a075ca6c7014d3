#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class Object;
class Transform;
} // namespace engine

// A pad that calls the clone onto its linked pad when Zad steps on it; while the clone is out it does
// nothing.
class RabbitMultiplier final : public engine::Component {
public:
    engine::Ref<engine::Object> clone;
    engine::Transform* multiplierToConnect = nullptr;
    engine::Vector3 posToSpawnClone;

protected:
    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
