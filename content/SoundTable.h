#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Resource paths of the built-in sound content.
inline constexpr const char* SoundTablePath = "Audio/AudioSettingsConfiguration";
inline constexpr const char* MixerPath = "Audio/MainMixer";
inline constexpr const char* SfxSourceTemplate = "SfxPoolSource";

// Registers the sound table (one entry per sound id, silent placeholder clips of plausible
// lengths), the composer's note and song clips, the mixer and the pooled source template.
void RegisterSoundTable(engine::Runtime& runtime);

} // namespace content
