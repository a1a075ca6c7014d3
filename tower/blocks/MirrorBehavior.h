#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

// A pushable mirror. It reflects the beam through its collider alone; each step it looks below
// itself for the hero, and nothing follows from the look yet (its top keeps its drawing order).
class MirrorBehavior final : public engine::Component {
public:
    static constexpr float ProbeOffsets[] = {-0.5f, 0.5f, 0.0f}; // in the order they are tried
    static constexpr float ProbeLength = 1.0f;

    engine::Ref<engine::Rigidbody2D> rb2D; // found on start
    engine::Ref<engine::SpriteRenderer> mirrorTop;
    int maskLayer = ~0;

    // Whether the hero stands right below the mirror, as the last step found.
    bool HeroBelow() const { return heroBelow; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    bool heroBelow = false;
};
