/*
 * Each interaction starts a tween of a quarter turn from the angle read back, and
 * isInRightRotation is judged from the target angle at once, before the piece has moved.
 * isInteracting refuses a second turn until the tween completes or the piece is deactivated.
 */
#include "puzzles/rooms/potion/TubePiecePuzzle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManagerController.h"
#include "puzzles/rooms/potion/TubeTurn.h"
#include <cmath>
#include <string>

void TubePiecePuzzle::OnStart() {
    initialRotation = GetTransform().LocalRotation();
    started = true;
}

void TubePiecePuzzle::Interact() {
    if (isInteracting) return;
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->StopSFX(PickUpSound);
    const engine::Vector3 now = GetTransform().LocalEulerAngles();
    // From z = 0 the target is -90. From -90, which normalises to 270, the next target is 180.
    targetRotation = {TubeTurn::Normalized(now.x), TubeTurn::Normalized(now.y), TubeTurn::TargetZ(now.z)};
    for (int right : rightRotation)
        engine::Log::Info(
            "Tube " + GetObject().name + ": " +
            std::to_string(std::fabs(std::fabs(static_cast<float>(right)) - std::fabs(targetRotation.z))));
    isInRightRotation = TubeTurn::IsRight(rightRotation, targetRotation.z);
    isInteracting = true;
    tweenRotation = engine::Tweens::LocalRotate(GetTransform(), targetRotation, TurnSeconds,
                                                engine::RotateMode::FastBeyond360)
                        .SetEase(engine::Ease::OutBack)
                        .SetLink(*this)
                        .OnComplete([this] { isInteracting = false; });
}

void TubePiecePuzzle::OnDeactivate() {
    // A closed board starts from its own layout next time; whether the last turn was right stays.
    tweenRotation.Kill();
    tweenRotation = engine::Tween();
    // Before OnStart no layout has been recorded, and the default value would overwrite the placed
    // rotation.
    if (started) GetTransform().SetLocalRotation(initialRotation);
    // Cleared here too, so a piece switched off in mid-turn can be turned again next time.
    isInteracting = false;
}
