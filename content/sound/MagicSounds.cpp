/*
 * Builds spells, portals, blasts, heartbeats and menacing drones from gliding tones, filtered
 * noise, chimes and pad chords, written as layers into a sketch. Draw switches on the recipe's
 * kind; the local helpers supply recurring parts such as a glide, a run of chimes, a deep
 * explosion or a held chord. Some parts scale with the sketch's length while others use fixed
 * times, so a case that mixes them is tuned to a particular duration. Where a case uses the echo,
 * it calls it after adding its layers.
 */
#include "content/sound/MagicSounds.h"
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"
#include <initializer_list>

namespace content::sound {

namespace {

// Moves three layers together from one pitch to the other: a sine-like lead, a voice a fifth above
// and a noise band at five times the frequency. From 300 to 1200 the band travels from 1500 to
// 6000. A start above the end makes the whole gesture fall.
void Rise(SoundSketch& s, float from, float to, float gain) {
    // The glide takes 90% of the sketch; its fades use 30% of that each, so 40% is left between
    // them at any duration.
    const float length = s.Seconds() * 0.9f;
    s.Tone({.length = length,
            .freq = from,
            .freqEnd = to,
            .shape = {.attack = length * 0.3f, .release = length * 0.3f},
            .gain = 0.3f * gain,
            .vibratoRate = 6.0f,
            .vibratoDepth = 0.3f});
    s.Tone({.length = length,
            .freq = from * 1.5f,
            .freqEnd = to * 1.5f,
            .wave = Wave::Triangle,
            .shape = {.attack = length * 0.3f, .release = length * 0.3f},
            .gain = 0.15f * gain});
    s.Noise({.length = length,
             .pass = FilterPass::Band,
             .cutoff = from * 5.0f,
             .cutoffEnd = to * 5.0f,
             .q = 2.0f,
             .shape = {.attack = length * 0.3f, .release = length * 0.3f},
             .gain = 0.15f * gain});
}

void Sparkles(SoundSketch& s, float from, float to, int count, bool rising) {
    // Steps of a major pentatonic scale, in semitones; with no half steps among them, neighbouring
    // chimes can ring into each other without clashing.
    const float steps[] = {0.0f, 2.0f, 4.0f, 7.0f, 9.0f, 12.0f, 14.0f, 16.0f};
    for (int i = 0; i < count; ++i) {
        // Dividing by the count leaves the end time itself unused: six chimes from 0.2 to 0.9 s
        // start about 0.117 s apart, the last near 0.78 s. With a count of zero the loop never
        // runs, so nothing is divided.
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
        // Falling runs count back from the last index: six chimes go from note 96 down to 84, the
        // exact reverse of the rising run. The modulo wraps runs longer than eight and keeps the
        // index inside the table.
        const int index = rising ? i % 8 : (count - 1 - i) % 8;
        SoundStrokes::Chime(s, t, 84.0f + steps[index], 0.18f, 0.15f);
    }
}

// Size stretches the explosion and lowers it at once: at 1.4 the tone lasts 0.7 s and falls from
// about 79 to 32, against 0.5 s and 110 to 45 at size 1. It divides the frequencies, so it must be
// above zero.
void Boom(SoundSketch& s, float at, float size, float gain) {
    s.Tone({.at = at,
            .length = 0.5f * size,
            .freq = 110.0f / size,
            .freqEnd = 45.0f / size,
            .shape = {.attack = 0.002f, .decay = 0.1f * size},
            .gain = 0.9f * gain});
    s.Noise({.at = at,
             .length = 0.4f * size,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = 900.0f,
             .shape = {.attack = 0.002f, .decay = 0.08f * size},
             .gain = 0.8f * gain});
    // The initial crack ignores size, so even a very large boom keeps a sharp start.
    s.Noise({.at = at,
             .length = 0.05f,
             .pass = FilterPass::Band,
             .cutoff = 2500.0f,
             .shape = {.attack = 0.0005f, .decay = 0.015f},
             .gain = 0.6f * gain});
}

// Starts the whole chord at once. The gain applies to each note and is not shared out, so a chord
// with more notes comes out fuller and louder.
void Swell(SoundSketch& s, std::initializer_list<float> midis, float gain) {
    for (float midi : midis)
        Instrument::Play(s, InstrumentKind::Pad, 0.0f, s.Seconds() * 0.6f, midi, gain);
}

} // namespace

bool MagicSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    SoundRandom& r = s.Random();
    switch (recipe.kind) {
    case SoundKind::MagicIn:
        Rise(s, 300.0f, 1200.0f, 1.0f);
        Sparkles(s, 0.2f, 0.9f, 6, true);
        s.Echo(0.12f, 0.3f, 0.3f);
        return true;
    case SoundKind::MagicOut:
        // MagicIn backwards: the glide falls and the chimes descend, with the same echo settings.
        Rise(s, 1200.0f, 300.0f, 1.0f);
        Sparkles(s, 0.1f, 0.8f, 6, false);
        s.Echo(0.12f, 0.3f, 0.3f);
        return true;
    case SoundKind::Portal:
        s.Noise({.length = 1.4f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 400.0f,
                 .cutoffEnd = 2500.0f,
                 .q = 3.0f,
                 .shape = {.attack = 0.4f, .release = 0.4f},
                 .gain = 0.5f,
                 .sweepRate = 5.0f,
                 .sweepDepth = 0.5f});
        Swell(s, {69.0f, 73.0f, 76.0f}, 0.8f);
        // The chimes start at 1.0, 1.1, 1.2 and 1.3 s, over the fading end of the 1.4 s sweep.
        Sparkles(s, 1.0f, 1.4f, 4, true);
        return true;
    case SoundKind::Teleport:
        s.Tone({.length = 0.5f,
                .freq = 400.0f,
                .freqEnd = 2000.0f,
                .wave = Wave::Square,
                .shape = {.attack = 0.01f, .release = 0.1f},
                .gain = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 3000.0f});
        SoundStrokes::Whoosh(s, 0.0f, 0.6f, 600.0f, 3000.0f, 0.4f);
        Sparkles(s, 0.45f, 0.8f, 4, true);
        return true;
    case SoundKind::Sparkle:
        // Random starts stay within the first 70% of the sketch, which leaves the last glints time
        // to ring out. Each strike takes four values from the random source in the order written.
        for (int i = 0; i < 8; ++i)
            s.Strike({.at = r.Range(0.0f, s.Seconds() * 0.7f),
                      .freq = r.Range(2500.0f, 6000.0f),
                      .material = Material::Chime,
                      .decay = r.Range(0.05f, 0.12f),
                      .gain = r.Range(0.1f, 0.3f)});
        return true;
    case SoundKind::Glow:
        Swell(s, {72.0f, 76.0f, 79.0f, 83.0f}, 0.9f);
        Sparkles(s, 0.3f, 1.2f, 5, true);
        return true;
    case SoundKind::Clone:
        // Three nearly equal voices, at 490, 500 and 510, beat against each other and sound like
        // copies of one. Scaling both ends keeps the same musical distance between them up to 686,
        // 700 and 714.
        for (float detune : {0.98f, 1.0f, 1.02f})
            s.Tone({.length = 0.8f,
                    .freq = 500.0f * detune,
                    .freqEnd = 700.0f * detune,
                    .wave = Wave::Saw,
                    .shape = {.attack = 0.1f, .release = 0.3f},
                    .gain = 0.15f,
                    .vibratoRate = 7.0f,
                    .vibratoDepth = 0.4f,
                    .pass = FilterPass::Low,
                    .cutoff = 2000.0f});
        SoundStrokes::Whoosh(s, 0.0f, 0.5f, 800.0f, 2500.0f, 0.3f);
        SoundStrokes::Chime(s, 0.7f, 88.0f, 0.3f, 0.15f);
        return true;
    case SoundKind::Dash:
        SoundStrokes::Whoosh(s, 0.0f, 0.4f, 600.0f, 3000.0f, 0.7f);
        s.Tone({.length = 0.3f,
                .freq = 300.0f,
                .freqEnd = 900.0f,
                .shape = {.attack = 0.005f, .decay = 0.1f},
                .gain = 0.3f});
        return true;
    case SoundKind::Eyes: {
        // Detail 1 means closing and any other value opening. The flag swaps the ends of both
        // tones, so the low one falls from 140 to 90 and the high one from 1500 to 1400 as the
        // eyes close.
        const bool closing = recipe.detail == 1;
        s.Tone({.length = 1.0f,
                .freq = closing ? 140.0f : 90.0f,
                .freqEnd = closing ? 90.0f : 140.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.4f, .release = 0.3f},
                .gain = 0.3f,
                .pass = FilterPass::Low,
                .cutoff = 500.0f});
        s.Tone({.at = 0.2f,
                .length = 0.9f,
                .freq = closing ? 1500.0f : 1400.0f,
                .freqEnd = closing ? 1400.0f : 1500.0f,
                .shape = {.attack = 0.3f, .release = 0.4f},
                .gain = 0.12f,
                .vibratoRate = 5.0f,
                .vibratoDepth = 0.3f});
        s.Noise({.length = 0.9f,
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 400.0f,
                 .shape = {.attack = 0.2f, .release = 0.3f},
                 .gain = 0.3f});
        return true;
    }
    case SoundKind::Invisible:
        s.Tone({.length = 0.9f,
                .freq = 1600.0f,
                .freqEnd = 400.0f,
                .shape = {.attack = 0.05f, .release = 0.3f},
                .gain = 0.3f,
                .vibratoRate = 9.0f,
                .vibratoDepth = 0.6f});
        s.Noise({.length = 0.9f,
                 .pass = FilterPass::Band,
                 .cutoff = 5000.0f,
                 .cutoffEnd = 1500.0f,
                 .q = 3.0f,
                 .shape = {.attack = 0.05f, .release = 0.4f},
                 .gain = 0.2f});
        return true;
    case SoundKind::LaserIgnite:
        // The rising whine ends at 0.5 s with a very short release, and the burst and the steady
        // hum both begin at that moment. These times belong together; moving one opens a gap or
        // smears the ignition.
        s.Tone({.length = 0.5f,
                .freq = 200.0f,
                .freqEnd = 1200.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.05f, .release = 0.02f},
                .gain = 0.25f,
                .pass = FilterPass::Low,
                .cutoff = 2500.0f});
        s.Noise({.at = 0.5f,
                 .length = 0.1f,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.001f, .decay = 0.03f},
                 .gain = 0.6f});
        s.Tone({.at = 0.5f,
                .length = 0.45f,
                .freq = 110.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.01f, .release = 0.3f},
                .gain = 0.35f,
                .vibratoRate = 6.0f,
                .vibratoDepth = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 1500.0f});
        return true;
    case SoundKind::HeartDoor:
        // Two heartbeats 0.7 s apart, each a strong thud and a lower, weaker one 0.2 s later, so
        // thuds fall at 0, 0.2, 0.7 and 0.9 s.
        for (float t : {0.0f, 0.7f}) {
            SoundStrokes::Thud(s, t, 55.0f, 0.7f, 0.05f);
            SoundStrokes::Thud(s, t + 0.2f, 50.0f, 0.5f, 0.05f);
        }
        Swell(s, {65.0f, 69.0f, 72.0f, 76.0f}, 0.7f);
        Sparkles(s, 1.3f, 1.8f, 5, true);
        return true;
    case SoundKind::Transform:
        s.Noise({.length = 2.8f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 200.0f,
                 .cutoffEnd = 3000.0f,
                 .q = 2.0f,
                 .shape = {.attack = 2.0f, .release = 0.5f},
                 .gain = 0.5f});
        // Two voices a fifth apart both climb one octave, so they keep their interval while the
        // tension builds.
        for (float base : {55.0f, 82.5f})
            s.Tone({.length = 2.6f,
                    .freq = base,
                    .freqEnd = base * 2.0f,
                    .wave = Wave::Saw,
                    .shape = {.attack = 1.5f, .release = 0.3f},
                    .gain = 0.3f,
                    .pass = FilterPass::Low,
                    .cutoff = 800.0f});
        // The boom enters at 2.4 s, before the tones end at 2.6 s and the noise at 2.8 s, so the
        // build-up runs into it without a silent gap.
        Boom(s, 2.4f, 1.4f, 0.9f);
        return true;
    case SoundKind::Charge:
        // The attack fills 80% of the sketch, so the charge keeps growing nearly to its end. In a
        // 2 s sketch it swells for 1.6 s of a 1.9 s tone; the release is a fixed 0.1 s. The noise
        // below uses the same timing to swell in step.
        s.Tone({.length = s.Seconds() * 0.95f,
                .freq = 100.0f,
                .freqEnd = 600.0f,
                .wave = Wave::Saw,
                .shape = {.attack = s.Seconds() * 0.8f, .release = 0.1f},
                .gain = 0.4f,
                .vibratoRate = 8.0f,
                .vibratoDepth = 0.3f,
                .pass = FilterPass::Low,
                .cutoff = 1200.0f});
        s.Noise({.length = s.Seconds() * 0.95f,
                 .pass = FilterPass::Band,
                 .cutoff = 500.0f,
                 .cutoffEnd = 4000.0f,
                 .q = 3.0f,
                 .shape = {.attack = s.Seconds() * 0.8f, .release = 0.1f},
                 .gain = 0.25f});
        return true;
    case SoundKind::Blast:
        s.Noise({.length = 0.9f,
                 .pass = FilterPass::Low,
                 .cutoff = 4000.0f,
                 .cutoffEnd = 300.0f,
                 .shape = {.attack = 0.003f, .decay = 0.2f},
                 .gain = 0.9f});
        s.Tone({.length = 0.6f,
                .freq = 120.0f,
                .freqEnd = 40.0f,
                .shape = {.attack = 0.003f, .decay = 0.15f},
                .gain = 0.8f});
        // Ten crackles at random times in the first half second scatter debris over the decaying
        // blast.
        for (int i = 0; i < 10; ++i)
            SoundStrokes::Crackle(s, r.Range(0.02f, 0.5f), 0.3f);
        return true;
    case SoundKind::Impact:
        Boom(s, 0.0f, recipe.size, 1.0f);
        // Detail 1 gives a lower stone hit, any other value a metal one. Its ring grows with the
        // same size that scales the boom, so both parts fade in proportion.
        s.Strike({.freq = recipe.detail == 1 ? 160.0f : 220.0f,
                  .material = recipe.detail == 1 ? Material::Stone : Material::Metal,
                  .decay = 0.08f * recipe.size,
                  .gain = 0.4f});
        return true;
    case SoundKind::FlameOff:
        // Size affects the decays here, while the lengths follow the sketch: a bigger flame dies
        // away more slowly within the same time.
        s.Noise({.length = s.Seconds() * 0.9f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1200.0f,
                 .cutoffEnd = 300.0f,
                 .q = 0.8f,
                 .shape = {.attack = 0.005f, .decay = 0.2f * recipe.size},
                 .gain = 0.7f});
        s.Noise({.length = s.Seconds() * 0.6f,
                 .pass = FilterPass::High,
                 .cutoff = 4000.0f,
                 .shape = {.attack = 0.005f, .decay = 0.1f * recipe.size},
                 .gain = 0.25f});
        return true;
    case SoundKind::Ominous: {
        const float length = s.Seconds() * 0.95f;
        // The two drones lie about a semitone apart, 71.5 and 75.8 at size 1, and their rough
        // beating makes the menace. Unlike in Boom, a larger size raises the pitch.
        for (float base : {55.0f * recipe.size * 1.3f, 58.3f * recipe.size * 1.3f})
            s.Tone({.length = length,
                    .freq = base,
                    .wave = Wave::Saw,
                    .shape = {.attack = length * 0.4f, .release = length * 0.4f},
                    .gain = 0.35f,
                    .tremoloRate = 0.5f,
                    .tremoloDepth = 0.3f,
                    .pass = FilterPass::Low,
                    .cutoff = 300.0f});
        // A thin high tone sinks by about a semitone over the whole length, so the drone never
        // settles.
        s.Tone({.length = length,
                .freq = 880.0f,
                .freqEnd = 830.0f,
                .shape = {.attack = length * 0.5f, .release = length * 0.3f},
                .gain = 0.1f,
                .vibratoRate = 4.0f,
                .vibratoDepth = 0.4f});
        Boom(s, 0.05f, 1.2f, 0.6f);
        return true;
    }
    case SoundKind::Damage:
        s.Noise({.length = 0.12f,
                 .pass = FilterPass::Band,
                 .cutoff = 1800.0f,
                 .shape = {.attack = 0.001f, .decay = 0.03f},
                 .gain = 0.6f});
        SoundStrokes::Thud(s, 0.0f, 90.0f, 0.6f, 0.04f);
        s.Tone({.at = 0.1f,
                .length = 0.4f,
                .freq = 600.0f,
                .freqEnd = 200.0f,
                .wave = Wave::Square,
                .shape = {.attack = 0.01f, .decay = 0.15f},
                .gain = 0.25f,
                .pass = FilterPass::Low,
                .cutoff = 2000.0f});
        return true;
    case SoundKind::Reflect:
        s.Strike({.freq = 1760.0f, .material = Material::Glass, .decay = 0.3f, .gain = 0.5f});
        // The second ping answers 80 ms later, a fifth higher and softer, like a bounce off glass.
        s.Strike({.at = 0.08f, .freq = 2637.0f, .material = Material::Glass, .decay = 0.25f, .gain = 0.3f});
        s.Tone({.length = 0.8f,
                .freq = 1200.0f,
                .freqEnd = 2400.0f,
                .shape = {.attack = 0.1f, .release = 0.4f},
                .gain = 0.1f,
                .vibratoRate = 7.0f,
                .vibratoDepth = 0.3f});
        return true;
    case SoundKind::CoronyaChime:
        // The start time is looked up from the note: 88 plays at 0, 83 at 0.12 and 92 at 0.24 s.
        // Comparing floats is exact here because both sides are the same whole-number literals. A
        // note added to the list needs its own branch, or it would sound together with 92.
        for (float midi : {88.0f, 83.0f, 92.0f})
            SoundStrokes::Chime(s,
                                0.12f * (midi == 88.0f   ? 0.0f
                                         : midi == 83.0f ? 1.0f
                                                         : 2.0f),
                                midi, 0.35f, 0.3f);
        Swell(s, {64.0f, 71.0f, 76.0f}, 0.6f);
        s.Echo(0.16f, 0.35f, 0.3f);
        return true;
    default:
        // The switch has added no layers when it gets here, so the same sketch can still be
        // offered to another family.
        return false;
    }
}

} // namespace content::sound
