/*
 * Draws one note of an instrument into a sketch by stacking plucks, strikes, tones and noise
 * bursts that all start at the same moment. Play first turns the MIDI number into hertz and clamps
 * the velocity, then the instrument's case adds its layers, each with a gain scaled by that
 * velocity. It keeps nothing between notes, so the sketch holds the whole result. Struck bars and
 * drums set their own duration and ignore the length passed in, while the other instruments extend
 * it by a tail of their own.
 */
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/MusicTheory.h"
#include "content/sound/synth/SoundSketch.h"
#include <algorithm>
#include <cmath>

namespace content::sound {

void Instrument::Play(SoundSketch& s, InstrumentKind kind, float at, float length, float midi,
                      float velocity) {
    const float hz = MusicTheory::Hz(midi);
    // Composer's random accents can push a lead velocity of 1 up to 1.05, which is cut back to 1
    // here.
    const float v = std::clamp(velocity, 0.0f, 1.0f);
    // Low notes of struck bars ring longer than high ones.
    const float ring = std::pow(440.0f / hz, 0.3f);
    // There is no default, so a new kind stays silent until it gets a case.
    switch (kind) {
    case InstrumentKind::Ukulele:
        s.Pluck(at, hz, length + 0.4f, 0.9f * v, 0.55f);
        break;
    case InstrumentKind::Harp:
        // A longer tail than the ukulele's, a full second against 0.4.
        s.Pluck(at, hz, length + 1.0f, 0.8f * v, 0.8f);
        break;
    case InstrumentKind::Marimba:
        s.Strike({.at = at,
                  .freq = hz,
                  .material = Material::Marimba,
                  .decay = 0.22f * ring,
                  .gain = 0.7f * v,
                  .brightness = 0.8f,
                  .click = 0.08f});
        break;
    case InstrumentKind::Bell:
        // Decays over three times as slowly as the marimba, so its gain is lower to leave room for
        // notes that overlap.
        s.Strike({.at = at,
                  .freq = hz,
                  .material = Material::Bell,
                  .decay = 0.7f * ring,
                  .gain = 0.45f * v,
                  .brightness = 0.7f,
                  .click = 0.1f});
        break;
    case InstrumentKind::MusicBox:
        s.Strike({.at = at,
                  .freq = hz,
                  .material = Material::Chime,
                  .decay = 0.45f * ring,
                  .gain = 0.5f * v,
                  .brightness = 0.6f,
                  .click = 0.05f});
        break;
    case InstrumentKind::Piano:
        // Partials are stretched slightly sharp, as on real strings: at 440 Hz the fifth sounds at
        // 2222 Hz instead of 2200. Higher ones are quieter and die sooner, the fifth having a
        // fifth of the gain and about a third of the decay.
        for (int k = 1; k <= 5; ++k) {
            const float kf = static_cast<float>(k);
            s.Tone({.at = at,
                    .length = length + 0.8f,
                    .freq = hz * kf * (1.0f + 0.0004f * kf * kf),
                    .shape = {.attack = 0.003f, .decay = 0.9f * ring / std::pow(kf, 0.7f), .release = 0.2f},
                    .gain = 0.5f * v / kf});
        }
        // A brief knock at the onset, centred two octaves above the note. The cap holds it at 6000
        // Hz for notes above 1500 Hz.
        s.Noise({.at = at,
                 .length = 0.02f,
                 .pass = FilterPass::Band,
                 .cutoff = std::min(hz * 4.0f, 6000.0f),
                 .shape = {.attack = 0.001f, .decay = 0.005f},
                 .gain = 0.08f * v});
        break;
    case InstrumentKind::EPiano:
        s.Tone({.at = at,
                .length = length + 0.4f,
                .freq = hz,
                .shape = {.attack = 0.004f, .decay = 1.2f * ring, .release = 0.25f},
                .gain = 0.45f * v,
                .tremoloRate = 4.5f,
                .tremoloDepth = 0.15f});
        // Brightens the attack an octave up, then fades. However long the note is held, this layer
        // lasts at most 0.8 s.
        s.Tone({.at = at,
                .length = std::min(length, 0.6f) + 0.2f,
                .freq = hz * 2.0f,
                .shape = {.attack = 0.002f, .decay = 0.25f, .release = 0.1f},
                .gain = 0.18f * v});
        // A quiet, very short ping at seven times the pitch, 3080 Hz for a 440 Hz note.
        s.Tone({.at = at,
                .length = 0.2f,
                .freq = hz * 7.0f,
                .shape = {.attack = 0.001f, .decay = 0.03f},
                .gain = 0.04f * v});
        break;
    case InstrumentKind::Pad:
        // Two copies slightly apart beat slowly and thicken the sound: at 440 Hz they differ by
        // about 3.5 Hz. The attack shrinks with the note, 0.2 s for a half-second note, so short
        // chords still swell; from 1.25 s up it stays at 0.5 s.
        for (float detune : {0.996f, 1.004f})
            s.Tone({.at = at,
                    .length = length + 0.6f,
                    .freq = hz * detune,
                    .wave = Wave::Soft,
                    .shape = {.attack = std::min(0.5f, length * 0.4f), .release = 0.6f},
                    .gain = 0.1f * v});
        // A plain tone an octave below, with the same envelope as the pair so that the layers rise
        // and fade together.
        s.Tone({.at = at,
                .length = length + 0.6f,
                .freq = hz * 0.5f,
                .shape = {.attack = std::min(0.5f, length * 0.4f), .release = 0.6f},
                .gain = 0.1f * v});
        break;
    case InstrumentKind::Strings:
        // Closer detuning than the pad, about 2.6 Hz apart at 440 Hz, with vibrato. The attack is
        // fixed, so note length doesn't change how the bow stroke starts.
        for (float detune : {0.997f, 1.003f})
            s.Tone({.at = at,
                    .length = length + 0.3f,
                    .freq = hz * detune,
                    .wave = Wave::Soft,
                    .shape = {.attack = 0.18f, .release = 0.35f},
                    .gain = 0.13f * v,
                    .vibratoRate = 5.0f,
                    .vibratoDepth = 0.12f});
        break;
    case InstrumentKind::Flute:
        s.Tone({.at = at,
                .length = length + 0.08f,
                .freq = hz,
                .shape = {.attack = 0.06f, .release = 0.1f},
                .gain = 0.45f * v,
                .vibratoRate = 5.0f,
                .vibratoDepth = 0.15f});
        // This overtone rises a little later than the main tone and has no vibrato of its own.
        s.Tone({.at = at,
                .length = length + 0.08f,
                .freq = hz * 2.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.08f, .release = 0.1f},
                .gain = 0.05f * v});
        // Breath centred an octave above the note and capped at 8000 Hz. It decays quickly, so it
        // is strongest at the start.
        s.Noise({.at = at,
                 .length = length + 0.05f,
                 .pass = FilterPass::Band,
                 .cutoff = std::min(hz * 2.0f, 8000.0f),
                 .q = 3.0f,
                 .shape = {.attack = 0.03f, .decay = 0.15f, .release = 0.08f},
                 .gain = 0.12f * v});
        break;
    case InstrumentKind::Melodica:
        s.Tone({.at = at,
                .length = length + 0.05f,
                .freq = hz,
                .wave = Wave::Hollow,
                .shape = {.attack = 0.03f, .release = 0.08f},
                .gain = 0.3f * v,
                .vibratoRate = 4.0f,
                .vibratoDepth = 0.08f});
        break;
    case InstrumentKind::Sax:
        // The cutoff doesn't follow the pitch, so high notes sound rounder: at 440 Hz three
        // harmonics lie below 1700 Hz, at 220 Hz seven do.
        s.Tone({.at = at,
                .length = length + 0.06f,
                .freq = hz,
                .wave = Wave::Saw,
                .shape = {.attack = 0.04f, .release = 0.1f},
                .gain = 0.3f * v,
                .vibratoRate = 5.5f,
                .vibratoDepth = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 1700.0f,
                .q = 1.4f});
        s.Noise({.at = at,
                 .length = length,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f,
                 .q = 1.5f,
                 .shape = {.attack = 0.03f, .decay = 0.2f, .release = 0.08f},
                 .gain = 0.05f * v});
        break;
    case InstrumentKind::Brass:
        // The same saw and filter approach as the sax, with a higher cutoff, less resonance and
        // shallower vibrato.
        s.Tone({.at = at,
                .length = length + 0.05f,
                .freq = hz,
                .wave = Wave::Saw,
                .shape = {.attack = 0.035f, .release = 0.12f},
                .gain = 0.3f * v,
                .vibratoRate = 5.0f,
                .vibratoDepth = 0.1f,
                .pass = FilterPass::Low,
                .cutoff = 2000.0f,
                .q = 0.9f});
        // A darker saw an octave down adds body, its low cutoff keeping it from competing with the
        // main tone.
        s.Tone({.at = at,
                .length = length + 0.05f,
                .freq = hz * 0.5f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.04f, .release = 0.12f},
                .gain = 0.12f * v,
                .pass = FilterPass::Low,
                .cutoff = 900.0f});
        break;
    case InstrumentKind::Bass:
        s.Tone({.at = at,
                .length = length + 0.05f,
                .freq = hz,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.008f, .decay = 0.9f, .release = 0.08f},
                .gain = 0.55f * v});
        // Same pitch as the layer above but decaying much sooner, so it colours the start and
        // leaves the triangle to carry the note.
        s.Tone({.at = at,
                .length = length + 0.05f,
                .freq = hz,
                .wave = Wave::Soft,
                .shape = {.attack = 0.008f, .decay = 0.25f, .release = 0.08f},
                .gain = 0.1f * v});
        break;
    case InstrumentKind::SubBass:
        // A single tone with no decay set and a softer attack than Bass, for long held notes.
        s.Tone({.at = at,
                .length = length + 0.1f,
                .freq = hz,
                .shape = {.attack = 0.02f, .release = 0.15f},
                .gain = 0.5f * v});
        break;
    case InstrumentKind::Kick:
        // The thump is the fall from 120 to 42 Hz. The MIDI pitch isn't used, so each kick sounds
        // the same apart from loudness.
        s.Tone({.at = at,
                .length = 0.3f,
                .freq = 120.0f,
                .freqEnd = 42.0f,
                .shape = {.attack = 0.001f, .decay = 0.09f, .release = 0.05f},
                .gain = 0.8f * v});
        // A ten-millisecond tick marks the start of the beat, which the low tone alone would leave
        // blurred.
        s.Noise({.at = at,
                 .length = 0.01f,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.002f},
                 .gain = 0.2f * v});
        break;
    case InstrumentKind::Snare:
        s.Noise({.at = at,
                 .length = 0.2f,
                 .pass = FilterPass::Band,
                 .cutoff = 2600.0f,
                 .q = 0.6f,
                 .shape = {.attack = 0.001f, .decay = 0.055f, .release = 0.05f},
                 .gain = 0.5f * v});
        // The drum's body under the rattle: a short falling tone that fades before the noise does.
        s.Tone({.at = at,
                .length = 0.12f,
                .freq = 200.0f,
                .freqEnd = 160.0f,
                .shape = {.attack = 0.001f, .decay = 0.035f},
                .gain = 0.35f * v});
        break;
    case InstrumentKind::HiHat:
        s.Noise({.at = at,
                 .length = 0.06f,
                 .pass = FilterPass::High,
                 .cutoff = 7000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.018f},
                 .gain = 0.35f * v});
        break;
    case InstrumentKind::Shaker:
        // The slower attack, 12 ms against the hi-hat's 0.5, makes a swish instead of a tick.
        s.Noise({.at = at,
                 .length = 0.08f,
                 .pass = FilterPass::Band,
                 .cutoff = 5500.0f,
                 .q = 1.0f,
                 .shape = {.attack = 0.012f, .decay = 0.025f},
                 .gain = 0.3f * v});
        break;
    case InstrumentKind::Tom:
        // Tuned by the note, so Composer's toms at 43, 45 and 48 sound near 98, 110 and 131 Hz.
        // The decay is fixed and doesn't use ring.
        s.Strike({.at = at,
                  .freq = hz,
                  .material = Material::Membrane,
                  .decay = 0.13f,
                  .gain = 0.6f * v,
                  .brightness = 0.5f,
                  .click = 0.2f,
                  .pitchDrop = 4.0f});
        break;
    case InstrumentKind::Bongo:
        // Shorter and with a harder click than the tom, and also tuned: 67 and 72 give about 392
        // and 523 Hz.
        s.Strike({.at = at,
                  .freq = hz,
                  .material = Material::Membrane,
                  .decay = 0.07f,
                  .gain = 0.7f * v,
                  .brightness = 0.6f,
                  .click = 0.35f,
                  .pitchDrop = 3.0f});
        break;
    case InstrumentKind::Rim:
        s.Strike({.at = at,
                  .freq = 1250.0f,
                  .material = Material::Wood,
                  .decay = 0.012f,
                  .gain = 0.4f * v,
                  .brightness = 0.5f,
                  .click = 0.5f});
        break;
    case InstrumentKind::Choir:
        // Spread wider than the strings, 4.4 Hz apart at 440 Hz, with a slow attack that suits
        // long notes.
        for (float detune : {0.995f, 1.005f})
            s.Tone({.at = at,
                    .length = length + 0.5f,
                    .freq = hz * detune,
                    .wave = Wave::Hollow,
                    .shape = {.attack = 0.3f, .release = 0.5f},
                    .gain = 0.12f * v,
                    .vibratoRate = 4.5f,
                    .vibratoDepth = 0.15f});
        break;
    }
}

} // namespace content::sound
