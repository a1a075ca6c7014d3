/*
 * Hands this object's transform to the listed entries, which build their own tweens; the code here
 * picks the entries and, for the timed calls, sets the clock on the tween that comes back.
 * Activation can start the whole list, and deactivation stops it.
 */
#include "foundation/tween/TweenUtilities.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <string>

void TweenUtilities::TweenAll() {
    for (TweenSettings& entry : tweens) {
        engine::Tween started = entry.PerformTween(GetTransform());
        // Set on each tween as it starts, so changing ignoreTimeScale later affects only tweens
        // started after that.
        started.SetUpdate(ignoreTimeScale);
    }
}

void TweenUtilities::TweenAllReverse() {
    for (TweenSettings& entry : tweens) {
        engine::Tween started = entry.PerformReversedTween(GetTransform());
        started.SetUpdate(ignoreTimeScale);
    }
}

void TweenUtilities::TweenSingle(int index) {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (!IsValidIndex(index, "TweenSingle")) return;
    engine::Tween started = tweens[static_cast<size_t>(index)].PerformTween(GetTransform());
    started.SetUpdate(false);
}

void TweenUtilities::TweenSingleReverse(int index) {
    if (!IsValidIndex(index, "TweenSingleReverse")) return;
    engine::Tween started = tweens[static_cast<size_t>(index)].PerformReversedTween(GetTransform());
    started.SetUpdate(false);
}

void TweenUtilities::TweenImmediately() {
    for (TweenSettings& entry : tweens)
        entry.PerformImmediateTween(GetTransform());
}

void TweenUtilities::TweenImmediatelyReversed() {
    for (TweenSettings& entry : tweens)
        entry.PerformImmediateTweenReversed(GetTransform());
}

void TweenUtilities::KillAll() {
    for (TweenSettings& entry : tweens)
        entry.StopTween();
}

void TweenUtilities::OnActivate() {
    if (startTweenOnActivate) TweenAll();
}

void TweenUtilities::OnDeactivate() {
    // Also stops entries that other code started, whatever startTweenOnActivate says.
    KillAll();
}

bool TweenUtilities::IsValidIndex(int index, const char* operation) const {
    // With three entries, 0 to 2 pass while -1 and 3 are logged under the caller's name; an empty
    // list rejects every index.
    if (index >= 0 && index < static_cast<int>(tweens.size())) return true;
    engine::Log::Warning(std::string(operation) + ": there is no tween entry " + std::to_string(index) +
                             " on " + GetObject().name + " (it has " + std::to_string(tweens.size()) +
                             "). Nothing was played.",
                         &GetObject());
    return false;
}
