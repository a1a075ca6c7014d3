/*
 * Builds tweens from a getter and a setter, and passes group operations on to the current
 * runtime's TweenManager. A builder makes a state with the manager's defaults, gives it two
 * closures and adds it to the manager. The first closure, run once when the tween starts, reads
 * the start value into a small heap object; the second, run at each step, reads that object and
 * sends a new value to the setter. When a state can't be made, the builder returns an empty
 * handle, so chained calls on it still work.
 */
#include "engine/tween/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenState.h"
#include <cmath>
#include <memory>
#include <vector>

namespace engine::Tweens {

namespace {

float LerpValue(float a, float b, float p) {
    return a + (b - a) * p;
}
Vector2 LerpValue(Vector2 a, Vector2 b, float p) {
    return a + (b - a) * p;
}
Vector3 LerpValue(Vector3 a, Vector3 b, float p) {
    return a + (b - a) * p;
}
Color LerpValue(Color a, Color b, float p) {
    return {LerpValue(a.r, b.r, p), LerpValue(a.g, b.g, p), LerpValue(a.b, b.b, p), LerpValue(a.a, b.a, p)};
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// A new state with the manager's defaults, or none (logged) when there is no runtime to run it.
std::shared_ptr<TweenState> NewState(float duration, TweenManager*& manager) {
    manager = nullptr;
    if (!Runtime::HasCurrent()) {
        Log::Error("Tweens: no runtime is running; the tween was not created.");
        return nullptr;
    }
    manager = &Runtime::Current().GetSystem<TweenManager>();
    auto state = std::make_shared<TweenState>();
    // Written as a negated test so that NaN, which fails every comparison, is caught along with
    // negative values. With 0 the tween applies its end value on its first advance after any
    // delay.
    if (!(duration >= 0.0f)) {
        Log::Warning("Tweens: a negative or invalid duration was given; the tween ends at once.");
        duration = 0.0f;
    }
    state->duration = duration;
    // Copied at creation, so changing the manager's defaults later affects new tweens only.
    state->ease = manager->defaultEase;
    state->unscaled = manager->defaultUnscaled;
    return state;
}

// Every accessor tween starts here: without both accessors there is nothing to animate.
std::shared_ptr<TweenState> NewAccessorState(bool hasAccessors, float duration, TweenManager*& manager) {
    if (!hasAccessors) {
        Log::Error("Tweens: a tween needs both a getter and a setter; none was created.");
        return nullptr;
    }
    return NewState(duration, manager);
}

// Shared body of the plain tweens; the value type picks the LerpValue overload. The end is fixed
// at creation, the start is read later.
template <class T>
Tween ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewAccessorState(getter && setter, duration, manager);
    if (!state) return Tween();
    // On the heap because both closures outlive this call and must see the same value: startup
    // writes it, apply reads it.
    auto start = std::make_shared<T>();
    state->startup = [getter, start] { *start = getter(); };
    state->apply = [setter = std::move(setter), start, endValue](float p) {
        setter(LerpValue(*start, endValue, p));
    };
    return manager->Add(std::move(state));
}

// Offsets of a shake: turning directions of decreasing size, the last one back at the start.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // One point per shake, at least two: a swing and the closing zero. Vibrato 10 over 0.5 seconds
    // gives 5 points.
    const int count = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
    std::vector<Vector3> offsets;
    offsets.reserve(count);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Turns to the opposite side, then off by the random spread. After 30 degrees, a
        // randomness of 0 gives 210, and 90 gives something from 120 to 300.
        if (i > 0) angle = angle + 180.0f + Random::Range(-randomness, randomness);
        // With 5 points the four swings have sizes 1, 0.8, 0.6 and 0.4; the zero added after the
        // loop ends the fade.
        const float size = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        offsets.push_back({std::cos(rad) * strength.x * size, std::sin(rad) * strength.y * size, 0.0f});
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

// Walks the points in equal shares of progress, beginning at an implied zero offset. With 5
// points, progress 0.5 scales to 2.5, which is halfway from the second point to the third. The
// list must not be empty, and ShakeOffsets returns at least two points.
Vector3 PathAt(const std::vector<Vector3>& points, float p) {
    p = Mathf::Clamp01(p);
    const float scaled = p * static_cast<float>(points.size());
    // At progress 1 the scaled value equals the point count, so the index is held at the last
    // point and the fraction becomes 1, which lands on that point exactly.
    const int index = std::min(static_cast<int>(scaled), static_cast<int>(points.size()) - 1);
    const Vector3 from = index == 0 ? Vector3::Zero() : points[index - 1];
    return LerpValue(from, points[index], Mathf::Clamp01(scaled - static_cast<float>(index)));
}

} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration) {
    return ValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration) {
    return ValueTween<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return ValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}

