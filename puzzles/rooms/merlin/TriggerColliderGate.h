#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class MerlinPuzzleController;

// The gate at the end of a Merlin phase: Zad himself walking in loads its phase (his double does not).
class TriggerColliderGate final : public engine::Component {
public:
    engine::Ref<MerlinPuzzleController> puzzleController;
    int phase = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
