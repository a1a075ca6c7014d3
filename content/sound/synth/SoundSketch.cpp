/*
 * Mixes synthesized layers into one buffer of samples and hands it over levelled. A layer method
 * fills a scratch voice, filters and shapes it, and adds it through Mix. Echo and Reverb work on
 * what the buffer already holds, so they belong after the layers, and Finish comes last because it
 * gives the buffer away. In a loop, sound running past the end wraps to the start, and steady
 * rates are bent to whole cycles so the seam is not heard. Layers draw from one random sequence,
 * so their order is part of the result.
 */
#include "content/sound/synth/SoundSketch.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace content::sound {

namespace {

constexpr float Rate = static_cast<float>(SampleRate);

std::size_t FramesOf(float seconds) {
    // Written as a negated test so that NaN also gives 0 frames, not just zero and negative
    // lengths.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<std::size_t>(seconds * Rate + 0.5f);
}

// The factor that, applied once a sample, brings a level down to 1/e (about 0.37) after
// `timeConstant` seconds. Zero or less means no decay at all.
float DecayPerSample(float timeConstant) {
    return timeConstant > 0.0f ? std::exp(-1.0f / (timeConstant * Rate)) : 1.0f;
}

// Multiplies a layer by its shape: the attack, the fall after the hold and the release.
void ApplyShape(float* data, std::size_t count, const Shape& shape) {
    // Clamping to `count` keeps the loops inside the layer and `count - release` from wrapping
    // below zero. In a short layer the attack and release may overlap, and then both multiply the
    // same samples.
    const std::size_t attack = std::min(FramesOf(shape.attack), count);
    const std::size_t release = std::min(FramesOf(shape.release), count);
    const std::size_t decayStart = std::min(count, attack + FramesOf(shape.hold));
    // The smooth edge is a quarter of a sine. A rising and a falling one laid over each other have
    // squares that add up to 1, which is what lets Bed crossfade noise at constant power.
    auto edge = [&shape](float x) { return shape.smooth ? Oscillator::SineAt(x * 0.25f) : x; };
    for (std::size_t i = 0; i < attack; ++i)
        data[i] *= edge(static_cast<float>(i) / static_cast<float>(attack));
    if (shape.decay > 0.0f) {
        const float fall = DecayPerSample(shape.decay);
        float level = 1.0f;
        for (std::size_t i = decayStart; i < count; ++i) {
            level *= fall;
            data[i] *= level;
        }
    }
    for (std::size_t i = count - release; i < count; ++i)
        data[i] *= edge(static_cast<float>(count - i) / static_cast<float>(release));
}

// The per-sample phase steps of a pitch that glides and wavers; false (and nothing filled) when
// the pitch holds still, which the wave fill then does faster.
bool FillSteps(float* steps, std::size_t count, float step, float glide, float vibratoRate,
               float vibratoDepth) {
    // The depth is in semitones: a depth of 1 moves the pitch about 5.8 percent either way.
    const float scale = 0.0578f * vibratoDepth; // ln 2 / 12 per semitone
    if (scale == 0.0f) {
        // Exact comparison is enough here, since callers pass a literal 1 when nothing glides.
        if (glide == 1.0f) return false;
        for (std::size_t i = 0; i < count; ++i) {
            steps[i] = step;
            step *= glide;
        }
        return true;
    }
    const float* sine = Oscillator::CycleOf(Wave::Sine);
    const float vibratoStep = vibratoRate / Rate;
    float vibrato = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        steps[i] = step * (1.0f + scale * Oscillator::Lookup(sine, vibrato));
        vibrato += vibratoStep;
        if (vibrato >= 1.0f) vibrato -= 1.0f;
        step *= glide;
    }
    return true;
}

// A table wave at a steady pitch: each sample's phase is computed from the start of its block,
// so the samples do not wait on each other.
void FillSteadyTable(float* out, std::size_t count, const float* table, float step) {
    // Block length trades speed for accuracy: `start` keeps the long count in double precision,
    // and float only has to span one block. With a step of 0.01 the second block starts at 2.56
    // cycles, so its anchor is 0.56.
    constexpr std::size_t Block = 256;
    double start = 0.0;
    for (std::size_t from = 0; from < count; from += Block) {
        const float anchor = static_cast<float>(start - static_cast<double>(static_cast<long long>(start)));
        const std::size_t end = std::min(count, from + Block);
        for (std::size_t i = from; i < end; ++i) {
            float phase = anchor + static_cast<float>(i - from) * step;
            // Several cycles can pass within a block, so the whole part is dropped rather than a
            // single 1 subtracted.
            phase -= static_cast<float>(static_cast<int>(phase));
            out[i] = Oscillator::Lookup(table, phase);
        }
        start += static_cast<double>(step) * static_cast<double>(Block);
    }
}

