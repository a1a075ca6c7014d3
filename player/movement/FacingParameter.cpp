/*
 * Copies the mover's facing into the animator's integer parameter, at start and on every frame.
 */
#include "player/movement/FacingParameter.h"
#include "engine/animation/Animator.h"
#include "player/movement/Movement.h"

namespace {
const int ParameterId = engine::Animator::StringToHash(FacingParameter::Parameter);
}

// Left and Right both give Side (2); None falls back to Down (0).
int FacingParameter::FacingOf(Enums::Direction direction) {
    switch (direction) {
    case Enums::Direction::Up:
        return Up;
    case Enums::Direction::Left:
    case Enums::Direction::Right:
        return Side;
    case Enums::Direction::Down:
    case Enums::Direction::None:
        break;
    }
    return Down;
}

void FacingParameter::OnStart() {
    Show();
}

void FacingParameter::OnFrame() {
    Show();
}

void FacingParameter::Show() {
    const Movement* mover = movement.Get();
    engine::Animator* target = animator.Get();
    if (!mover || !target) return;
    const int facing = FacingOf(mover->CurrentFacing());
    // Compared with the animator's own value, not a cached one, so a reset is noticed: if it reads
    // 0 while the mover faces up, 1 is written again.
    if (target->GetInteger(ParameterId) != facing) target->SetInteger(ParameterId, facing);
}
