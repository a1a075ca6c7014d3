#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"
#include <functional>
#include <memory>
#include <optional>

namespace engine {

// One running value animation, shared by its Tween handles and the TweenManager. The manager
// advances it; handles configure, kill and complete it. Values are read when it starts (after its
// delay), so a caller may place the target first.
class TweenState {
public:
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve; // overrides `ease` when set
    bool useEase = true;                 // shakes and punches run on plain time
    int loops = 1;                       // -1 (or any negative): endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;

    const void* target = nullptr; // id for Tweens::Kill(target)
    std::weak_ptr<detail::Liveness> link;
    bool linked = false; // the tween ends silently once `link` is gone

    std::function<void()> startup;             // reads the start values
    std::function<void(float progress)> apply; // progress 0..1 per round, eased; more with incremental loops
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool IsActive() const { return !killed && !completed; }
    bool IsComplete() const { return completed; }
    bool HasStarted() const { return started; }
    bool LinkLost() const { return linked && link.expired(); }
    double Elapsed() const { return elapsed; }
    int CompletedLoops() const;

    // Moves the tween on by `dt` seconds of its own clock; false once it has ended.
    bool Advance(float dt);
    // Jumps to the end value (the end of the current round when endless) and raises completion once.
    void Complete();
    // Stops where it is; no callback.
    void Kill() { killed = true; }

private:
    void Start();
    bool Endless() const { return loops < 0; }
    int Rounds() const { return loops < 0 ? 0 : (loops == 0 ? 1 : loops); }
    float Progress(int round, float t) const;
    float EaseAt(float t) const;
    void Finish();

    double elapsed = 0.0;    // time played since the start, delay excluded
    float delayLeft = -1.0f; // negative until the first advance picks up `delay`
    bool started = false;
    bool killed = false;
    bool completed = false;
};

} // namespace engine