// Fills a wave from per-sample steps, or at the steady `step` when `steps` is null.
void FillWave(float* out, const float* steps, float step, std::size_t count, Wave wave, float width) {
    // Null for the waves that have no table; those are computed by the Oscillator below.
    const float* table = Oscillator::CycleOf(wave);
    if (table && !steps) {
        FillSteadyTable(out, count, table, step);
        return;
    }
    Oscillator oscillator;
    if (table) {
        float phase = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = Oscillator::Lookup(table, phase);
            phase += steps[i];
            // One subtraction is enough as long as a step stays under a whole cycle.
            if (phase >= 1.0f) phase -= 1.0f;
        }
        return;
    }
    auto at = [steps, step](std::size_t i) { return steps ? steps[i] : step; };
    switch (wave) {
    case Wave::Triangle:
        for (std::size_t i = 0; i < count; ++i)
            out[i] = oscillator.Triangle(at(i));
        break;
    case Wave::Saw:
        for (std::size_t i = 0; i < count; ++i)
            out[i] = oscillator.Saw(at(i));
        break;
    // Square and Pulse both land here; Square ignores the layer's width.
    default:
        for (std::size_t i = 0; i < count; ++i)
            out[i] = oscillator.Pulse(at(i), wave == Wave::Square ? 0.5f : width);
        break;
    }
}

// Only ever turns the level down, between 1 and 1 - depth. A depth of 0.4 swings between 1 and
// 0.6, starting at 0.8 because the sine starts at zero.
void ApplyTremolo(float* data, std::size_t count, float rate, float depth) {
    if (depth <= 0.0f) return;
    const float* sine = Oscillator::CycleOf(Wave::Sine);
    const float step = rate / Rate;
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        data[i] *= 1.0f - depth * (0.5f + 0.5f * Oscillator::Lookup(sine, phase));
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

void ApplyFilter(float* data, std::size_t count, FilterPass pass, float cutoff, float q) {
    if (pass == FilterPass::None) return;
    StateVariableFilter filter;
    filter.Set(cutoff, q, Rate);
    switch (pass) {
    case FilterPass::Low:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = filter.Process(data[i], FilterPass::Low);
        break;
    case FilterPass::High:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = filter.Process(data[i], FilterPass::High);
        break;
    default:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = filter.Process(data[i], FilterPass::Band);
        break;
    }
}

// One sine of a struck sound, given relative to the strike's own frequency, gain and decay.
struct Partial {
    float ratio;
    float gain;
    float decay; // relative to the fundamental's
};

// The sets are picked by the numeric value of the material, so their order must follow the enum,
// and a new material needs its own set here and a larger array. The static table lets callers keep
// the reference.
const std::vector<Partial>& PartialsOf(Material material) {
    static const std::array<std::vector<Partial>, 9> sets = {{
        {{1.0f, 1.0f, 1.0f}, {2.57f, 0.45f, 0.45f}, {4.6f, 0.25f, 0.25f}, {6.8f, 0.12f, 0.15f}},
        {{1.0f, 1.0f, 1.0f}, {2.76f, 0.6f, 0.8f}, {5.40f, 0.4f, 0.6f}, {8.93f, 0.25f, 0.45f}},
        {{1.0f, 1.0f, 1.0f}, {2.32f, 0.5f, 0.8f}, {4.25f, 0.3f, 0.6f}, {6.63f, 0.2f, 0.4f}},
        {{0.5f, 0.45f, 1.6f},
         {1.0f, 1.0f, 1.0f},
         {1.19f, 0.55f, 0.9f},
         {1.5f, 0.35f, 0.7f},
         {2.0f, 0.5f, 0.6f},
         {2.5f, 0.25f, 0.45f},
         {3.0f, 0.2f, 0.35f},
         {4.07f, 0.12f, 0.25f}},
        {{1.0f, 1.0f, 1.0f}, {1.63f, 0.6f, 0.6f}, {2.41f, 0.35f, 0.4f}, {3.2f, 0.2f, 0.3f}},
        {{1.0f, 1.0f, 1.0f}, {1.59f, 0.4f, 0.6f}, {2.14f, 0.25f, 0.45f}, {2.65f, 0.15f, 0.35f}},
        {{1.0f, 1.0f, 1.0f}, {1.47f, 0.5f, 0.8f}, {2.71f, 0.35f, 0.6f}, {4.11f, 0.2f, 0.4f}},
        {{1.0f, 1.0f, 1.0f}, {3.93f, 0.35f, 0.35f}, {10.7f, 0.1f, 0.15f}},
        {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 0.6f}, {5.2f, 0.12f, 0.25f}},
    }};
    return sets[static_cast<std::size_t>(material)];
}

