#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Animator;
}
class HelenaPuzzleController;

// A spring pad: Zad stepping on it while on the ground raises its direction; the scene binds it to
// a short or a long jump.
class JumpPlatform final : public engine::Component {
public:
    engine::Ref<HelenaPuzzleController> puzzleController;
    engine::Event<Enums::Direction> dirEvent;
    Enums::Direction direction = Enums::Direction::Right;
    engine::Ref<engine::Animator> anim; // the pad's own; may be none

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