// Blends the three angles separately and builds a quaternion from the result at each step.
// Blending quaternions instead would lose turns of more than 360 degrees.
Tween ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
              float duration, RotateMode mode) {
    if (!getter || !setter) {
        Log::Error("Tweens: a rotation tween needs both a getter and a setter; none was created.");
        return Tween();
    }
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewState(duration, manager);
    if (!state) return Tween();
    // The end is stored beside the start because in Fast mode it depends on the rotation found
    // when the tween starts.
    struct Angles {
        Vector3 from;
        Vector3 to;
    };
    auto angles = std::make_shared<Angles>();
    state->startup = [getter, angles, endEuler, mode] {
        angles->from = getter().EulerAngles();
        // Fast adds the shortest signed difference to the start, so the end may lie outside 0 to
        // 360: from 350 to 10 the difference is 20 and the end is 370, not a long way back. The
        // other mode keeps the given angles, so 0 to 720 makes two full turns.
        if (mode == RotateMode::Fast)
            angles->to = {angles->from.x + Mathf::DeltaAngle(angles->from.x, endEuler.x),
                          angles->from.y + Mathf::DeltaAngle(angles->from.y, endEuler.y),
                          angles->from.z + Mathf::DeltaAngle(angles->from.z, endEuler.z)};
        else
            angles->to = endEuler;
    };
    state->apply = [setter = std::move(setter), angles](float p) {
        setter(Quaternion::Euler(LerpValue(angles->from, angles->to, p)));
    };
    return manager->Add(std::move(state));
}

// The end follows from wherever the value is at the start, unlike To, whose end is fixed by the
// caller.
Tween By(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 offset,
         float duration) {
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewAccessorState(getter && setter, duration, manager);
    if (!state) return Tween();
    auto start = std::make_shared<Vector3>();
    state->startup = [getter, start] { *start = getter(); };
    // With incremental loops progress runs on past 1, so the second round covers one to two times
    // the offset.
    state->apply = [setter = std::move(setter), start, offset](float p) { setter(*start + offset * p); };
    return manager->Add(std::move(state));
}

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!getter || !setter) {
        Log::Error("Tweens: a shake needs both a getter and a setter; none was created.");
        return Tween();
    }
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewState(duration, manager);
    if (!state) return Tween();
    // The path carries its own timing, so an ease or curve set on the handle has no effect on a
    // shake.
    state->useEase = false;
    vibrato = std::max(1, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    struct Path {
        Vector3 start;
        std::vector<Vector3> offsets;
    };
    auto path = std::make_shared<Path>();
    // Taken from the state, not the parameter, because NewState has already turned an invalid
    // duration into 0.
    const float length = state->duration;
    state->startup = [getter, path, length, strength, vibrato, randomness, fadeOut] {
        path->start = getter();
        // The random path is drawn once, at the start, so later steps and rounds reuse the same
        // points.
        path->offsets = ShakeOffsets(length, strength, vibrato, randomness, fadeOut);
    };
    state->apply = [setter = std::move(setter), path, snapping](float p) {
        // Rounds past the first replay the same path; every round ends back at the start.
        const float t = p >= 1.0f ? 1.0f : p - std::floor(p);
        Vector3 value = path->start + PathAt(path->offsets, t);
        setter(snapping ? Snap(value) : value);
    };
    return manager->Add(std::move(state));
}

