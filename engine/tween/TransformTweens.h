#pragma once
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

// Tweens of a transform. Each is grouped under the transform (Tweens::Kill(&transform)) and ends
// silently when the transform's object is destroyed.
namespace Tweens {

Tween LocalMove(Transform& transform, Vector3 endValue, float duration = TweenManager::DefaultDuration,
                bool snapping = false);
Tween Move(Transform& transform, Vector3 endValue, float duration = TweenManager::DefaultDuration,
           bool snapping = false);
Tween MoveX(Transform& transform, float endX, float duration = TweenManager::DefaultDuration);
Tween LocalMoveX(Transform& transform, float endX, float duration = TweenManager::DefaultDuration);
// Moves the world position by `offset` from wherever the tween starts.
Tween MoveBy(Transform& transform, Vector3 offset, float duration = TweenManager::DefaultDuration);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration = TweenManager::DefaultDuration,
                  RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, Vector3 endEuler, float duration = TweenManager::DefaultDuration,
             RotateMode mode = RotateMode::Fast);
Tween LocalScale(Transform& transform, Vector3 endValue, float duration = TweenManager::DefaultDuration);
Tween LocalScale(Transform& transform, float endValue, float duration = TweenManager::DefaultDuration);
// Shakes the local position, so that a moving parent carries the shake along.
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween LocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                float duration = TweenManager::DefaultDuration, bool snapping = false);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

} // namespace Tweens
} // namespace engine
