/*
 * Builds deferred clips for sound effects, music, single notes and weather songs. Every function
 * settles the clip's name and frame count at once and hands over a lambda that renders the samples
 * later. By then the caller's arguments may be gone, so the lambdas capture by value: a recipe
 * copy, a style with its seed, or an owned string, and no string view. The frame count given up
 * front and the one the renderer makes come from the same inputs, so change them together.
 */
#include "content/sound/SynthClips.h"
#include "content/sound/MusicStyles.h"
#include "content/sound/SongBook.h"
#include "content/sound/SoundDrawing.h"
#include "content/sound/synth/SongRenderer.h"
#include "content/sound/synth/SoundRandom.h"
#include "content/sound/synth/SoundSketch.h"
#include "engine/audio/AudioClip.h"

namespace content::sound {

std::shared_ptr<engine::AudioClip> SynthClips::Sound(const SoundRecipe& recipe, std::string clipName) {
    const std::size_t frames = SoundSketch::FramesFor(recipe.seconds);
    return engine::AudioClip::Deferred(std::move(clipName), SampleRate, frames,
                                       [recipe] { return SoundDrawing::Draw(recipe); });
}

std::shared_ptr<engine::AudioClip> SynthClips::Music(std::string_view key) {
    const SongStyle style = MusicStyles::For(key);
    // The seed comes from the key alone, so a key gives the same seed at each call.
    const std::uint32_t seed = SoundRandom::Hash(key);
    return engine::AudioClip::Deferred("Music_" + std::string(key), SampleRate,
                                       SongRenderer::LoopFrames(style),
                                       [style, seed] { return SongRenderer::Loop(style, seed); });
}

std::shared_ptr<engine::AudioClip> SynthClips::MusicOfLength(std::string_view key, std::string_view seedName,
                                                             float seconds) {
    const SongStyle style = MusicStyles::For(key);
    // The key picks the style and `seedName` the seed: two names under one key share a style but
    // not a seed.
    const std::uint32_t seed = SoundRandom::Hash(seedName);
    const std::size_t frames = SoundSketch::FramesFor(seconds);
    return engine::AudioClip::Deferred(std::string(seedName), SampleRate, frames, [style, seed, frames] {
        return SongRenderer::Stretch(style, seed, frames, 0.5f, 2.0f);
    });
}

std::shared_ptr<engine::AudioClip> SynthClips::InstrumentNote(std::string_view folder, int note,
                                                              std::string clipName, float seconds) {
    // Resolved here, not in the lambda, so the `folder` view need not outlive this call.
    const InstrumentKind instrument = SongBook::InstrumentOf(folder);
    const float midi = SongBook::NoteMidi(note);
    return engine::AudioClip::Deferred(
        std::move(clipName), SampleRate, SoundSketch::FramesFor(seconds),
        [instrument, midi, seconds] { return SongBook::Note(instrument, midi, seconds); });
}

std::shared_ptr<engine::AudioClip> SynthClips::WeatherSong(std::string_view name, float seconds) {
    std::string song(name);
    return engine::AudioClip::Deferred(song, SampleRate, SoundSketch::FramesFor(seconds),
                                       [song, seconds] { return SongBook::WeatherSong(song, seconds); });
}

} // namespace content::sound
