/*
 * Places an object at one end of its path and tweens it to the other, in local or world space.
 * Both public moves go through one helper with the ends swapped, and Place is the instant
 * counterpart of the tween.
 */
#include "tower/blocks/Movable.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"

void Movable::OnStart() {
    engine::Transform& transform = GetTransform();
    if (useStartingPositionAsInitialPosition)
        initialPosition = useLocalSpace ? transform.LocalPosition() : transform.Position();
    else
        Place(initialPosition);
}

void Movable::MoveToFinalPositino() {
    Move(initialPosition, finalPosition);
}

void Movable::MoveToStartingPosition() {
    Move(finalPosition, initialPosition);
}

void Movable::Move(engine::Vector3 from, engine::Vector3 to) {
    Moved.Invoke();
    // The jump comes before the tween is made, and after Moved, whose listeners still see the old
    // position.
    Place(from);
    engine::Transform& transform = GetTransform();
    engine::Tween move = useLocalSpace ? engine::Tweens::LocalMove(transform, to, movementDuration)
                                       : engine::Tweens::Move(transform, to, movementDuration);
    if (!movementCurve.Empty()) move.SetEase(movementCurve);
}

void Movable::Place(engine::Vector3 at) {
    if (useLocalSpace)
        GetTransform().SetLocalPosition(at);
    else
        GetTransform().SetPosition(at);
}
