/*
 * Builds menu clicks, short melodies, sweeps and small mechanical noises as layers in a sketch.
 * Draw first derives a variant step and a slight random detuning, then switches on the recipe's
 * kind; tuned cases pass the detuning on as semitones to the note helpers or as a frequency factor
 * to raw tones. The helpers add their layers to the same sketch and return nothing, so the result
 * of Draw depends on the kind alone.
 */
#include "content/sound/InterfaceSounds.h"
#include "content/sound/synth/MusicTheory.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"
#include <cmath>
#include <initializer_list>

namespace content::sound {

namespace {

// A soft, round menu note.
void Note(SoundSketch& s, float at, float midi, float length, float gain) {
    // The note number is a float, so a fractional detuning passes straight through to the
    // frequency.
    const float hz = MusicTheory::Hz(midi);
    s.Tone({.at = at,
            .length = length,
            .freq = hz,
            .wave = Wave::Triangle,
            .shape = {.attack = 0.003f, .decay = length * 0.35f, .release = length * 0.3f},
            .gain = gain});
    // An octave overtone at 30% of the gain brightens the attack; it lasts 70% of the note, so the
    // tail is left to the plain triangle.
    s.Tone({.at = at,
            .length = length * 0.7f,
            .freq = hz * 2.0f,
            .shape = {.attack = 0.002f, .decay = length * 0.2f, .release = length * 0.2f},
            .gain = gain * 0.3f});
}

void Notes(SoundSketch& s, std::initializer_list<float> midis, float spacing, float length, float gain,
           float tune) {
    float at = 0.0f;
    for (float midi : midis) {
        Note(s, at, midi + tune, length, gain);
        at += spacing;
    }
}

// Pairs a gliding tone with a whoosh an octave higher at 40% of its gain; swapping the two
// frequencies reverses both.
void Sweep(SoundSketch& s, float from, float to, float gain) {
    s.Tone({.at = 0.0f,
            .length = 0.32f,
            .freq = from,
            .freqEnd = to,
            .shape = {.attack = 0.02f, .release = 0.12f},
            .gain = gain});
    SoundStrokes::Whoosh(s, 0.0f, 0.32f, from * 2.0f, to * 2.0f, gain * 0.4f);
}

void Crumple(SoundSketch& s) {
    SoundRandom& r = s.Random();
    const float span = s.Seconds() * 0.6f;
    for (int i = 0; i < 22; ++i) {
        // Multiplying two random fractions crowds the crackles toward the start: two halves land
        // at a quarter of the span. The paper thus crunches hard at first and thins out.
        const float t = span * r.Next01() * r.Next01();
        s.Noise({.at = t,
                 .length = r.Range(0.02f, 0.05f),
                 .pass = FilterPass::Band,
                 .cutoff = r.Range(1500.0f, 5000.0f),
                 .shape = {.attack = 0.001f, .decay = 0.01f},
                 .gain = r.Range(0.2f, 0.5f)});
    }
    // Placed after the latest possible crackle start, the thud reads as the paper ball landing.
    SoundStrokes::Thud(s, span + 0.02f, 95.0f, 0.4f, 0.03f);
}

} // namespace

bool InterfaceSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    // Variants share three steps, 0, 1 and 2, so variant 4 sounds like variant 1 apart from the
    // random tuning.
    const float lift = static_cast<float>(recipe.variant % 3);
    // Each id's own small tuning: the menus keep one voice, yet no two of their sounds are the same.
    const float tune = s.Random().Range(-0.45f, 0.45f);
    // The same detuning as a factor for tones given in hertz: 0.45 semitones up is about 1.026.
    // Both forms must come from the one tune value, or the notes and the glide of a mixed sound
    // such as PickItem would drift apart.
    const float ratio = std::exp2(tune / 12.0f);
    switch (recipe.kind) {
    case SoundKind::Click:
        s.Tone({.at = 0.0f,
                .length = 0.05f,
                .freq = 1300.0f * (1.0f + 0.06f * lift) * ratio,
                .shape = {.attack = 0.001f, .decay = 0.012f},
                .gain = 0.7f});
        s.Noise({.at = 0.0f,
                 .length = 0.008f,
                 .pass = FilterPass::High,
                 .cutoff = 4000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.002f},
                 .gain = 0.3f});
        return true;
    case SoundKind::Keyboard:
        s.Noise({.at = 0.0f,
                 .length = 0.02f,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f * (1.0f + 0.1f * lift),
                 .q = 1.2f,
                 .shape = {.attack = 0.0005f, .decay = 0.004f},
                 .gain = 0.6f});
        s.Strike({.at = 0.0f, .freq = 900.0f, .material = Material::Wood, .decay = 0.008f, .gain = 0.4f});
        return true;
    case SoundKind::Blip:
        Note(s, 0.0f, 79.0f + 2.0f * lift + tune, 0.14f, 0.6f);
        return true;
    case SoundKind::Confirm:
        // The length is the sketch less one spacing, so the second note ends exactly with the
        // sketch, which must be longer than 0.07 s. The pair rises a fifth here and falls a fourth
        // in Back.
        Notes(s, {76.0f, 83.0f}, 0.07f, s.Seconds() - 0.07f, 0.5f, tune);
        return true;
    case SoundKind::Back:
        Notes(s, {81.0f, 76.0f}, 0.07f, s.Seconds() - 0.07f, 0.45f, tune);
        return true;
    case SoundKind::Open:
        Notes(s, {72.0f, 76.0f, 79.0f}, 0.05f, 0.2f, 0.4f, tune);
        SoundStrokes::Whoosh(s, 0.0f, 0.25f, 1500.0f, 3500.0f, 0.15f);
        return true;
    case SoundKind::Close:
        // The mirror of Open: the same three notes and the same whoosh, both reversed. Change the
        // two cases together.
        Notes(s, {79.0f, 76.0f, 72.0f}, 0.05f, 0.2f, 0.4f, tune);
        SoundStrokes::Whoosh(s, 0.0f, 0.25f, 3500.0f, 1500.0f, 0.15f);
        return true;
    case SoundKind::Deny:
        s.Tone({.at = 0.0f,
                .length = 0.12f,
                .freq = 220.0f * ratio,
                .wave = Wave::Square,
                .shape = {.attack = 0.003f, .decay = 0.08f, .release = 0.02f},
                .gain = 0.45f,
                .pass = FilterPass::Low,
                .cutoff = 1500.0f});
        // The second buzz is about three semitones lower and starts 10 ms after the first ends.
        // Its length leaves 0.02 s free at the end and needs a sketch longer than 0.15 s.
        s.Tone({.at = 0.13f,
                .length = s.Seconds() - 0.15f,
                .freq = 185.0f * ratio,
                .wave = Wave::Square,
                .shape = {.attack = 0.003f, .decay = 0.1f, .release = 0.05f},
                .gain = 0.45f,
                .pass = FilterPass::Low,
                .cutoff = 1200.0f});
        return true;
    case SoundKind::ZoomIn:
        Sweep(s, 500.0f * ratio, 1300.0f * ratio, 0.5f);
        return true;
    case SoundKind::ZoomOut:
        Sweep(s, 1300.0f * ratio, 500.0f * ratio, 0.5f);
        return true;
    case SoundKind::Crumple:
        Crumple(s);
        return true;
    case SoundKind::Ticket:
        s.Noise({.at = 0.0f,
                 .length = 0.2f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.05f, .release = 0.1f},
                 .gain = 0.4f});
        SoundStrokes::Chime(s, 0.15f, 91.0f, 0.5f, 0.12f);
        SoundStrokes::Chime(s, 0.22f, 96.0f, 0.4f, 0.18f);
        return true;
    case SoundKind::Page:
        s.Noise({.at = 0.0f,
                 .length = 0.3f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f,
                 .cutoffEnd = 4500.0f,
                 .shape = {.attack = 0.1f, .release = 0.15f},
                 .gain = 0.6f,
                 .tremoloRate = 25.0f,
                 .tremoloDepth = 0.4f});
        // The page lands at 0.22 s, while the rustle is still fading, so the turn and the landing
        // sound like one movement.
        s.Noise({.at = 0.22f,
                 .length = 0.05f,
                 .pass = FilterPass::High,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.002f, .decay = 0.015f},
                 .gain = 0.3f});
        return true;
    case SoundKind::Shutter:
        // Two clacks 80 ms apart stand for opening and closing; the winding motor below starts at
        // 0.12 s, after both noise bursts are over.
        for (float at : {0.0f, 0.08f}) {
            s.Noise({.at = at,
                     .length = 0.015f,
                     .pass = FilterPass::Band,
                     .cutoff = 3000.0f,
                     .shape = {.attack = 0.0005f, .decay = 0.004f},
                     .gain = 0.8f});
            s.Strike({.at = at, .freq = 1800.0f, .material = Material::Metal, .decay = 0.01f, .gain = 0.3f});
        }
        s.Tone({.at = 0.12f,
                .length = 0.25f,
                .freq = 400.0f,
                .freqEnd = 700.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.01f, .release = 0.05f},
                .gain = 0.12f,
                .pass = FilterPass::Low,
                .cutoff = 1500.0f});
        return true;
    case SoundKind::Servo: {
        // The case needs its braces, since later labels may not jump past this initialization.
        ToneLayer motor{.freq = 120.0f,
                        .wave = Wave::Saw,
                        .shape = {.attack = 0.05f, .release = 0.1f},
                        .gain = 0.3f,
                        .tremoloRate = 7.0f,
                        .tremoloDepth = 0.3f,
                        .pass = FilterPass::Low,
                        .cutoff = 900.0f};
        s.Hum(motor);
        // Fields not set again, such as the fades and the tremolo, carry over, so both hums pulse
        // alike while this one sounds an octave higher and much quieter. The changes must stay
        // after the first Hum call.
        motor.freq = 240.0f;
        motor.wave = Wave::Square;
        motor.gain = 0.08f;
        motor.cutoff = 1200.0f;
        s.Hum(motor);
        s.Bed({.pass = FilterPass::Band,
               .cutoff = 1500.0f,
               .shape = {.attack = 0.05f, .release = 0.1f},
               .gain = 0.08f});
        return true;
    }
    case SoundKind::PickItem:
        s.Tone({.at = 0.0f,
                .length = 0.1f,
                .freq = 500.0f * ratio,
                .freqEnd = 1200.0f * ratio,
                .shape = {.attack = 0.002f, .decay = 0.04f},
                .gain = 0.6f});
        Note(s, 0.06f, 90.0f + tune, 0.2f, 0.3f);
        return true;
    case SoundKind::NewItem: {
        float at = 0.0f;
        // A major chord climbs to its octave: notes 84, 88, 91 and 96 start at 0, 0.07, 0.14 and
        // 0.21 s. The faint glide below begins at 2093, the pitch of that top note, and rises one
        // more octave.
        for (float step : {0.0f, 4.0f, 7.0f, 12.0f}) {
            SoundStrokes::Chime(s, at, 84.0f + step, 0.4f, 0.2f);
            at += 0.07f;
        }
        s.Tone({.at = 0.0f,
                .length = 0.6f,
                .freq = 2093.0f,
                .freqEnd = 4186.0f,
                .shape = {.attack = 0.1f, .release = 0.3f},
                .gain = 0.05f});
        return true;
    }
    case SoundKind::Placed:
        SoundStrokes::Thud(s, 0.0f, 100.0f, 0.5f, 0.03f);
        SoundStrokes::Chime(s, 0.05f, 86.0f, 0.35f, 0.12f);
        return true;
    case SoundKind::HeartUp:
        // A rising major chord for the gain; HeartDown falls through the minor chord on the same
        // root at half the pace, 0.12 s between notes.
        Notes(s, {81.0f, 85.0f, 88.0f, 93.0f}, 0.06f, 0.3f, 0.35f, tune);
        SoundStrokes::Thud(s, 0.0f, 70.0f, 0.3f, 0.03f);
        return true;
    case SoundKind::HeartDown:
        Notes(s, {76.0f, 72.0f, 69.0f}, 0.12f, 0.35f, 0.35f, tune);
        return true;
    default:
        return false;
    }
}

} // namespace content::sound
