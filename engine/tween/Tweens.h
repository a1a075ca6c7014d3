#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include <functional>

namespace engine {

// The value-animation library's entry points on the current runtime's TweenManager. Start values
// are read through the getter when the tween starts, after its delay. Unless set otherwise a tween
// eases OutQuad on game time and plays once.
namespace Tweens {

inline constexpr float DefaultDuration = TweenManager::DefaultDuration;

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
// A rotation towards Euler angles in degrees; Fast takes the shortest way on each axis.
Tween ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
              float duration, RotateMode mode = RotateMode::Fast);
// The same animations, linked to a target that may be destroyed: the tween is grouped under it and
// ends silently with it.
template <class T, class Getter, class Setter, class Value>
Tween To(Ref<T> target, Getter getter, Setter setter, Value endValue, float duration) {
    T* t = target.Get();
    if (!t) return Tween();
    Tween tween = To(std::move(getter), std::move(setter), endValue, duration);
    tween.SetTarget(t).SetLink(*t);
    return tween;
}

// Moves by `endValue - start`, the difference taken when the tween starts.
Tween By(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 offset,
         float duration);

// Shakes around the start value in the x-y plane, then returns to it. `vibrato` is shakes per
// second, `randomness` 0..180 degrees of spread between one shake's direction and the reverse of
// the last, `snapping` rounds to whole units, `fadeOut` lets the shakes die down.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
            bool fadeOut = true);
// Springs towards start + punch and back, `vibrato` swings per second, dying out; `elasticity`
// 0..1 is how far each swing goes past the start.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato = 10, float elasticity = 1.0f);
// Moves to `endValue` with `numJumps` hops of height `jumpPower` on y.
Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
           float jumpPower, int numJumps, float duration, bool snapping = false);

// Operations over every tween grouped under a target; both return how many were affected.
int Kill(const void* target, bool complete = false);
int Complete(const void* target);
void KillAll(bool complete = false);
bool IsTweening(const void* target);

} // namespace Tweens
} // namespace engine
