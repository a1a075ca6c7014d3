#pragma once
#include "content/sound/synth/NoiseSource.h"
#include "content/sound/synth/Oscillator.h"
#include "content/sound/synth/SoundRandom.h"
#include "content/sound/synth/StateVariableFilter.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

// Every synthesized clip is mono at this rate: plenty for game sounds, half the memory of 44.1 kHz.
inline constexpr int SampleRate = 22050;

// A layer's loudness over its length, in seconds.
struct Shape {
    float attack = 0.004f;
    float hold = 0.0f;
    float decay = 0.0f;    // time constant of the fall after the hold; 0 keeps the level
    float release = 0.01f; // fade to nothing at the end of the layer
    bool smooth = false;   // equal-power edges, for beds that cross-fade into themselves
};

struct ToneLayer {
    float at = 0.0f;
    float length = 0.2f;
    float freq = 440.0f;
    float freqEnd = 0.0f; // glides there over the length (exponentially); 0 keeps the pitch
    Wave wave = Wave::Sine;
    float width = 0.5f; // of a pulse
    Shape shape{};
    float gain = 0.5f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f; // semitones
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f; // 0..1
    FilterPass pass = FilterPass::None;
    float cutoff = 3000.0f;
    float q = 0.7f;
};

struct NoiseLayer {
    float at = 0.0f;
    float length = 0.2f;
    NoiseColor color = NoiseColor::White;
    FilterPass pass = FilterPass::None;
    float cutoff = 2000.0f;
    float cutoffEnd = 0.0f; // sweeps there over the length; 0 keeps the cutoff
    float q = 0.7f;
    Shape shape{};
    float gain = 0.5f;
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;
    float sweepRate = 0.0f;  // a slow swing of the cutoff (gusts, waves)
    float sweepDepth = 0.0f; // in octaves
};

enum class Material { Wood, Metal, Glass, Bell, Stone, Membrane, Ceramic, Marimba, Chime };

// A struck body: a few partials of its material, each fading at its own pace, and a click.
struct StrikeLayer {
    float at = 0.0f;
    float freq = 220.0f;
    Material material = Material::Wood;
    float decay = 0.15f; // time constant of the fundamental
    float gain = 0.5f;
    float brightness = 1.0f; // level of the upper partials
    float click = 0.2f;      // share of the strike's noise
    float pitchDrop = 0.0f;  // semitones the pitch starts above and falls from (drums)
};

// A clip being drawn: layers add into it, then Finish folds, shapes and levels it. A loop's
// layers wrap past its end onto its start, so tails and beds run on without a seam.
class SoundSketch {
public:
    SoundSketch(float seconds, bool loop, std::uint32_t seed);
    // The frames a clip of `seconds` has (at least one).
    static std::size_t FramesFor(float seconds);

    float Seconds() const { return seconds; }
    bool Loop() const { return loop; }
    std::size_t Frames() const { return samples.size(); }
    SoundRandom& Random() { return random; }
    // A rate of this many cycles per second that repeats a whole number of times per loop.
    float LoopRate(float hz) const;

    void Tone(ToneLayer layer);
    void Noise(NoiseLayer layer);
    void Strike(const StrikeLayer& layer);
    // A steady tone under the whole clip; in a loop its pitch and swings fit the loop exactly.
    void Hum(ToneLayer layer);
    // Noise under the whole clip; a loop cross-fades it into itself.
    void Bed(NoiseLayer layer);
    // A plucked string (Karplus-Strong): guitar, ukulele, harp.
    void Pluck(float at, float freq, float length, float gain, float brightness);

    // A run of samples from `next` starting at `at` seconds.
    template <class Next> void Render(float at, std::size_t count, Next&& next);

    void Echo(float delaySeconds, float feedback, float mix);
    void Reverb(float mix, float size = 0.5f);
    // Levels the clip to `peak` (or to an average level `rms` when that is lower), closes a
    // one-shot's edges and returns the samples.
    std::vector<float> Finish(float peak, float rms = 0.0f);

private:
    // Reused working buffers, so a layer does not allocate.
    std::vector<float>& Scratch(int which, std::size_t count);
    // Adds `count` samples times `gain` from `at` seconds on: wrapped in a loop, cut at a one-shot's end.
    void Mix(float at, const float* data, std::size_t count, float gain);

    float seconds;
    bool loop;
    SoundRandom random;
    std::vector<float> samples;
    std::array<std::vector<float>, 2> scratch;
};

template <class Next> void SoundSketch::Render(float at, std::size_t count, Next&& next) {
    const std::size_t size = samples.size();
    if (size == 0 || count == 0) return;
    long start = static_cast<long>(at * static_cast<float>(SampleRate) + 0.5f);
    if (loop) {
        const long length = static_cast<long>(size);
        std::size_t index = static_cast<std::size_t>(((start % length) + length) % length);
        for (std::size_t i = 0; i < count; ++i) {
            samples[index] += next();
            if (++index == size) index = 0;
        }
        return;
    }
    std::size_t skip = 0;
    if (start < 0) {
        skip = static_cast<std::size_t>(-start);
        start = 0;
    }
    for (std::size_t i = 0; i < skip && i < count; ++i)
        next(); // keeps phases in step
    std::size_t index = static_cast<std::size_t>(start);
    for (std::size_t i = skip; i < count && index < size; ++i, ++index)
        samples[index] += next();
}

} // namespace content::sound
