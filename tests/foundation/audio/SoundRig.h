#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/MusicPool.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>
#include <vector>

// A test world holding the sound service with a pool of `amount` sources and an empty sound table.
class SoundRig {
public:
    explicit SoundRig(int amount = 3, float frameSeconds = 0.1f);

    TestWorld world;
    std::shared_ptr<AudioSettingsConfiguration> table = std::make_shared<AudioSettingsConfiguration>();
    MusicPool* pool = nullptr;
    AudioManagerController* service = nullptr;

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length) {
        return engine::AudioClip::Placeholder(name, length);
    }
    // Appends an entry of one clip per length, named id + "_" + index.
    AudioSettings& AddEntry(const std::string& id, std::vector<float> lengths, float volume = 1.0f,
                            bool loop = false, float minPitch = 1.0f, float maxPitch = 1.0f);

    engine::Object& Slot(int index) const {
        return *pool->PooledObjects()[static_cast<std::size_t>(index)].Get();
    }
    engine::AudioSource& SourceOf(int index) const {
        return *Slot(index).GetComponent<engine::AudioSource>();
    }
    bool Busy(int index) const { return Slot(index).ActiveInHierarchy(); }
    int BusyCount() const;
};
