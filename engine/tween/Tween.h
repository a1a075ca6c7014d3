#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/tween/TweenTypes.h"
#include <functional>
#include <memory>

namespace engine {

class TweenState;
class Trackable;

// Handle of a running value animation. Copies share the same animation; an empty or finished
// handle accepts every call and does nothing. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // A keyed curve over the round's elapsed fraction 0..1; an empty curve plays linearly.
    Tween& SetEase(const AnimationCurve& curve);
    // 0 and 1 play once, -1 loops without end.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // Applied only above 0; set it before the first frame of the tween.
    Tween& SetDelay(float seconds);
    // True: unscaled time, so the tween plays while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // Groups the tween under an id for Tweens::Kill(target).
    Tween& SetTarget(const void* target);
    // Ends the tween silently once `owner` is destroyed.
    Tween& SetLink(const Trackable& owner);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // Raised once, after the last value has been applied.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete`, first jumps to the end and raises completion.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;
    float Elapsed() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<TweenState> state;
};

} // namespace engine
