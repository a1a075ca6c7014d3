/*
 * Builds the sound service and its pool on one object inside a single build, so that template
 * name, pool size, table and pool reference are in place before EndBuild.
 */
#include "tests/foundation/audio/SoundRig.h"

SoundRig::SoundRig(int amount, float frameSeconds) : world(frameSeconds) {
    // Registered before the build because the pool creates its copies from the template by name.
    world.runtime.RegisterTemplate("SfxSource", [](engine::Object& root) {
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<AudioSourceController>();
    });
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& holder = world.runtime.CreateObject("AudioManager", &world.TestScene());
    pool = &holder.AddComponent<MusicPool>();
    pool->templateName = "SfxSource";
    pool->amount = amount;
    service = &holder.AddComponent<AudioManagerController>();
    service->configuration = table;
    service->sfxPool = engine::Ref<MusicPool>(pool);
    world.runtime.EndBuild();
}

AudioSettings& SoundRig::AddEntry(const std::string& id, std::vector<float> lengths, float volume, bool loop,
                                  float minPitch, float maxPitch) {
    AudioSettings entry;
    entry.id = id;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        entry.clips.push_back(Clip(id + "_" + std::to_string(i), lengths[i]));
    entry.volume = volume;
    entry.isLoop = loop;
    entry.minRandomPitch = minPitch;
    entry.maxRandomPitch = maxPitch;
    // The returned reference points into this vector; a later AddEntry may reallocate it, so
    // finish with the reference first.
    table->audios.push_back(std::move(entry));
    return table->audios.back();
}

// Expects all copies to be alive, since Slot dereferences each one.
int SoundRig::BusyCount() const {
    int busy = 0;
    for (int i = 0; i < pool->amount; ++i)
        busy += Busy(i) ? 1 : 0;
    return busy;
}