// Small rooms of four combs and two all-passes (the classic Schroeder layout).
class Room {
public:
    // Size stretches the combs and lengthens the tail: 0 gives 0.6 of the listed delays and a
    // feedback of 0.72, 1 gives 1.4 and 0.90. The feedback must stay below 1 or the combs would
    // grow instead of dying away, which limits the size to about 1.55. The all-pass delays do not
    // scale.
    explicit Room(float size) {
        const std::array<int, 4> combs = {558, 594, 638, 678};
        const std::array<int, 2> passes = {278, 220};
        const float scale = 0.6f + size * 0.8f;
        for (std::size_t i = 0; i < combs.size(); ++i)
            comb[i].assign(static_cast<std::size_t>(static_cast<float>(combs[i]) * scale), 0.0f);
        for (std::size_t i = 0; i < passes.size(); ++i)
            pass[i].assign(static_cast<std::size_t>(passes[i]), 0.0f);
        feedback = 0.72f + size * 0.18f;
    }

    // The combs run side by side on the same input and their average goes through the all-passes
    // in turn. The result is the reverberation alone; the caller adds it to the dry sound.
    float Process(float input) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < comb.size(); ++i) {
            std::vector<float>& line = comb[i];
            const std::size_t at = combAt[i];
            const float out = line[at];
            // A low-pass inside the loop, so high frequencies lose more on each trip than low
            // ones. The weights add up to 1, leaving the feedback alone to set how long the bass
            // rings.
            damp[i] = out * 0.7f + damp[i] * 0.3f;
            line[at] = input + damp[i] * feedback;
            combAt[i] = at + 1 == line.size() ? 0 : at + 1;
            sum += out;
        }
        float out = sum * 0.25f;
        for (std::size_t i = 0; i < pass.size(); ++i) {
            std::vector<float>& line = pass[i];
            const std::size_t at = passAt[i];
            const float delayed = line[at];
            line[at] = out + delayed * 0.5f;
            out = delayed - out * 0.5f;
            passAt[i] = at + 1 == line.size() ? 0 : at + 1;
        }
        return out;
    }

private:
    std::array<std::vector<float>, 4> comb;
    // Positions of the oldest sample in each line, which is read just before it is overwritten;
    // that makes the line's length its delay.
    std::array<std::size_t, 4> combAt{};
    std::array<float, 4> damp{};
    std::array<std::vector<float>, 2> pass;
    std::array<std::size_t, 2> passAt{};
    float feedback;
};

} // namespace

std::size_t SoundSketch::FramesFor(float clipSeconds) {
    // At least one frame, so the wrap in Mix and the mean in Finish have a length to divide by in
    // a new sketch.
    return std::max<std::size_t>(FramesOf(clipSeconds), 1);
}

SoundSketch::SoundSketch(float clipSeconds, bool isLoop, std::uint32_t seed) : loop(isLoop), random(seed) {
    samples.assign(FramesFor(clipSeconds), 0.0f);
    // Taken back from the whole frames rather than from the argument, so LoopRate counts cycles
    // against the buffer's true length.
    seconds = static_cast<float>(samples.size()) / Rate;
}

// The nearest rate that completes whole cycles in one turn, and never fewer than one. In a 2 s
// loop, 0.3 Hz would make 0.6 cycles, which rounds to 1 and gives 0.5 Hz. Zero stays zero, so an
// effect that is off stays off.
float SoundSketch::LoopRate(float hz) const {
    if (!loop || hz <= 0.0f) return hz;
    const float cycles = std::max(1.0f, std::round(hz * seconds));
    return cycles / seconds;
}

