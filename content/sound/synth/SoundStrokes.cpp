/*
 * Builds short sound gestures by adding tone, noise and strike layers to the caller's sketch, with
 * times in seconds from the sketch's start. No stroke keeps state of its own: what varies between
 * calls comes from the sketch's random source, and the result is left in its samples. Larger
 * gestures reuse smaller ones, so a bird call is a run of chirps and a splash ends in bubbles.
 * Since layers are summed, strokes may overlap freely, but each one raises the level that the
 * sketch's Finish later brings to its peak.
 */
#include "content/sound/synth/SoundStrokes.h"
#include "content/sound/synth/MusicTheory.h"
#include "content/sound/synth/SoundSketch.h"

namespace content::sound {

// The length is drawn before the layer is built because the fade depends on it: a 0.1 s chirp
// releases over its last 0.04 s. The end pitch lies between 0.7 and 1.45 times the start, so a
// chirp may fall or rise.
void SoundStrokes::Chirp(SoundSketch& s, float at, float freq, float gain) {
    SoundRandom& r = s.Random();
    const float length = r.Range(0.04f, 0.11f);
    s.Tone({.at = at,
            .length = length,
            .freq = freq,
            .freqEnd = freq * r.Range(0.7f, 1.45f),
            .shape = {.attack = 0.006f, .release = length * 0.4f},
            .gain = gain,
            .vibratoRate = r.Range(20.0f, 45.0f),
            .vibratoDepth = r.Range(0.2f, 1.2f)});
}

void SoundStrokes::BirdCall(SoundSketch& s, float at, float gain) {
    SoundRandom& r = s.Random();
    const float freq = r.Range(2400.0f, 4600.0f);
    const int chirps = r.Int(2, 6);
    float t = at;
    for (int i = 0; i < chirps; ++i) {
        Chirp(s, t, freq * r.Range(0.9f, 1.12f), gain * r.Range(0.6f, 1.0f));
        // The step can be shorter than a chirp, which lasts up to 0.11 s, so neighbours sometimes
        // overlap. With the spread around the call's base pitch, chirps start between 2160 and
        // 5152 Hz.
        t += r.Range(0.08f, 0.16f);
    }
}

// Pulses start 0.065 s apart and last 0.045 s, leaving 0.02 s of silence between them; the trill
// ends 0.175 s after `at`. The 220 Hz tremolo swings about ten times within a pulse, which gives
// the rasp.
void SoundStrokes::Cricket(SoundSketch& s, float at, float freq, float gain) {
    for (int i = 0; i < 3; ++i)
        s.Tone({.at = at + 0.065f * static_cast<float>(i),
                .length = 0.045f,
                .freq = freq,
                .shape = {.attack = 0.004f, .release = 0.012f},
                .gain = gain,
                .tremoloRate = 220.0f,
                .tremoloDepth = 0.9f});
}

// `size` stretches the length and the decay but not the pitch or the edges: at size 2 the bubble
// lasts 0.07 s with a decay of 0.024 s.
void SoundStrokes::Bubble(SoundSketch& s, float at, float freq, float gain, float size) {
    s.Tone({.at = at,
            .length = 0.035f * size,
            .freq = freq,
            .freqEnd = freq * 1.8f,
            .shape = {.attack = 0.002f, .decay = 0.012f * size, .release = 0.005f},
            .gain = gain});
}

void SoundStrokes::Drip(SoundSketch& s, float at, float freq, float gain) {
    s.Tone({.at = at,
            .length = 0.07f,
            .freq = freq,
            .freqEnd = freq * 1.5f,
            .shape = {.attack = 0.001f, .decay = 0.018f, .release = 0.01f},
            .gain = gain});
    // A 10 ms tick of high noise marks the impact under the rising tone.
    s.Noise({.at = at,
             .length = 0.01f,
             .pass = FilterPass::High,
             .cutoff = 3000.0f,
             .shape = {.attack = 0.0005f, .decay = 0.002f},
             .gain = gain * 0.3f});
}

void SoundStrokes::Crackle(SoundSketch& s, float at, float gain) {
    SoundRandom& r = s.Random();
    s.Noise({.at = at,
             .length = r.Range(0.004f, 0.012f),
             .pass = FilterPass::Band,
             .cutoff = r.Range(1500.0f, 6000.0f),
             .q = 1.2f,
             .shape = {.attack = 0.0003f, .decay = 0.002f, .release = 0.001f},
             .gain = gain});
}

// Centre frequencies spread over one octave, from 0.7 to 1.4 times `cutoff`. Start times are drawn
// independently, so grains come in no order, may overlap, and can ring up to 8 ms past `to`. A
// count of zero or less adds nothing.
void SoundStrokes::Grit(SoundSketch& s, float from, float to, int count, float cutoff, float gain) {
    SoundRandom& r = s.Random();
    for (int i = 0; i < count; ++i)
        s.Noise({.at = r.Range(from, to),
                 .length = 0.008f,
                 .pass = FilterPass::Band,
                 .cutoff = cutoff * r.Range(0.7f, 1.4f),
                 .q = 1.5f,
                 .shape = {.attack = 0.0005f, .decay = 0.0025f, .release = 0.002f},
                 .gain = gain * r.Range(0.4f, 1.0f)});
}

// Three parts: a bright band sweeping down, a low brown body at half the gain, and bubbles. `size`
// scales their timing, while pitches and cutoffs stay put.
void SoundStrokes::Splash(SoundSketch& s, float at, float gain, float size) {
    SoundRandom& r = s.Random();
    s.Noise({.at = at,
             .length = 0.45f * size,
             .pass = FilterPass::Band,
             .cutoff = 3000.0f,
             .cutoffEnd = 700.0f,
             .q = 0.8f,
             .shape = {.attack = 0.004f, .decay = 0.1f * size, .release = 0.05f},
             .gain = gain});
    s.Noise({.at = at,
             .length = 0.3f * size,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = 400.0f,
             .shape = {.attack = 0.004f, .decay = 0.07f * size},
             .gain = gain * 0.5f});
    // At size 1 the last bubble can start at 0.25 s and ends by 0.285 s, inside the 0.45 s noise
    // tail.
    for (int i = 0; i < 5; ++i)
        Bubble(s, at + r.Range(0.03f, 0.25f) * size, r.Range(500.0f, 1300.0f), gain * 0.25f);
}

// Everything hangs on `freq` and `decay`: at 100 Hz and the default 0.04 s, the tone drops from
// 160 to 100 Hz over 0.24 s, and the noise below 600 Hz lasts 0.16 s.
void SoundStrokes::Thud(SoundSketch& s, float at, float freq, float gain, float decay) {
    s.Tone({.at = at,
            .length = decay * 6.0f,
            .freq = freq * 1.6f,
            .freqEnd = freq,
            .shape = {.attack = 0.002f, .decay = decay, .release = decay},
            .gain = gain});
    s.Noise({.at = at,
             .length = decay * 4.0f,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = freq * 6.0f,
             .shape = {.attack = 0.002f, .decay = decay * 0.8f},
             .gain = gain * 0.6f});
}

// The swell takes 45% of the length and the fade 50%, leaving 5% at full level. Both are
// fractions, so the edges fit whatever length is asked for.
void SoundStrokes::Whoosh(SoundSketch& s, float at, float length, float from, float to, float gain) {
    s.Noise({.at = at,
             .length = length,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = from,
             .cutoffEnd = to,
             .q = 1.8f,
             .shape = {.attack = length * 0.45f, .release = length * 0.5f},
             .gain = gain});
}

void SoundStrokes::Chime(SoundSketch& s, float at, float midi, float gain, float decay) {
    s.Strike({.at = at,
              .freq = MusicTheory::Hz(midi),
              .material = Material::Chime,
              .decay = decay,
              .gain = gain,
              .brightness = 0.7f,
              .click = 0.05f});
}

void SoundStrokes::Hoot(SoundSketch& s, float at, float gain) {
    s.Tone({.at = at,
            .length = 0.35f,
            .freq = 390.0f,
            .freqEnd = 350.0f,
            .shape = {.attack = 0.06f, .release = 0.15f},
            .gain = gain,
            .vibratoRate = 6.0f,
            .vibratoDepth = 0.2f});
    // The breath shares the tone's length and edges so that the two swell as one, and its narrow
    // band sits within the tone's glide from 390 to 350 Hz.
    s.Noise({.at = at,
             .length = 0.35f,
             .pass = FilterPass::Band,
             .cutoff = 380.0f,
             .q = 4.0f,
             .shape = {.attack = 0.06f, .release = 0.15f},
             .gain = gain * 0.3f});
}

} // namespace content::sound
