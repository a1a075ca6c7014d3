#pragma once
#include "engine/core/System.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include <memory>
#include <vector>

namespace engine {

// Advances every tween once per frame, after the components' frame calls, on game or unscaled time
// per tween. Tweens go on while their target's object is inactive; owners that must stop them kill
// them. A tween linked to a destroyed object or component ends silently.
class TweenManager final : public System {
public:
    explicit TweenManager(Runtime& runtime) : System(runtime) {}

    // What a tween gets when its caller sets nothing: OutQuad on game time, played once.
    Ease defaultEase = Ease::OutQuad;
    bool defaultUnscaled = false;
    // Used by the shortcuts when no duration is given.
    static constexpr float DefaultDuration = 1.0f;

    Tween Add(std::shared_ptr<TweenState> state);

    // Kills every tween of `target`; with `complete` each first jumps to its end. Returns how many.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int PlayingCount() const;

    void OnFrame() override;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::vector<std::shared_ptr<TweenState>> added; // made while the list is being walked
    bool updating = false;
};

} // namespace engine
