#pragma once
#include <memory>

namespace engine {
class AudioClip;
}

// A bare clip with its own volume, as the sound service's named sounds hold them.
struct AudioClipCustom {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;

    float Volume() const { return volume; }
};
