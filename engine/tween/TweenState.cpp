#include "engine/tween/TweenState.h"
#include "engine/tween/Easing.h"
#include <cmath>

namespace engine {

namespace {
// Float steps rarely add up to a duration exactly; this much short still counts as the end.
constexpr double kEndSlack = 1e-5;
} // namespace

int TweenState::CompletedLoops() const {
    if (duration <= 0.0f) return completed ? Rounds() : 0;
    int done = static_cast<int>(std::floor((elapsed + kEndSlack) / duration));
    return Endless() ? done : std::min(done, Rounds());
}

float TweenState::EaseAt(float t) const {
    if (!useEase) return t;
    // An empty curve would pin the value at its start; play it linearly instead.
    if (curve && !curve->Empty()) return curve->Evaluate(t);
    if (curve) return t;
    return Easing::Evaluate(ease, t);
}

float TweenState::Progress(int round, float t) const {
    switch (loopType) {
    case LoopType::Restart:
        return EaseAt(t);
    case LoopType::Yoyo:
        return (round % 2 == 1) ? EaseAt(1.0f - t) : EaseAt(t);
    case LoopType::Incremental:
        return static_cast<float>(round) + EaseAt(t);
    }
    return EaseAt(t);
}

void TweenState::Start() {
    started = true;
    if (startup) startup();
    if (onStart && IsActive()) onStart();
}

bool TweenState::Advance(float dt) {
    if (!IsActive()) return false;
    if (LinkLost()) {
        killed = true;
        return false;
    }
    if (paused) return true;
    if (dt < 0.0f) dt = 0.0f;
    if (delayLeft < 0.0f) delayLeft = delay > 0.0f ? delay : 0.0f;
    if (delayLeft > 0.0f) {
        delayLeft -= dt;
        if (delayLeft > 0.0f) return true;
        dt = -delayLeft; // what is left of this frame goes to the tween itself
        delayLeft = 0.0f;
    }
    if (!started) {
        Start();
        if (!IsActive()) return false;
    }
    elapsed += dt;
    if (duration <= 0.0f) {
        Finish();
        return false;
    }
    const double total = static_cast<double>(duration) * Rounds();
    if (!Endless() && elapsed + kEndSlack >= total) {
        Finish();
        return false;
    }
    const double rounds = elapsed / duration;
    const int round = static_cast<int>(std::floor(rounds));
    const float t = static_cast<float>(rounds - round);
    if (apply) apply(Progress(round, t));
    if (onUpdate && IsActive()) onUpdate();
    return IsActive();
}

void TweenState::Finish() {
    int lastRound = Rounds() - 1;
    if (Endless()) {
        lastRound = duration > 0.0f ? static_cast<int>(std::floor(elapsed / duration)) : 0;
        // Exactly at a round's end: that round is the one to finish, not the next.
        if (lastRound > 0 && std::fmod(elapsed, static_cast<double>(duration)) < kEndSlack) --lastRound;
    }
    if (apply) apply(Progress(lastRound, 1.0f));
    if (!IsActive()) return;
    if (onUpdate) onUpdate();
    if (!IsActive()) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenState::Complete() {
    if (!IsActive()) return;
    if (LinkLost()) {
        killed = true;
        return;
    }
    if (!started) {
        Start();
        if (!IsActive()) return;
    }
    Finish();
}

} // namespace engine
