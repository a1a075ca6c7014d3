/*
 * Finds the listener that hears and warns when an activation leaves more than one active.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioListener* AudioListener::Current() {
    // Lets callers ask while no runtime exists; they get null.
    if (!Runtime::HasCurrent()) return nullptr;
    for (AudioListener* l : Runtime::Current().FindObjectsOfType<AudioListener>())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

void AudioListener::OnActivate() {
    int live = 0;
    // Disabled listeners are not counted, so spare ones in the scene raise no warning.
    for (AudioListener* l : GetRuntime().FindObjectsOfType<AudioListener>())
        if (l->IsActiveAndEnabled()) ++live;
    if (live > 1)
        Log::Warning("There are " + std::to_string(live) +
                         " audio listeners in the scene. Please ensure there is always exactly one.",
                     &GetObject());
}

} // namespace engine
