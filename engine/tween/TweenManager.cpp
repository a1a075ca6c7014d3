/*
 * Holds the running tweens and advances them once a frame. Ending a tween only flags its state;
 * the entry stays listed until the sweep that follows a walk, so group calls and queries test for
 * active states themselves. Tweens made by callbacks during the walk wait in a second list, which
 * those calls and queries also cover.
 */
#include "engine/tween/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenState.h"
#include <algorithm>

namespace engine {

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    (updating ? added : tweens).push_back(state);
    return Tween(std::move(state));
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a group have a null target, so null must not match them.
    if (!target) return 0;
    int count = 0;
    // Completion callbacks may add or kill tweens, so walk a copy.
    std::vector<std::shared_ptr<TweenState>> all = tweens;
    all.insert(all.end(), added.begin(), added.end());
    for (const auto& t : all) {
        // Tested per entry, as an earlier callback may have ended this tween since the copy was
        // made.
        if (t->target != target || !t->IsActive()) continue;
        if (complete) t->Complete();
        t->Kill();
        ++count;
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    int count = 0;
    std::vector<std::shared_ptr<TweenState>> all = tweens;
    all.insert(all.end(), added.begin(), added.end());
    for (const auto& t : all)
        if (t->target == target && t->IsActive()) {
            t->Complete();
            ++count;
        }
    return count;
}

void TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenState>> all = tweens;
    all.insert(all.end(), added.begin(), added.end());
    for (const auto& t : all) {
        if (complete) t->Complete();
        t->Kill();
    }
}

bool TweenManager::IsTweening(const void* target) const {
    auto match = [target](const std::shared_ptr<TweenState>& t) {
        return target && t->target == target && t->IsActive() && !t->LinkLost();
    };
    return std::any_of(tweens.begin(), tweens.end(), match) || std::any_of(added.begin(), added.end(), match);
}

// Paused and delayed tweens count too.
int TweenManager::PlayingCount() const {
    int count = 0;
    for (const auto& t : tweens)
        count += (t->IsActive() && !t->LinkLost()) ? 1 : 0;
    for (const auto& t : added)
        count += (t->IsActive() && !t->LinkLost()) ? 1 : 0;
    return count;
}

void TweenManager::OnFrame() {
    const TimeState& time = runtime.GetTime();
    updating = true;
    // Indexing, since a callback may append to `added` but never to `tweens` while this runs.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // This extra reference keeps the state alive while its callbacks run.
        std::shared_ptr<TweenState> t = tweens[i];
        if (t->IsActive()) t->Advance(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    updating = false;
    // Erased only after the walk, as removal would shift the indices. Tweens added meanwhile join
    // last and get their first advance next frame.
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& t) { return !t->IsActive(); });
    tweens.insert(tweens.end(), added.begin(), added.end());
    added.clear();
}

} // namespace engine
