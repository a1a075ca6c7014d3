#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Starts and stops a plain audio source as the scene set it up (clip, volume, loop).
class SfxPlayer final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void PlaySFX();
    void StopSfx();
};
