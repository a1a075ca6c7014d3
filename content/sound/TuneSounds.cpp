/*
 * Draws the melodic sounds: fanfares, jingles, verdicts, hour changes and bells. The recipe's kind
 * picks a case, which writes a small score as note tables and chords, plays it through the
 * instrument code into the shared sketch, and may add strokes, noise or an echo on top. Times are
 * absolute seconds from the start of the sketch, so parts line up only because their numbers
 * agree; retiming a melody means retiming its chord and drums too. Kinds not handled here return
 * false and leave the sketch untouched.
 */
#include "content/sound/TuneSounds.h"
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"
#include <initializer_list>

namespace content::sound {

namespace {

// One note of a tune. The tables fill it by position, so the order of the fields matters. Pitch is
// a MIDI number: 60 is middle C and 12 more is an octave up.
struct TuneNote {
    float at;
    float length;
    float midi;
};

// Each note carries its own start, so notes may overlap or leave gaps, and their order in the list
// sets no timing. One velocity serves the whole tune.
void PlayTune(SoundSketch& s, InstrumentKind kind, std::initializer_list<TuneNote> notes, float velocity) {
    for (const TuneNote& note : notes)
        Instrument::Play(s, kind, note.at, note.length, note.midi, velocity);
}

// Starts every pitch at the same moment and holds them equally long.
void Chord(SoundSketch& s, InstrumentKind kind, float at, float length, std::initializer_list<float> midis,
           float velocity) {
    for (float midi : midis)
        Instrument::Play(s, kind, at, length, midi, velocity);
}

// Variant 9 climbs to its long last note at 0.8 seconds; every other variant repeats one note
// three times first and reaches its last at 1.12. The backing chord enters with that last note and
// has its length: G major (55, 59, 62, 67) for variant 9, C major otherwise.
void Fanfare(SoundSketch& s, int variant) {
    if (variant == 9) {
        PlayTune(s, InstrumentKind::Brass,
                 {{0.0f, 0.14f, 67.0f},
                  {0.16f, 0.14f, 72.0f},
                  {0.32f, 0.14f, 76.0f},
                  {0.48f, 0.3f, 74.0f},
                  {0.8f, 1.4f, 79.0f}},
                 0.9f);
        Chord(s, InstrumentKind::Brass, 0.8f, 1.4f, {55.0f, 59.0f, 62.0f, 67.0f}, 0.5f);
    } else {
        PlayTune(s, InstrumentKind::Brass,
                 {{0.0f, 0.12f, 67.0f},
                  {0.14f, 0.12f, 67.0f},
                  {0.28f, 0.12f, 67.0f},
                  {0.42f, 0.45f, 72.0f},
                  {0.9f, 0.2f, 76.0f},
                  {1.12f, 1.2f, 79.0f}},
                 0.9f);
        Chord(s, InstrumentKind::Brass, 1.12f, 1.2f, {48.0f, 55.0f, 60.0f, 64.0f}, 0.5f);
    }
    // The drums and chimes are shared by both tunes. The tom at 0.8 meets the final note of
    // variant 9, and the kick at 1.12 meets that of the others.
    Instrument::Play(s, InstrumentKind::Tom, 0.0f, 0.2f, 43.0f, 0.6f);
    Instrument::Play(s, InstrumentKind::Tom, 0.8f, 0.2f, 43.0f, 0.8f);
    Instrument::Play(s, InstrumentKind::Kick, 1.12f, 0.2f, 36.0f, 0.7f);
    // Six chimes 0.06 seconds apart, cycling through 91, 93 and 95 twice, sparkle over the held
    // chord.
    for (int i = 0; i < 6; ++i)
        SoundStrokes::Chime(s, 1.15f + 0.06f * static_cast<float>(i),
                            91.0f + 2.0f * static_cast<float>(i % 3), 0.12f, 0.2f);
}

void Banner(SoundSketch& s) {
    SoundRandom& r = s.Random();
    // A snare roll that swells: velocity climbs from 0.25 to 0.71 over 24 hits, plus up to 0.08 of
    // random unevenness. The last hit falls at 23 * 0.035 = 0.805 seconds, just ahead of the brass
    // at 0.9.
    for (int i = 0; i < 24; ++i)
        Instrument::Play(s, InstrumentKind::Snare, 0.035f * static_cast<float>(i), 0.05f, 60.0f,
                         0.25f + 0.02f * static_cast<float>(i) + r.Range(0.0f, 0.08f));
    PlayTune(s, InstrumentKind::Brass,
             {{0.9f, 0.25f, 72.0f}, {1.2f, 0.25f, 76.0f}, {1.5f, 0.25f, 79.0f}, {1.8f, 1.8f, 84.0f}}, 0.9f);
    // Strings and kick land on the brass's top note at 1.8, and the chord is held as long as that
    // note, to 3.6 seconds.
    Chord(s, InstrumentKind::Strings, 1.8f, 1.8f, {60.0f, 64.0f, 67.0f, 72.0f}, 0.7f);
    Instrument::Play(s, InstrumentKind::Kick, 1.8f, 0.2f, 36.0f, 0.9f);
    Instrument::Play(s, InstrumentKind::Tom, 0.9f, 0.2f, 48.0f, 0.5f);
}

// Any value other than 1, 2 or 3, zero included, gets the "good" tune.
void Verdict(SoundSketch& s, int which) {
    switch (which) {
    case 1: // very good
        PlayTune(s, InstrumentKind::Piano, {{0.0f, 0.1f, 72.0f}, {0.1f, 0.1f, 76.0f}, {0.2f, 0.1f, 79.0f}},
                 0.7f);
        Chord(s, InstrumentKind::Piano, 0.3f, 0.8f, {72.0f, 76.0f, 79.0f, 84.0f}, 0.6f);
        break;
    case 2: // bad
        PlayTune(s, InstrumentKind::Piano, {{0.0f, 0.25f, 64.0f}, {0.28f, 0.7f, 60.0f}}, 0.6f);
        // The low A and E turn the falling E to C above them into A minor, which gives the sad
        // colour.
        Chord(s, InstrumentKind::Piano, 0.28f, 0.7f, {45.0f, 52.0f}, 0.4f);
        break;
    case 3: // very bad
        // The clash is meant: 36 and 37 are a semitone apart and 42 is a tritone above 36. The
        // melody over it also falls by a tritone, 66 to 60.
        Chord(s, InstrumentKind::Piano, 0.0f, 0.8f, {36.0f, 37.0f, 42.0f}, 0.7f);
        PlayTune(s, InstrumentKind::Piano, {{0.05f, 0.3f, 66.0f}, {0.35f, 0.8f, 60.0f}}, 0.5f);
        break;
    default: // good
        PlayTune(s, InstrumentKind::Piano, {{0.0f, 0.2f, 76.0f}, {0.2f, 0.8f, 79.0f}}, 0.7f);
        Chord(s, InstrumentKind::Piano, 0.2f, 0.8f, {60.0f, 64.0f}, 0.4f);
        break;
    }
}

// A bigger bell is lower and rings longer: size 1 gives 196 Hz with a decay of 0.55, size 2 gives
// 98 Hz with 1.1. The size divides, so it must not be zero. The clapper's noise stays the same for
// all sizes.
void TownBell(SoundSketch& s, float size) {
    s.Strike({.at = 0.0f,
              .freq = 196.0f / size,
              .material = Material::Bell,
              .decay = 0.55f * size,
              .gain = 0.8f,
              .brightness = 0.8f,
              .click = 0.3f});
    s.Noise({.at = 0.0f,
             .length = 0.05f,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = 900.0f,
             .shape = {.attack = 0.001f, .decay = 0.015f},
             .gain = 0.2f});
}

// Two insects at different pitches, each with its own random start and gaps, so they drift against
// each other. `to` limits when a chirp may start, not when it ends. From 0 to 3.6 each one chirps
// 3 to 6 times.
void Crickets(SoundSketch& s, float from, float to, float gain) {
    SoundRandom& r = s.Random();
    for (float freq : {4300.0f, 4750.0f})
        for (float t = from + r.Range(0.0f, 0.4f); t < to; t += r.Range(0.7f, 1.1f))
            SoundStrokes::Cricket(s, t, freq, gain);
}

} // namespace

bool TuneSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    SoundRandom& r = s.Random();
    switch (recipe.kind) {
    case SoundKind::Fanfare:
        Fanfare(s, recipe.variant);
        return true;
    case SoundKind::Banner:
        Banner(s);
        return true;
    case SoundKind::Jingle:
        // The sketch's length chooses the tune: below 2 seconds a four-note run whose chord ends
        // at 1.1, from 2 seconds up a longer phrase that needs 2.6.
        if (s.Seconds() < 2.0f) {
            PlayTune(s, InstrumentKind::Marimba,
                     {{0.0f, 0.1f, 67.0f}, {0.1f, 0.1f, 72.0f}, {0.2f, 0.1f, 76.0f}, {0.3f, 0.6f, 79.0f}},
                     0.8f);
            Chord(s, InstrumentKind::Pad, 0.3f, 0.8f, {60.0f, 64.0f, 67.0f}, 0.6f);
        } else {
            PlayTune(s, InstrumentKind::Marimba,
                     {{0.0f, 0.2f, 67.0f},
                      {0.2f, 0.2f, 71.0f},
                      {0.4f, 0.2f, 74.0f},
                      {0.6f, 0.4f, 79.0f},
                      {1.0f, 0.2f, 76.0f},
                      {1.2f, 0.2f, 74.0f},
                      {1.4f, 0.2f, 71.0f},
                      {1.6f, 0.8f, 79.0f}},
                     0.8f);
            // Three bass notes laid end to end; the last returns to G at 1.6 together with the
            // melody's final note and the pad.
            PlayTune(s, InstrumentKind::Bass, {{0.0f, 0.8f, 43.0f}, {0.8f, 0.8f, 48.0f}, {1.6f, 0.8f, 43.0f}},
                     0.7f);
            Chord(s, InstrumentKind::Pad, 1.6f, 1.0f, {55.0f, 59.0f, 62.0f}, 0.5f);
        }
        return true;
    case SoundKind::Question:
        s.Tone({.at = 0.0f,
                .length = 0.15f,
                .freq = 520.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.01f, .release = 0.05f},
                .gain = 0.45f});
        // The second tone starts higher and glides up, like the rising end of a spoken question.
        s.Tone({.at = 0.16f,
                .length = 0.35f,
                .freq = 660.0f,
                .freqEnd = 800.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.01f, .release = 0.15f},
                .gain = 0.45f});
        return true;
    case SoundKind::QuestDone:
        PlayTune(s, InstrumentKind::Marimba,
                 {{0.0f, 0.12f, 72.0f}, {0.12f, 0.12f, 76.0f}, {0.24f, 0.12f, 79.0f}, {0.36f, 0.8f, 84.0f}},
                 0.8f);
        Chord(s, InstrumentKind::MusicBox, 0.36f, 0.8f, {79.0f, 84.0f, 88.0f}, 0.4f);
        // The echo follows the notes here, as in the other kinds that use one; put new layers
        // before it.
        s.Echo(0.15f, 0.3f, 0.3f);
        return true;
    case SoundKind::SaveChime: {
        float at = 0.0f;
        // Five rising chimes, 0.1 seconds apart, so the last starts at 0.4 while the pad is still
        // sounding.
        for (float midi : {76.0f, 79.0f, 81.0f, 83.0f, 88.0f}) {
            SoundStrokes::Chime(s, at, midi, 0.35f, 0.35f);
            at += 0.1f;
        }
        Chord(s, InstrumentKind::Pad, 0.0f, 1.2f, {64.0f, 71.0f, 76.0f}, 0.5f);
        // A very faint high hiss that fades in slowly, for shimmer; at this gain it stays well
        // under the chimes.
        s.Noise({.at = 0.1f,
                 .length = 1.4f,
                 .pass = FilterPass::High,
                 .cutoff = 6000.0f,
                 .shape = {.attack = 0.3f, .release = 0.8f},
                 .gain = 0.04f});
        s.Echo(0.18f, 0.35f, 0.35f);
        return true;
    }
    case SoundKind::Verdict:
        Verdict(s, recipe.detail);
        return true;
    case SoundKind::NightJingle:
        PlayTune(s, InstrumentKind::MusicBox,
                 {{0.0f, 0.4f, 81.0f},
                  {0.4f, 0.4f, 76.0f},
                  {0.8f, 0.4f, 79.0f},
                  {1.2f, 0.8f, 74.0f},
                  {2.0f, 0.4f, 72.0f},
                  {2.4f, 1.2f, 69.0f}},
                 0.8f);
        // The pad's low A (57) lies an octave below the melody's last note (69), so the tune comes
        // to rest on it.
        Chord(s, InstrumentKind::Pad, 0.0f, 3.2f, {57.0f, 64.0f}, 0.4f);
        s.Echo(0.3f, 0.35f, 0.35f);
        return true;
    case SoundKind::HourDay:
        // Random gaps give 4 to 7 bird calls, the last starting before 3.4 seconds.
        for (float t = 0.2f; t < 3.4f; t += r.Range(0.5f, 0.9f))
            SoundStrokes::BirdCall(s, t, 0.25f);
        Chord(s, InstrumentKind::MusicBox, 0.0f, 2.5f, {72.0f, 76.0f, 79.0f, 83.0f}, 0.35f);
        return true;
    case SoundKind::HourAfternoon:
        // Wider gaps and a lower last argument than by day make the afternoon sparser: at most
        // four calls. Its chord also sits seven semitones below the day's.
        for (float t = 0.4f; t < 3.2f; t += r.Range(0.9f, 1.4f))
            SoundStrokes::BirdCall(s, t, 0.18f);
        Chord(s, InstrumentKind::MusicBox, 0.0f, 2.5f, {65.0f, 69.0f, 72.0f, 76.0f}, 0.35f);
        return true;
    case SoundKind::HourNight:
        SoundStrokes::Hoot(s, 0.3f, 0.4f);
        SoundStrokes::Hoot(s, 0.8f, 0.35f);
        Crickets(s, 0.0f, 3.6f, 0.12f);
        // Only A and E, with no third, so the night chord sounds neither major nor minor.
        Chord(s, InstrumentKind::Pad, 0.0f, 3.0f, {57.0f, 64.0f, 69.0f}, 0.35f);
        return true;
    case SoundKind::TownBell:
        TownBell(s, recipe.size);
        return true;
    case SoundKind::DeskBell:
        s.Strike({.at = 0.0f,
                  .freq = 2350.0f,
                  .material = Material::Bell,
                  .decay = 0.22f,
                  .gain = 0.7f,
                  .brightness = 0.7f,
                  .click = 0.5f});
        return true;
    case SoundKind::ElevatorBell:
        // Two chimes falling from 88 to 84, a major third: the familiar "ding-dong".
        SoundStrokes::Chime(s, 0.0f, 88.0f, 0.6f, 0.3f);
        SoundStrokes::Chime(s, 0.35f, 84.0f, 0.6f, 0.4f);
        return true;
    default:
        return false;
    }
}

} // namespace content::sound
