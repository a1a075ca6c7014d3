#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

// One background-music track of the authored list; several tracks may share a key.
class AudioTrackSettings {
public:
    std::string key;
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;       // what the source fades up to, 0..1
    float fadeDuration = 1.0f; // seconds of the cross-fade into this track

    const std::string& Key() const { return key; }
    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }
    float Volume() const { return volume; }
    float FadeDuration() const { return fadeDuration; }
};