// Buffers are reused between layers and only grow, so they come with old samples in them and
// callers must overwrite the first `count`. Slot 0 holds the voice and slot 1 the phase steps; a
// method must be done with a slot before calling another that uses it.
std::vector<float>& SoundSketch::Scratch(int which, std::size_t count) {
    std::vector<float>& buffer = scratch[static_cast<std::size_t>(which)];
    if (buffer.size() < count) buffer.resize(count);
    return buffer;
}

// Adds a voice to the buffer at a time in seconds. A loop wraps it round as many turns as it
// needs; a one-shot clip cuts off what falls outside.
void SoundSketch::Mix(float at, const float* data, std::size_t count, float gain) {
    const std::size_t size = samples.size();
    if (count == 0) return;
    long start = static_cast<long>(at * Rate + 0.5f);
    if (loop) {
        const long length = static_cast<long>(size);
        // The second modulo handles starts before zero: -30 in a turn of 100 becomes 70.
        std::size_t index = static_cast<std::size_t>(((start % length) + length) % length);
        // In runs up to the end of the turn, then on from its start.
        for (std::size_t done = 0; done < count;) {
            const std::size_t run = std::min(count - done, size - index);
            float* to = samples.data() + index;
            const float* from = data + done;
            for (std::size_t i = 0; i < run; ++i)
                to[i] += from[i] * gain;
            done += run;
            index = 0;
        }
        return;
    }
    std::size_t skip = 0;
    // A voice that starts before the clip loses its head but stays in time.
    if (start < 0) {
        skip = static_cast<std::size_t>(-start);
        start = 0;
    }
    std::size_t index = static_cast<std::size_t>(start);
    for (std::size_t i = skip; i < count && index < size; ++i, ++index)
        samples[index] += data[i] * gain;
}

// The filter runs before the shape so that the envelope also closes whatever the filter adds;
// tremolo then rides on the finished envelope.
void SoundSketch::Tone(ToneLayer layer) {
    const std::size_t count = FramesOf(layer.length);
    if (count == 0 || layer.freq <= 0.0f) return;
    // A constant ratio per sample makes the glide even in musical intervals: from 200 to 800 Hz it
    // passes 400 halfway. An end frequency of zero means no glide.
    const float glide =
        layer.freqEnd > 0.0f ? std::pow(layer.freqEnd / layer.freq, 1.0f / static_cast<float>(count)) : 1.0f;
    std::vector<float>& steps = Scratch(1, count);
    std::vector<float>& voice = Scratch(0, count);
    const bool moving =
        FillSteps(steps.data(), count, layer.freq / Rate, glide, layer.vibratoRate, layer.vibratoDepth);
    FillWave(voice.data(), moving ? steps.data() : nullptr, layer.freq / Rate, count, layer.wave,
             layer.width);
    ApplyFilter(voice.data(), count, layer.pass, layer.cutoff, layer.q);
    ApplyShape(voice.data(), count, layer.shape);
    ApplyTremolo(voice.data(), count, layer.tremoloRate, layer.tremoloDepth);
    Mix(layer.at, voice.data(), count, layer.gain);
}

void SoundSketch::Noise(NoiseLayer layer) {
    const std::size_t count = FramesOf(layer.length);
    if (count == 0) return;
    // Takes a single draw whatever the layer's length, so making one noise longer does not change
    // the layers after it.
    NoiseSource noise(random.NextBits());
    std::vector<float>& voice = Scratch(0, count);
    float* data = voice.data();
    switch (layer.color) {
    case NoiseColor::White:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = noise.White();
        break;
    case NoiseColor::Pink:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = noise.Pink();
        break;
    case NoiseColor::Brown:
        for (std::size_t i = 0; i < count; ++i)
            data[i] = noise.Brown();
        break;
    }
    // A zero `cutoffEnd` means the cutoff has no second value to move to, not that it falls to
    // zero.
    const bool sweeping = layer.cutoffEnd > 0.0f || layer.sweepDepth != 0.0f;
    if (!sweeping || layer.pass == FilterPass::None) {
        ApplyFilter(data, count, layer.pass, layer.cutoff, layer.q);
    } else {
        // The cutoff moves in short blocks: smooth to the ear, and few tangents to compute.
        constexpr std::size_t Block = 32;
        StateVariableFilter filter;
        const float sweepStep = layer.sweepRate / Rate;
        for (std::size_t start = 0; start < count; start += Block) {
            float cutoff = layer.cutoff;
            const float t = static_cast<float>(start) / static_cast<float>(count);
            // Geometric, like a pitch glide: 500 to 2000 Hz is at 1000 halfway through. It
            // multiplies with the wobble below, so both can be used together.
            if (layer.cutoffEnd > 0.0f) cutoff *= std::pow(layer.cutoffEnd / layer.cutoff, t);
            // The depth is in octaves: 1 swings the cutoff between half and double.
            if (layer.sweepDepth != 0.0f)
                cutoff *=
                    std::exp2(layer.sweepDepth * Oscillator::SineAt(static_cast<float>(start) * sweepStep));
            filter.Set(cutoff, layer.q, Rate);
            const std::size_t end = std::min(count, start + Block);
            for (std::size_t i = start; i < end; ++i)
                data[i] = filter.Process(data[i], layer.pass);
        }
    }
    ApplyShape(data, count, layer.shape);
    ApplyTremolo(data, count, layer.tremoloRate, layer.tremoloDepth);
    Mix(layer.at, data, count, layer.gain);
}

