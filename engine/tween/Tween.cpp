/*
 * Forwards each handle call to the shared TweenState, so all copies of a handle see the same
 * settings and progress. The pointer is tested first, which lets an empty handle ignore setters
 * and report zero or false. Setters only store fields; they take effect when the manager next
 * advances the state or when it is completed.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenState.h"

namespace engine {

// Drops any keyed curve, since a curve that is set wins over the ease.
Tween& Tween::SetEase(Ease ease) {
    if (state) {
        state->ease = ease;
        state->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (state) state->curve = curve;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (state) {
        state->loops = loops;
        state->loopType = loopType;
    }
    return *this;
}

// The first advance copies the delay into its own countdown, so a later value no longer counts.
// Negative and NaN input become 0.
Tween& Tween::SetDelay(float seconds) {
    if (state && !state->HasStarted()) state->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (state) state->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (state) state->target = target;
    return *this;
}

Tween& Tween::SetLink(const Trackable& owner) {
    if (state) {
        state->link = owner.LivenessToken();
        // The flag is needed because a weak pointer that was never set also reads as expired.
        state->linked = true;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (state) state->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state) return;
    if (complete) state->Complete();
    state->Kill();
}

void Tween::Complete() {
    if (state) state->Complete();
}

void Tween::Pause() {
    if (state) state->paused = true;
}

void Tween::Play() {
    if (state) state->paused = false;
}

// A lost link already counts as ended here, before the next advance marks the state killed.
bool Tween::IsActive() const {
    return state && state->IsActive() && !state->LinkLost();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state->paused;
}

bool Tween::IsComplete() const {
    return state && state->IsComplete();
}

float Tween::Duration() const {
    return state ? state->duration : 0.0f;
}

float Tween::Elapsed() const {
    return state ? static_cast<float>(state->Elapsed()) : 0.0f;
}

int Tween::CompletedLoops() const {
    return state ? state->CompletedLoops() : 0;
}

} // namespace engine
