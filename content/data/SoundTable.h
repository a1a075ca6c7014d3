#pragma once
#include "engine/core/CoreFwd.h"

class AudioManagerController;

namespace content {

// Resource paths of the built-in sound content.
inline constexpr const char* SoundTablePath = "Audio/AudioSettingsConfiguration";
inline constexpr const char* MusicTrackListPath = "Audio/AudioTrackList";
inline constexpr const char* MixerPath = "Audio/MainMixer";
inline constexpr const char* SfxSourceTemplate = "SfxPoolSource";

// Registers the sound table (one entry per sound id, with a synthesized clip of its kind), the
// music track list, the composer's note and song clips, the mixer and the pooled source template.
// Clips make their samples when first played, so registering costs next to nothing.
void RegisterSoundTable(engine::Runtime& runtime);

// One track per music key the code and the scenes name, each a synthesized loop.
void RegisterMusicTracks(engine::ResourceStore& store);

// Gives every clip field of the sound service's named sounds a synthesized clip, keeping any a
// scene has set already.
void AssignNamedSounds(AudioManagerController& service);

// A scene's music: `dayKey` from 06:00 and `nightKey` from 20:00, cross-faded as the hours strike
// (only the night's in always-night mode). One line in a scene builder gives it music.
void AddDayNightMusic(engine::Scene& scene, const char* dayKey = "day", const char* nightKey = "night");

} // namespace content