// Builds a hit from decaying sines, one for each partial of the material, with an optional noise
// click on top. The length follows from the decay, so no release is needed.
void SoundSketch::Strike(const StrikeLayer& layer) {
    if (layer.freq <= 0.0f || layer.decay <= 0.0f) return;
    // The extra pitch at the moment of impact, as a fraction: a drop of 12 semitones gives 1, so
    // the sound starts at twice its pitch and settles with a time constant of 35 ms.
    const float dropStart = std::exp2(layer.pitchDrop / 12.0f) - 1.0f;
    const float dropFall = DecayPerSample(0.035f);
    const float* sine = Oscillator::CycleOf(Wave::Sine);
    bool first = true;
    for (const Partial& partial : PartialsOf(layer.material)) {
        // Up to 0.4 percent off, so repeated hits differ slightly. The draw comes before the skip
        // below, so a partial left out still uses its number and the later ones keep theirs.
        const float freq = layer.freq * partial.ratio * (1.0f + random.Bipolar() * 0.004f);
        // Tested at the highest pitch, where the drop starts. Partials near or above half the
        // sample rate would fold back as false tones.
        if (freq * (1.0f + dropStart) > Rate * 0.45f) continue;
        const float timeConstant = layer.decay * partial.decay;
        const float fall = DecayPerSample(timeConstant);
        // The first partial that sounds keeps its full level; brightness scales only the ones
        // after it.
        float level = layer.gain * partial.gain * (first ? 1.0f : layer.brightness);
        first = false;
        // After 6.9 time constants the level is about a thousandth (-60 dB), low enough to stop
        // there.
        const std::size_t count = FramesOf(timeConstant * 6.9f);
        std::vector<float>& voice = Scratch(0, count);
        float* data = voice.data();
        const float step = freq / Rate;
        float excess = dropStart;
        float phase = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            data[i] = Oscillator::Lookup(sine, phase) * level;
            phase += step * (1.0f + excess);
            if (phase >= 1.0f) phase -= 1.0f;
            excess *= dropFall;
            level *= fall;
        }
        // A few samples of ramp keep the upper partials from clicking in.
        for (std::size_t i = 0; i < std::min<std::size_t>(16, count); ++i)
            data[i] *= static_cast<float>(i + 1) / 16.0f;
        Mix(layer.at, data, count, 1.0f);
    }
    // The click goes through Noise, which reuses scratch slot 0, so it must come after the
    // partials are mixed. Its cutoff follows the pitch, 2380 Hz for a 440 Hz strike, and stops
    // rising at 9000 Hz from 3750 Hz up.
    if (layer.click > 0.0f)
        Noise({.at = layer.at,
               .length = 0.012f,
               .pass = FilterPass::High,
               .cutoff = std::min(layer.freq * 2.0f + 1500.0f, 9000.0f),
               .shape = {.attack = 0.0005f, .decay = 0.003f, .release = 0.002f},
               .gain = layer.gain * layer.click});
}

