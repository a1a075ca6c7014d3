/*
 * Flies a bird in a straight line each frame and lets trigger contacts steer it. A token turns it,
 * the final token ends the puzzle, and a "Finish" object stops it and hides it after a delay.
 * currentSpeed doubles as the running state: at zero, tokens are ignored.
 */
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/tween/TweenUtilities.h"
#include "puzzles/boards/turaco/TuracoPuzzleToken.h"
#include "puzzles/boards/turaco/TuracoRules.h"

void TuracoMovement::OnStart() {
    currentSpeed = speed;
}

void TuracoMovement::OnDeactivate() {
    // Restores the speed that a hit or an arrival set to zero, so the bird can fly when next
    // shown.
    currentSpeed = speed;
}

void TuracoMovement::Deactivate() {
    GetObject().SetActive(false);
}

void TuracoMovement::OnFrame() {
    if (currentDir == Enums::Direction::None) return;
    engine::Transform& t = GetTransform();
    const float step = currentSpeed * engine::Time::DeltaTime();
    engine::Vector3 at = t.Position();
    switch (currentDir) {
    case Enums::Direction::Up:
        at.y += step;
        break;
    case Enums::Direction::Down:
        at.y -= step;
        break;
    case Enums::Direction::Left:
        at.x -= step;
        break;
    case Enums::Direction::Right:
        at.x += step;
        break;
    case Enums::Direction::None:
        break;
    }
    // Left is the bird turned about the vertical axis, so it is mirrored rather than upside down.
    if (currentDir == Enums::Direction::Left)
        t.SetEulerAngles({0.0f, 180.0f, 0.0f});
    else
        t.SetEulerAngles({0.0f, 0.0f, TuracoRules::HeadingDegrees(currentDir)});
    // Keeps the bird on the z 0 plane whatever depth it was placed at.
    at.z = 0.0f;
    t.SetPosition(at);
}

engine::Routine TuracoMovement::HideLater() {
    co_await engine::WaitForSeconds{HideAfterHitSeconds};
    Deactivate();
}

void TuracoMovement::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& thing = other.GetObject();
    if (thing.CompareTag("Finish")) {
        currentSpeed = 0.0f;
        if (engine::Animator* animator = anim.Get()) animator->SetTrigger("Hit");
        hideRoutine = StartRoutine(HideLater());
        return;
    }
    TuracoPuzzleToken* token = thing.GetComponent<TuracoPuzzleToken>();
    // Start tokens do not steer, and a stopped bird must not turn or finish the puzzle while it
    // waits to be hidden.
    if (!token || token->isStartToken || currentSpeed <= 0.0f) return;
    engine::Vector3 at = thing.transform.Position();
    at.z = 0.0f;
    // Contact happens before the centres meet, so the bird is put on the token's centre; otherwise
    // each turn would shift its path off the line of tokens.
    GetTransform().SetPosition(at);
    if (!token->isFinalToken) {
        currentDir = TuracoRules::Turn(currentDir, token->changeDirectionClockWise);
        return;
    }
    eventWhenFinishPuzzle.Invoke();
    if (TweenUtilities* grow = tween.Get(); grow && !grow->tweens.empty()) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        // The target is relative to the present scale, equal on all three axes: a scale of 1 grows
        // to 1 + ArrivalGrowth. Only the first tween gets it, and it must be set before TweenAll
        // starts them.
        grow->tweens.front().endValue = {scale.x + ArrivalGrowth, scale.y + ArrivalGrowth,
                                         scale.z + ArrivalGrowth};
        grow->TweenAll();
    }
    currentSpeed = 0.0f;
}
