/*
 * Holds references to the registered sources and advances each by the unscaled frame time.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include <algorithm>

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    // A source listed twice would be advanced twice a frame and play at double speed.
    for (const Ref<AudioSource>& s : sources)
        if (s.Get() == &source) return;
    sources.emplace_back(source);
}

// Empties the entry instead of erasing it, so the list keeps its size; OnFrame removes empty
// entries after its loop.
void AudioSystem::Unregister(AudioSource& source) {
    for (Ref<AudioSource>& s : sources)
        if (s.Get() == &source) s.Reset();
}

void AudioSystem::OnFrame() {
    const float dt = runtime.GetTime().unscaledDeltaTime;
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* s = ref.Get()) s->Advance(dt);
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
}

std::vector<AudioSource*> AudioSystem::PlayingSources() const {
    std::vector<AudioSource*> out;
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* s = ref.Get(); s && s->IsPlaying()) out.push_back(s);
    return out;
}

} // namespace engine