// A tone that lasts the whole clip, whatever start and length the layer gives. In a loop the shape
// and the end frequency are ignored too, as either would make the end differ from the start.
void SoundSketch::Hum(ToneLayer layer) {
    if (!loop) {
        layer.at = 0.0f;
        layer.length = seconds;
        Tone(layer);
        return;
    }
    // Whole cycles per turn, so the end meets the start.
    layer.freq = LoopRate(layer.freq);
    // The wavers need whole cycles just as the pitch does, or level and pitch would jump at the
    // seam.
    layer.vibratoRate = LoopRate(layer.vibratoRate);
    layer.tremoloRate = LoopRate(layer.tremoloRate);
    const std::size_t count = samples.size();
    std::vector<float>& steps = Scratch(1, count);
    std::vector<float>& voice = Scratch(0, count);
    const bool moving =
        FillSteps(steps.data(), count, layer.freq / Rate, 1.0f, layer.vibratoRate, layer.vibratoDepth);
    FillWave(voice.data(), moving ? steps.data() : nullptr, layer.freq / Rate, count, layer.wave,
             layer.width);
    if (layer.pass != FilterPass::None) {
        // The filter hears a whole turn first, so it has settled where the turn begins again.
        StateVariableFilter filter;
        filter.Set(layer.cutoff, layer.q, Rate);
        // The output of this first turn is dropped and the voice left unchanged, so the second
        // turn filters the same input.
        for (std::size_t i = 0; i < count; ++i)
            filter.Process(voice[i], layer.pass);
        for (std::size_t i = 0; i < count; ++i)
            voice[i] = filter.Process(voice[i], layer.pass);
    }
    ApplyTremolo(voice.data(), count, layer.tremoloRate, layer.tremoloDepth);
    Mix(0.0f, voice.data(), count, layer.gain);
}

// Noise that lasts the whole clip. Random samples cannot be made to meet by tuning, so a loop
// renders a little too much and crossfades the surplus over its own start.
void SoundSketch::Bed(NoiseLayer layer) {
    layer.at = 0.0f;
    if (!loop) {
        layer.length = seconds;
        Noise(layer);
        return;
    }
    // At most a quarter of the turn, so short loops keep a steady middle.
    const float fade = std::min(0.4f, seconds * 0.25f);
    // In a 10 s loop this makes 10.4 s; Mix wraps the last 0.4 s onto the first, where the release
    // meets the attack.
    layer.length = seconds + fade;
    // Replaces the caller's shape completely, since another attack, decay or release would spoil
    // the crossfade.
    layer.shape = {.attack = fade, .release = fade, .smooth = true};
    // A one-way sweep would end on a different cutoff from the one it began with. The cyclic sweep
    // may stay, because whole cycles put it at the same point in both halves of the crossfade.
    layer.cutoffEnd = 0.0f;
    layer.sweepRate = LoopRate(layer.sweepRate);
    layer.tremoloRate = LoopRate(layer.tremoloRate);
    Noise(layer);
}

// A plucked string: one period of filtered noise is fed back through a delay and an averaging
// filter, so it turns into a pitched tone that loses its highs first.
void SoundSketch::Pluck(float at, float freq, float length, float gain, float brightness) {
    // Besides dropping unusable pitches, the upper limit keeps the delay at about two samples or
    // more, so the reads below stay behind the sample being written.
    if (freq <= 20.0f || freq > Rate * 0.4f) return;
    // The averaging filter delays half a sample; the rest of the period is read between samples.
    const float delay = Rate / freq - 0.5f;
    // If a period is 100.3 samples, the delay is 99.8: 99 whole samples and a fraction of 0.8,
    // with 100 samples of noise to start the string.
    const std::size_t whole = static_cast<std::size_t>(delay);
    const float fraction = delay - static_cast<float>(whole);
    const std::size_t period = static_cast<std::size_t>(Rate / freq + 0.5f);
    // The string rings on well past the note, as a real one does; the release ends it.
    const float ringSeconds = std::max(length * 2.5f, 0.5f);
    // The loss of one trip round the string, chosen so that the trips within `ringSeconds` add up
    // to -60 dB.
    const float roundTrip = std::pow(10.0f, -3.0f * (Rate / freq) / (ringSeconds * Rate));
    OnePole tone;
    // Brightness colours only the starting noise: 0 gives 1200 Hz and 1 gives 8200 Hz.
    tone.Set(1200.0f + brightness * 7000.0f, Rate);
    NoiseSource noise(random.NextBits());
    const std::size_t count = FramesOf(length);
    std::vector<float>& voice = Scratch(0, count);
    float* out = voice.data();
    // The string is its own output, read back one period later.
    for (std::size_t n = 0; n < count; ++n) {
        // The second test holds back the feedback until its oldest read, `n - whole - 2`, lies
        // inside the buffer. With the 100.3 sample period above, sample 100 is silent and sample
        // 101 is the first to read back.
        if (n < period || n < whole + 2) {
            out[n] = n < period ? tone.Low(noise.White()) : 0.0f;
            continue;
        }
        const float a = out[n - whole] * (1.0f - fraction) + out[n - whole - 1] * fraction;
        const float b = out[n - whole - 1] * (1.0f - fraction) + out[n - whole - 2] * fraction;
        // Averaging two reads one sample apart adds the missing half sample, so a trip takes 99.8
        // + 0.5 = 100.3 samples and the note is in tune.
        out[n] = roundTrip * 0.5f * (a + b);
    }
    ApplyShape(out, count, {.attack = 0.001f, .release = 0.03f});
    Mix(at, out, count, gain);
}

