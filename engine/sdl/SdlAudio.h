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
// each frame, its main clip and each of its one-shots on a channel of their own. A clip without
// samples plays silence of its length. Pitch is not followed: the mixer plays at the clip's rate.
class SdlAudio {
public:
    explicit SdlAudio(Runtime& runtime);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False, with a warning, when there is no audio device; the game then plays silent.
    bool Open();
    // Stops the system's sound library (ALSA) from printing its own errors, so a machine without a
    // sound card shows our one warning instead of a page of them. True when the library is there.
    static bool QuietSystemAudioLog();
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
    // One sound on one mixer channel. The token tells whether the channel is still ours: a channel
    // that finished may be handed to another sound before we notice.
    struct Channel {
        int index = -1;
        std::uint64_t token = 0;
    };
    struct Voice {
        Ref<AudioSource> source;
        AudioClip* clip = nullptr;
        Channel main;
        float lastTime = 0.0f;
        bool paused = false;
        bool ranOut = false; // the main clip finished on the mixer while the source still plays it
        std::map<std::uint64_t, Channel> shots; // by one-shot serial
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    Channel Start(Mix_Chunk* chunk, bool loop);
    bool Owns(const Channel& channel) const;
    bool Sounding(const Channel& channel) const;
    void Halt(Channel& channel);
    void HaltAll(Voice& voice);
    void FollowMain(Voice& voice, AudioSource& source);
    void FollowOneShots(Voice& voice, AudioSource& source);

    Runtime& runtime;
    bool open = false;
    int frequency = 44100;
    int channels = 2;
    std::map<AudioClip*, Sound> sounds; // clips with samples
    Sound silence;                      // a quarter second, looped for clips without samples
    std::map<AudioSource*, Voice> voices;
    std::vector<std::uint64_t> owners; // per mixer channel, the token of the sound that plays there
    std::uint64_t nextToken = 1;
};

} // namespace engine::sdl