// Swings along one line through the start value as a damped sine wave, and ends on the start
// value.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato, float elasticity) {
    if (!getter || !setter) {
        Log::Error("Tweens: a punch needs both a getter and a setter; none was created.");
        return Tween();
    }
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewState(duration, manager);
    if (!state) return Tween();
    state->useEase = false;
    // Counts half waves, each one swing to one side, and makes at least one. Vibrato 10 over 0.5
    // seconds gives 5.
    const float swings = std::max(1.0f, static_cast<float>(std::max(1, vibrato)) * state->duration);
    elasticity = Mathf::Clamp01(elasticity);
    auto start = std::make_shared<Vector3>();
    state->startup = [getter, start] { *start = getter(); };
    state->apply = [setter = std::move(setter), start, punch, swings, elasticity](float p) {
        const float t = p >= 1.0f ? 1.0f : p - std::floor(p);
        // The factor (1 - t) shrinks the swings and brings the value back to the start at t = 1,
        // even when the number of swings is not whole. With 5 swings, t = 0.1 gives 0.9 and t =
        // 0.3 gives -0.7.
        float wave = std::sin(t * swings * Mathf::PI) * (1.0f - t);
        // Only the swings past the start are scaled: elasticity 0.5 turns -0.7 into -0.35, and 0
        // keeps the value on the punch side.
        if (wave < 0.0f) wave *= elasticity;
        setter(*start + punch * wave);
    };
    return manager->Add(std::move(state));
}

// Adds an arc on y to a straight move from the start to the end value. Both use the eased
// progress, so the ease also sets the timing of the hops.
Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
           float jumpPower, int numJumps, float duration, bool snapping) {
    if (!getter || !setter) {
        Log::Error("Tweens: a jump needs both a getter and a setter; none was created.");
        return Tween();
    }
    TweenManager* manager = nullptr;
    std::shared_ptr<TweenState> state = NewState(duration, manager);
    if (!state) return Tween();
    if (numJumps < 1) {
        Log::Warning("Tweens: a jump needs at least one hop; one is made.");
        numJumps = 1;
    }
    auto start = std::make_shared<Vector3>();
    state->startup = [getter, start] { *start = getter(); };
    state->apply = [setter = std::move(setter), start, endValue, jumpPower, numJumps, snapping](float p) {
        Vector3 value = LerpValue(*start, endValue, p);
        // A parabola per hop over the eased way, so the last hop lands on the end exactly.
        const float hops = Mathf::Clamp01(p) * static_cast<float>(numJumps);
        const float f = hops - std::floor(hops);
        // The term 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With 2 hops, progress
        // 0.25 gives f = 0.5 and the full jumpPower; progress 1 gives f = 0 and adds nothing.
        value.y += jumpPower * 4.0f * f * (1.0f - f);
        // Rounding comes last, so it covers the arc as well as the straight move, and the end
        // value too.
        setter(snapping ? Snap(value) : value);
    };
    return manager->Add(std::move(state));
}

// Without a runtime or a manager there are no tweens to end, so the answer is 0 and nothing is
// logged. That lets cleanup code call this after the runtime is gone.
int Kill(const void* target, bool complete) {
    if (!Runtime::HasCurrent()) return 0;
    TweenManager* manager = Runtime::Current().FindSystem<TweenManager>();
    return manager ? manager->Kill(target, complete) : 0;
}

int Complete(const void* target) {
    if (!Runtime::HasCurrent()) return 0;
    TweenManager* manager = Runtime::Current().FindSystem<TweenManager>();
    return manager ? manager->Complete(target) : 0;
}

void KillAll(bool complete) {
    if (!Runtime::HasCurrent()) return;
    if (TweenManager* manager = Runtime::Current().FindSystem<TweenManager>()) manager->KillAll(complete);
}

// False as well when there is no runtime or manager, or when the target is null.
bool IsTweening(const void* target) {
    if (!Runtime::HasCurrent()) return false;
    TweenManager* manager = Runtime::Current().FindSystem<TweenManager>();
    return manager && manager->IsTweening(target);
}

} // namespace engine::Tweens
