#pragma once
#include "engine/core/Routine.h"
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

// Fades one exposed mixer level, frame by frame on game time, linearly in amplitude.
class FadeMixerGroup final {
public:
    FadeMixerGroup() = delete;

    static constexpr float MinimumVolume = 0.0001f; // -80 dB: a fade never reaches silence

    // A routine for the caller to start on its own component.
    static engine::Routine StartFade(std::shared_ptr<engine::AudioMixer> mixer, std::string exposedParameter,
                                     float duration, float targetVolume);
};
