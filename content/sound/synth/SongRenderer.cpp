/*
 * Turns a style into samples: the composer writes notes in beats, a looping SoundSketch plays them
 * in seconds, then reverb and levelling finish the turn. LoopFrames fixes the length first and
 * Loop derives its tempo from it. Stretch repeats the finished loop, so it costs one render
 * however many frames are asked for.
 */
#include "content/sound/synth/SongRenderer.h"
#include "content/sound/synth/Composer.h"
#include "content/sound/synth/SoundSketch.h"
#include <algorithm>

namespace content::sound {

namespace {

float BeatSeconds(const SongStyle& style) {
    // The floor of 20 keeps a zero or negative bpm from giving an endless or negative beat; a beat
    // lasts 3 seconds at most.
    return 60.0f / std::max(style.bpm, 20.0f);
}

} // namespace

std::size_t SongRenderer::LoopFrames(const SongStyle& style) {
    // Four beats to a bar: 96 bpm gives 0.625 s a beat, so 8 bars last 20 s.
    const float seconds = BeatSeconds(style) * 4.0f * static_cast<float>(std::max(style.bars, 1));
    return static_cast<std::size_t>(seconds * static_cast<float>(SampleRate) + 0.5f);
}

std::vector<float> SongRenderer::Loop(const SongStyle& style, std::uint32_t seed) {
    const float seconds = static_cast<float>(LoopFrames(style)) / static_cast<float>(SampleRate);
    SoundSketch sketch(seconds, true, seed);
    // Beats are stretched a hair so the bars fill the loop's whole frames exactly.
    const float beat = seconds / (4.0f * static_cast<float>(std::max(style.bars, 1)));
    for (const SongNote& note : Composer::Compose(style, seed))
        Instrument::Play(sketch, note.instrument, note.beat * beat, note.beats * beat, note.midi,
                         note.velocity);
    sketch.Reverb(style.reverb, 0.6f);
    // Every key at about the same loudness, whatever its band.
    return sketch.Finish(0.9f, 0.13f);
}

std::vector<float> SongRenderer::Stretch(const SongStyle& style, std::uint32_t seed, std::size_t frames,
                                         float fadeInSeconds, float fadeOutSeconds) {
    const std::vector<float> loop = Loop(style, seed);
    std::vector<float> stretch(frames, 0.0f);
    if (loop.empty()) return stretch;
    for (std::size_t i = 0; i < frames; ++i)
        stretch[i] = loop[i % loop.size()];
    // Each fade takes at most half the frames, so the two never overlap in short music.
    const auto fadeIn = std::min(frames / 2, static_cast<std::size_t>(fadeInSeconds * SampleRate));
    const auto fadeOut = std::min(frames / 2, static_cast<std::size_t>(fadeOutSeconds * SampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        stretch[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        stretch[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    return stretch;
}

} // namespace content::sound
