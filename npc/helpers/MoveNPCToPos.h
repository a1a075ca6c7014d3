#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Object;
class Transform;
} // namespace engine
class Movement;

// Slides a character straight to a point within a second, walking, for a scripted moment; its mover
// is off meanwhile and on again once it stands there.
class MoveNPCToPos final : public engine::Component {
public:
    static constexpr const char* WalkingParameter = "walking";
    static constexpr float MoveSeconds = 1.0f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> transformToMove;
    engine::Ref<Movement> movement; // found on this object at start when unset
    int walkingHash = 0;

    void Move();
    engine::Routine MoveCharacterToPosition(engine::Transform& transform, engine::Vector3 target, float time);
    bool IsMoving() const { return moving.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void SetWalking(bool walking);

    engine::RoutineSlot moving;
};
