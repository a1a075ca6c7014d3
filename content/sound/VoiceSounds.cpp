/*
 * Draws short wordless syllables into a sketch. Draw picks pitch, contour, vowel and formant scale
 * from the recipe's kind, and Syllable sends a pulse wave mixed with a little noise through two
 * band-pass filters to shape the vowel. Both take their random values from the sketch's own
 * generator, so the order of syllables affects the result. A kind without a case here returns
 * false and adds no sound.
 */
#include "content/sound/VoiceSounds.h"
#include "content/sound/synth/Oscillator.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"
#include "content/sound/synth/StateVariableFilter.h"
#include <array>
#include <cmath>

namespace content::sound {

namespace {

// Band-pass centres in hertz, before a syllable's formantScale is applied.
struct Vowel {
    float first;
    float second;
};

constexpr std::array<Vowel, 5> Vowels = {
    {{800.0f, 1200.0f}, {500.0f, 900.0f}, {450.0f, 1900.0f}, {320.0f, 2200.0f}, {380.0f, 800.0f}}};

enum class Contour { Flat, Rising, Falling, Wobble };

// A syllable: a buzz through two vowel formants, its pitch following the mood.
void Syllable(SoundSketch& s, float at, float length, float pitch, Contour contour, const Vowel& vowel,
              float formantScale, float gain) {
    constexpr float rate = static_cast<float>(SampleRate);
    const std::size_t count = static_cast<std::size_t>(length * rate);
    // A length under one sample draws nothing, and count can then safely divide i below.
    if (count == 0) return;
    Oscillator source;
    Oscillator wobble;
    StateVariableFilter first;
    StateVariableFilter second;
    first.Set(vowel.first * formantScale, 5.0f, rate);
    second.Set(vowel.second * formantScale, 7.0f, rate);
    // Seeding the breath moves the sketch's generator on, so an added syllable changes the draws
    // that follow it.
    NoiseSource breath(s.Random().NextBits());
    const std::size_t attack = static_cast<std::size_t>(0.015f * rate);
    const std::size_t release = static_cast<std::size_t>(0.05f * rate);
    // The callback advances this once per call, so pitch and fades rely on Render calling it count
    // times, in order.
    std::size_t i = 0;
    s.Render(at, count, [&] {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        float bend = 1.0f;
        switch (contour) {
        case Contour::Flat:
            bend = 1.0f - 0.04f * t;
            break;
        case Contour::Rising:
            bend = 1.0f + 0.25f * t;
            break;
        case Contour::Falling:
            bend = 1.0f - 0.2f * t;
            break;
        case Contour::Wobble:
            bend = 1.0f + 0.12f * Oscillator::SineAt(t * 1.5f);
            break;
        }
        // A one percent vibrato rides on the slower bend: a Rising syllable from 200 Hz ends near
        // 250 Hz, give or take 2.5.
        const float hz = pitch * bend * (1.0f + 0.01f * wobble.Sine(5.5f / rate));
        const float buzz = source.Pulse(hz / rate, 0.3f) + breath.White() * 0.08f;
        const float voiced =
            first.Process(buzz, FilterPass::Band) + 0.6f * second.Process(buzz, FilterPass::Band);
        float level = 1.0f;
        if (i < attack) level = static_cast<float>(i) / static_cast<float>(attack);
        // Adding release to i, instead of subtracting it from count, avoids unsigned wraparound in
        // syllables shorter than the fade. Multiplying keeps the attack level where both fades
        // overlap.
        if (i + release > count) level *= static_cast<float>(count - i) / static_cast<float>(release);
        ++i;
        return voiced * level * gain;
    });
}

Contour ContourOf(int mood) {
    switch (mood) {
    case 1:
        return Contour::Rising;
    case 2:
        return Contour::Falling;
    case 3:
        return Contour::Wobble;
    default:
        return Contour::Flat;
    }
}

} // namespace

bool VoiceSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    SoundRandom& r = s.Random();
    // Picked before the kind is tested, so even a refused recipe advances the generator. The index
    // relies on Int leaving out its upper bound.
    const Vowel& vowel = Vowels[static_cast<std::size_t>(r.Int(0, static_cast<int>(Vowels.size())))];
    switch (recipe.kind) {
    case SoundKind::Voice: {
        // Higher voices carry higher formants too.
        const float formants = recipe.size < 0.9f ? 1.15f : 1.0f;
        // Pitch falls as size grows: 0.5 gives 300 Hz with raised formants, 1.5 gives 100 Hz.
        Syllable(s, 0.0f, s.Seconds() * 0.95f, 150.0f / recipe.size, ContourOf(recipe.detail), vowel,
                 formants, 0.9f);
        return true;
    }
    case SoundKind::HeroVoice:
        Syllable(s, 0.0f, s.Seconds() * 0.95f, 265.0f, Contour::Rising, vowel, 1.1f, 0.9f);
        return true;
    case SoundKind::CoronyaVoice:
        // The two layers, at 330 and about 334 Hz, beat roughly four times a second. They end at
        // 0.22 s, just before the answering syllable at 0.24 s.
        for (float detune : {1.0f, 1.012f})
            Syllable(s, 0.0f, 0.22f, 330.0f * detune, Contour::Rising, vowel, 1.2f, 0.5f);
        Syllable(s, 0.24f, 0.22f, 370.0f, Contour::Falling, Vowels[2], 1.2f, 0.6f);
        SoundStrokes::Chime(s, 0.02f, 96.0f, 0.15f, 0.1f);
        return true;
    case SoundKind::Growl:
        // Ignores the random vowel: the fixed one, scaled by 0.8, puts the formants at 400 and 720
        // Hz.
        Syllable(s, 0.0f, s.Seconds() * 0.9f, 75.0f, Contour::Falling, Vowels[1], 0.8f, 1.0f);
        s.Noise({.length = s.Seconds() * 0.9f,
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 500.0f,
                 .shape = {.attack = 0.05f, .release = 0.3f},
                 .gain = 0.4f,
                 .tremoloRate = 30.0f,
                 .tremoloDepth = 0.7f});
        return true;
    default:
        return false;
    }
}

} // namespace content::sound
