/*
 * Holds the registered animators and steps them each frame with scaled or unscaled time, as each
 * one asks.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include <algorithm>

namespace engine {

// Registering twice is harmless: a second entry would step the animator twice per frame.
void AnimationSystem::Register(Animator& animator) {
    for (const Ref<Animator>& a : animators)
        if (a.Get() == &animator) return;
    animators.emplace_back(animator);
}

// Empties the entry without erasing it; OnFrame drops empty entries after its loop.
void AnimationSystem::Unregister(Animator& animator) {
    for (Ref<Animator>& a : animators)
        if (a.Get() == &animator) a.Reset();
}

void AnimationSystem::OnFrame() {
    const TimeState& time = runtime.GetTime();
    // A snapshot: event handlers may activate or deactivate animators while we go.
    std::vector<Ref<Animator>> current = animators;
    for (const Ref<Animator>& ref : current) {
        Animator* a = ref.Get();
        // The snapshot still holds animators switched off earlier in this pass, so each is checked
        // again.
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                    : time.deltaTime);
    }
    std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
}

} // namespace engine
