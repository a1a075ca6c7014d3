/*
 * Moves the object along a straight line in a routine that advances once per frame. The mover is
 * off and the walking flag on for as long as it runs; both are put back at its end, or by
 * OnDeactivate if it is cut short.
 */
#include "npc/helpers/MoveNPCToPos.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "player/movement/Movement.h"
#include <algorithm>

void MoveNPCToPos::OnStart() {
    if (!movement) movement = engine::Ref<Movement>(GetComponent<Movement>());
    walkingHash = engine::Animator::StringToHash(WalkingParameter);
}

void MoveNPCToPos::SetWalking(bool walking) {
    if (engine::Animator* animator = anim.Get()) animator->SetBool(walkingHash, walking);
}

void MoveNPCToPos::Move() {
    engine::Object* point = transformToMove.Get();
    if (!anim || !point) {
        engine::Log::Error("MoveNPCToPos: set anim and transformToMove", &GetObject());
        return;
    }
    anim->Rebind();
    anim->Update(0.0f);
    moving = StartRoutine(MoveCharacterToPosition(GetTransform(), point->transform.Position(), MoveSeconds));
}

// The target is a copy taken at the start, so moving the point object later does not bend the
// path.
engine::Routine MoveNPCToPos::MoveCharacterToPosition(engine::Transform& transform, engine::Vector3 target,
                                                      float time) {
    if (Movement* mover = movement.Get()) mover->SetEnabled(false);
    SetWalking(true);
    const engine::Vector3 start = transform.Position();
    transform.SetEulerAngles({0.0f, target.x < start.x ? 180.0f : 0.0f, 0.0f});
    float t = 0.0f;
    while (t < 1.0f) {
        // Progress is a share of the whole time: a frame of 0.25 seconds adds 0.25 to a one-second
        // move. A time of zero or less arrives in one step.
        t += time > 0.0f ? engine::Time::DeltaTime() / time : 1.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        transform.SetPosition(start + (target - start) * k);
        co_await engine::NextFrame{};
    }
    SetWalking(false);
    if (Movement* mover = movement.Get()) mover->SetEnabled(true);
}

void MoveNPCToPos::OnDeactivate() {
    // Cut off mid-way, the mover is not left switched off.
    if (!moving.IsRunning()) return;
    // A stopped routine never reaches its closing lines, so their work is done here.
    moving.Stop();
    SetWalking(false);
    if (Movement* mover = movement.Get()) mover->SetEnabled(true);
}
