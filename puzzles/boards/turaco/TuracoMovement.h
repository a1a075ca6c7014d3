#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"

namespace engine {
class Animator;
}
class TweenUtilities;

// The turaco: flies straight across its board, turns on the direction tokens it crosses, crashes
// into what is tagged "Finish" and lands on the final token.
class TuracoMovement final : public engine::Component {
public:
    static constexpr float HideAfterHitSeconds = 0.2f;
    static constexpr float ArrivalGrowth = 0.15f;

    engine::Event<> eventWhenFinishPuzzle;
    engine::Ref<TweenUtilities> tween;
    float speed = 2.0f;
    float currentSpeed = 0.0f;
    Enums::Direction currentDir = Enums::Direction::None;
    engine::Ref<engine::Animator> anim;

    // Hides the bird.
    void Deactivate();
    bool Flying() const { return currentSpeed > 0.0f && currentDir != Enums::Direction::None; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine HideLater();

    engine::RoutineSlot hideRoutine;
};
