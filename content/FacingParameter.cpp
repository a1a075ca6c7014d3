/*
 * Passes the mover's direction on to the animator as an integer, listening for changes only while
 * the component is active.
 */
#include "content/FacingParameter.h"
#include "engine/animation/Animator.h"
#include "player/Movement.h"

int FacingParameter::FacingOf(Enums::Direction direction) {
    switch (direction) {
    case Enums::Direction::Up:
        return Up;
    case Enums::Direction::Left:
    case Enums::Direction::Right:
        return Side;
    // None counts as Down, so a character without a direction faces the front.
    case Enums::Direction::Down:
    case Enums::Direction::None:
        break;
    }
    return Down;
}

void FacingParameter::OnActivate() {
    if (Movement* mover = movement.Get())
        directionChanged = mover->DirectionChanged.Subscribe([this](Enums::Direction d) { Show(d); });
}

void FacingParameter::OnDeactivate() {
    directionChanged.Release();
}

void FacingParameter::OnStart() {
    // The subscription reports changes only; this sets the facing held at the start.
    if (Movement* mover = movement.Get()) Show(mover->CurrentFacing());
}

void FacingParameter::Show(Enums::Direction direction) {
    if (engine::Animator* target = animator.Get()) target->SetInteger(Parameter, FacingOf(direction));
}
