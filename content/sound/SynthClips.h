#pragma once
#include "content/sound/synth/SoundRecipe.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace content::sound {

// Clips whose samples the synthesizer makes on their first play. Each knows its length at once,
// so waits on it hold before any sample exists; making them all at load would cost a second.
class SynthClips {
public:
    SynthClips() = delete;

    // A sound effect by its recipe; `clipName` names the clip.
    static std::shared_ptr<engine::AudioClip> Sound(const SoundRecipe& recipe, std::string clipName);
    // A loop of a music key (unknown keys play the title's style).
    static std::shared_ptr<engine::AudioClip> Music(std::string_view key);
    // A key's music running `seconds` and fading out, seeded by `seedName` so each such clip has its own
    // tune.
    static std::shared_ptr<engine::AudioClip> MusicOfLength(std::string_view key, std::string_view seedName,
                                                            float seconds);
    // Note 1 to 5 of an instrument of the song composer, by its resource folder.
    static std::shared_ptr<engine::AudioClip> InstrumentNote(std::string_view folder, int note,
                                                             std::string clipName, float seconds);
    static std::shared_ptr<engine::AudioClip> WeatherSong(std::string_view name, float seconds);
};

} // namespace content::sound