void SoundSketch::Echo(float delaySeconds, float feedback, float mix) {
    const std::size_t delay = FramesOf(delaySeconds);
    const std::size_t size = samples.size();
    // The delay must be shorter than the buffer, or the wrapped read below would miss it.
    if (delay == 0 || delay >= size) return;
    std::vector<float> wet(size, 0.0f);
    // On a loop's first pass the wrapped reads still find silence; the second finds the echoes of
    // the turn's end and carries them into its start.
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < size; ++i) {
            float echoed = 0.0f;
            if (i >= delay)
                echoed = wet[i - delay];
            else if (loop)
                echoed = wet[i + size - delay];
            wet[i] = samples[i] + echoed * feedback;
        }
    // `wet` holds the dry sound plus its echoes, so the difference is the echoes alone and the dry
    // level never changes. With a feedback of 0.5 and a mix of 0.4 the first echo comes at 0.2.
    for (std::size_t i = 0; i < size; ++i)
        samples[i] += (wet[i] - samples[i]) * mix;
}

// Adds the room on top of the dry sound without lengthening the clip, so a one-shot needs silence
// at its end for the tail to be heard.
void SoundSketch::Reverb(float mix, float size) {
    Room room(size);
    if (loop) {
        // The end of the turn fills the room first; its echoes die within that span.
        const std::size_t warm = std::min(samples.size(), FramesOf(1.5f));
        for (std::size_t i = samples.size() - warm; i < samples.size(); ++i)
            room.Process(samples[i]);
    }
    for (float& value : samples)
        value += room.Process(value) * mix;
}

// Levels the buffer and hands it over; the sketch is spent afterwards. Only one-shots get the
// high-pass and the edge fades, since in a loop they would break the seam.
std::vector<float> SoundSketch::Finish(float peak, float rms) {
    const std::size_t size = samples.size();
    if (!loop) {
        // Short thuds leave an offset; a gentle high-pass takes it out before the edges close.
        OnePole dc;
        dc.Set(20.0f, Rate);
        for (float& value : samples)
            value = dc.High(value);
        // A quarter of the clip at most, so the fades cannot meet. They bring the first and last
        // samples to exactly zero.
        const std::size_t fadeIn = std::min<std::size_t>(FramesOf(0.001f), size / 4);
        const std::size_t fadeOut = std::min<std::size_t>(FramesOf(0.012f), size / 4);
        for (std::size_t i = 0; i < fadeIn; ++i)
            samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
        for (std::size_t i = 0; i < fadeOut; ++i)
            samples[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    // Measured after the fades, so a peak they removed does not hold the level down.
    float loudest = 0.0f;
    double energy = 0.0;
    for (float value : samples) {
        loudest = std::max(loudest, std::fabs(value));
        energy += static_cast<double>(value) * value;
    }
    // A silent buffer is left alone rather than divided by almost nothing.
    if (loudest > 1e-9f) {
        float scale = peak / loudest;
        const float current = static_cast<float>(std::sqrt(energy / static_cast<double>(size)));
        // The smaller scale wins, so neither limit is exceeded. For a peak of 0.9 and an rms of
        // 0.13, a buffer at 0.5 and 0.26 gets min(1.8, 0.5) = 0.5. An rms of zero levels by peak
        // alone.
        if (rms > 0.0f && current > 1e-9f) scale = std::min(scale, rms / current);
        for (float& value : samples)
            value = std::clamp(value * scale, -1.0f, 1.0f);
    }
    return std::move(samples);
}

} // namespace content::sound
