#pragma once
#include "engine/audio/AudioMixer.h"
#include <memory>

// The mixer the settings drive, with its two volume levels exposed at 0 dB.
inline std::shared_ptr<engine::AudioMixer> VolumeMixer() {
    auto made = std::make_shared<engine::AudioMixer>();
    made->ExposeParameter("MusicVolume", 0.0f);
    made->ExposeParameter("SfxVolume", 0.0f);
    return made;
}
