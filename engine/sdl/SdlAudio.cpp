#include "engine/sdl/SdlAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <string>

namespace engine::sdl {

namespace {
constexpr float kMaxSeconds = 600.0f;
constexpr int kChannelCount = 64;

// The shape of ALSA's error handler, declared here so no ALSA header is needed.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace

SdlAudio::SdlAudio(Runtime& runtime) : runtime(runtime) {}

SdlAudio::~SdlAudio() {
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, sound] : sounds)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    if (silence.chunk) Mix_FreeChunk(silence.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::QuietSystemAudioLog() {
    // SDL opens ALSA itself when audio starts; opened first here, it is the same library, which
    // stays loaded for the run with the handler set.
    static const bool quiet = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using SetHandler = int (*)(AlsaErrorHandler);
        auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set && set(&IgnoreAlsaError) == 0;
    }();
    return quiet;
}

bool SdlAudio::Open() {
    QuietSystemAudioLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: the audio system did not start (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: no audio device (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer marks a paused channel with the tick count, so a pause in SDL's first millisecond
    // would read as no pause at all.
    while (SDL_GetTicks64() == 0)
        SDL_Delay(1);
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    owners.assign(static_cast<size_t>(Mix_AllocateChannels(kChannelCount)), 0);
    silence.bytes.assign(
        static_cast<size_t>(std::max(frequency, 1) / 4) * static_cast<size_t>(std::max(channels, 1)) * 2, 0);
    silence.chunk = Mix_QuickLoad_RAW(silence.bytes.data(), static_cast<Uint32>(silence.bytes.size()));
    open = true;
    return true;
}

std::vector<std::uint8_t> SdlAudio::ClipBytes(const AudioClip& clip, int deviceFrequency,
                                              int deviceChannels) {
    deviceFrequency = std::max(deviceFrequency, 1);
    deviceChannels = std::max(deviceChannels, 1);
    const int sourceChannels = std::max(clip.channels, 1);
    const int sourceFrequency = clip.frequency > 0 ? clip.frequency : 44100;
    float seconds = std::isfinite(clip.length) ? Mathf::Clamp(clip.length, 0.0f, kMaxSeconds) : 0.0f;
    const size_t sourceFrames = clip.samples.size() / static_cast<size_t>(sourceChannels);
    if (sourceFrames > 0)
        seconds =
            std::min(kMaxSeconds, static_cast<float>(sourceFrames) / static_cast<float>(sourceFrequency));
    const size_t frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(deviceFrequency)));
    std::vector<std::uint8_t> bytes(frames * static_cast<size_t>(deviceChannels) * 2, 0);
    if (sourceFrames == 0) return bytes; // silence of the clip's length
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (size_t f = 0; f < frames; ++f) {
        // Nearest-sample resampling: enough for placeholder and interface sounds.
        const size_t sf = std::min(sourceFrames - 1, f * static_cast<size_t>(sourceFrequency) /
                                                         static_cast<size_t>(deviceFrequency));
        for (int c = 0; c < deviceChannels; ++c) {
            const int sc = std::min(c, sourceChannels - 1);
            float v = clip.samples[sf * static_cast<size_t>(sourceChannels) + static_cast<size_t>(sc)];
            v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
            out[f * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)] =
                static_cast<Sint16>(std::lround(v * 32767.0f));
        }
    }
    return bytes;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    // A clip without samples loops a short silence until the source's clock ends it, so a long
    // placeholder (a minute of menu music) costs no memory.
    clip->MakeSamples(); // played while no samples were made
    if (clip->samples.empty()) return silence.chunk;
    // The map keeps each clip alive, so its address is never reused while it is in there.
    auto it = sounds.find(clip.get());
    if (it != sounds.end()) return it->second.chunk;
    Sound sound;
    sound.clip = clip;
    sound.bytes = ClipBytes(*clip, frequency, channels);
    // A zero-length chunk is refused by the mixer; a frame of silence stands in.
    if (sound.bytes.empty()) sound.bytes.assign(static_cast<size_t>(channels) * 2, 0);
    sound.chunk = Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()));
    if (!sound.chunk) Log::Warning("The clip '" + clip->name + "' could not be loaded: " + Mix_GetError());
    Mix_Chunk* chunk = sound.chunk;
    sounds[clip.get()] = std::move(sound);
    return chunk;
}

SdlAudio::Channel SdlAudio::Start(Mix_Chunk* chunk, bool loop) {
    if (!chunk) return {};
    const int index = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (index < 0 || index >= static_cast<int>(owners.size())) {
        if (index >= 0) Mix_HaltChannel(index);
        return {};
    }
    Channel channel{index, nextToken++};
    owners[static_cast<size_t>(index)] = channel.token;
    return channel;
}

