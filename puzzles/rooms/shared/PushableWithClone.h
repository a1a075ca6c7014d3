#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class PushableObject;

// A block too heavy for Zad alone: it moves only while the clone stands beside it.
class PushableWithClone final : public engine::Component {
public:
    static constexpr float Alone = 1.0f;     // immovable
    static constexpr float WithClone = 0.8f; // a fifth of the push gets through

    engine::Ref<PushableObject> pushable;
    bool isCloneInRange = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
