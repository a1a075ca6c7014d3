#pragma once
#include "engine/core/Ref.h"
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {
class AudioClip;
class AudioSource;
class Runtime;
} // namespace engine

namespace engine::sdl {

// Sounds the audio sources through SDL_mixer, following the state the audio service keeps: a source
// that starts, stops, pauses or changes volume (its mixer group's decibels included) is followed
// each frame. A clip without samples plays silence of its length.
class SdlAudio {
public:
    explicit SdlAudio(Runtime& runtime);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False, with a warning, when there is no audio device; the game then plays silent.
    bool Open();
    bool IsOpen() const { return open; }
    // Call once per frame after the runtime's step.
    void Update();
    // Mixer channels sounding now.
    int PlayingChannels() const;

    // A clip's sound in the device's format: its samples converted, or silence of its length.
    // Lengths are capped at ten minutes so that a bad length cannot ask for gigabytes.
    static std::vector<std::uint8_t> ClipBytes(const AudioClip& clip, int deviceFrequency,
                                               int deviceChannels);

private:
    struct Sound {
        std::shared_ptr<AudioClip> clip; // keeps the clip, and so the bytes, alive while it can play
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        Ref<AudioSource> source;
        AudioClip* clip = nullptr;
        int channel = -1;
        float lastTime = 0.0f;
        bool paused = false;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    void Halt(Voice& voice);

    Runtime& runtime;
    bool open = false;
    int frequency = 44100;
    int channels = 2;
    std::map<AudioClip*, Sound> sounds;
    std::map<AudioSource*, Voice> voices;
};

} // namespace engine::sdl