bool SdlAudio::Owns(const Channel& channel) const {
    return channel.index >= 0 && channel.index < static_cast<int>(owners.size()) &&
           owners[static_cast<size_t>(channel.index)] == channel.token;
}

bool SdlAudio::Sounding(const Channel& channel) const {
    return Owns(channel) && Mix_Playing(channel.index);
}

void SdlAudio::Halt(Channel& channel) {
    if (Owns(channel)) {
        Mix_HaltChannel(channel.index);
        owners[static_cast<size_t>(channel.index)] = 0;
    }
    channel = {};
}

void SdlAudio::HaltAll(Voice& voice) {
    Halt(voice.main);
    for (auto& [serial, shot] : voice.shots)
        Halt(shot);
    voice.shots.clear();
}

int SdlAudio::PlayingChannels() const {
    return open ? Mix_Playing(-1) - Mix_Paused(-1) : 0;
}

void SdlAudio::FollowMain(Voice& voice, AudioSource& source) {
    if (!source.clip || !source.IsClipPlaying()) {
        Halt(voice.main);
        voice.ranOut = false;
        voice.lastTime = 0.0f;
        return;
    }
    const bool restarted = !source.loop && source.Time() + 0.05f < voice.lastTime;
    if (restarted || voice.clip != source.clip.get()) {
        Halt(voice.main);
        voice.ranOut = false;
    }
    // The mixer may finish a clip a frame before the source's time says so; it is not played again.
    if (voice.main.index >= 0 && !Sounding(voice.main)) {
        voice.main = {};
        voice.ranOut = !source.loop;
    }
    if (voice.main.index < 0 && !voice.ranOut && !source.IsPaused()) {
        voice.main = Start(ChunkFor(source.clip), source.loop || source.clip->samples.empty());
        voice.clip = source.clip.get();
    }
    voice.lastTime = source.Time();
    if (Owns(voice.main))
        Mix_Volume(voice.main.index,
                   static_cast<int>(std::lround(source.EffectiveVolume() * MIX_MAX_VOLUME)));
}

void SdlAudio::FollowOneShots(Voice& voice, AudioSource& source) {
    const std::vector<AudioSource::OneShot>& live = source.OneShots();
    // Ended or stopped one-shots are gone from the source's list; their channels go quiet.
    for (auto it = voice.shots.begin(); it != voice.shots.end();) {
        const bool present = std::any_of(
            live.begin(), live.end(), [&](const AudioSource::OneShot& s) { return s.serial == it->first; });
        if (present) {
            ++it;
        } else {
            Halt(it->second);
            it = voice.shots.erase(it);
        }
    }
    for (const AudioSource::OneShot& shot : live) {
        if (!shot.clip) continue;
        auto it = voice.shots.find(shot.serial);
        // One queued while paused waits: its time does not run until the source goes on.
        if (it == voice.shots.end()) {
            if (source.IsPaused()) continue;
            it = voice.shots.emplace(shot.serial, Start(ChunkFor(shot.clip), shot.clip->samples.empty()))
                     .first;
        }
        if (Owns(it->second)) {
            const float gain = Mathf::Clamp01(source.EffectiveVolume() * shot.volumeScale);
            Mix_Volume(it->second.index, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
        }
    }
}

void SdlAudio::Update() {
    if (!open) return;
    std::vector<AudioSource*> present = runtime.FindObjectsOfType<AudioSource>();
    for (AudioSource* source : present) {
        Voice& voice = voices[source];
        // A new source may sit where a destroyed one was.
        if (voice.source.Get() != source) {
            HaltAll(voice);
            voice = Voice{};
            voice.source = Ref<AudioSource>(source);
        }
        if (!source->IsActiveAndEnabled()) {
            HaltAll(voice);
            continue;
        }
        FollowMain(voice, *source);
        FollowOneShots(voice, *source);
        if (source->IsPaused() != voice.paused) {
            voice.paused = source->IsPaused();
            auto apply = [&](const Channel& c) {
                if (!Owns(c)) return;
                if (voice.paused)
                    Mix_Pause(c.index);
                else
                    Mix_Resume(c.index);
            };
            apply(voice.main);
            for (const auto& [serial, shot] : voice.shots)
                apply(shot);
        }
    }
    // Sources that went away (destroyed or deactivated) fall silent.
    for (auto it = voices.begin(); it != voices.end();) {
        AudioSource* source = it->second.source.Get();
        if (!source || std::find(present.begin(), present.end(), source) == present.end()) {
            HaltAll(it->second);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
