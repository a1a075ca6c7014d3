/*
 * Turns notes and short tunes into samples by playing instrument notes onto a SoundSketch and
 * finishing it. Note renders a single pitch, which callers can get from NoteMidi. WeatherSong
 * looks up a Tune, fits its beat to the clip, lays melody, pads and any drums on one sketch in
 * that order, and adds reverb before Finish. No changing state is kept between calls.
 */
#include "content/sound/SongBook.h"
#include "content/sound/synth/SoundRandom.h"
#include "content/sound/synth/SoundSketch.h"
#include <algorithm>
#include <array>
#include <initializer_list>

namespace content::sound {

namespace {

constexpr float A = 69.0f, G = 67.0f, E = 64.0f, D = 62.0f, C = 60.0f;

// Both lists must hold something, because WeatherSong divides by the total beats and by the number
// of chords.
struct Tune {
    InstrumentKind instrument;
    float bpm;
    std::vector<std::pair<float, float>> notes; // pitch, beats
    std::vector<float> chords;                  // the pad's root, one per two bars
};

Tune TuneOf(std::string_view name) {
    using IK = InstrumentKind;
    if (name == "Clima_2") // heat: slow and swaying
        return {IK::Sax,
                84.0f,
                {{A, 1}, {G, 1}, {E, 1}, {G, 1}, {A, 2}, {A, 1}, {G, 1}, {E, 1}, {D, 1}, {E, 2}},
                {57, 52}};
    if (name == "Clima_3") // wind: rising and falling like gusts
        return {IK::Flute,
                96.0f,
                {{C, 0.5f},
                 {D, 0.5f},
                 {E, 0.5f},
                 {G, 0.5f},
                 {A, 2},
                 {G, 0.5f},
                 {E, 0.5f},
                 {D, 0.5f},
                 {C, 0.5f},
                 {D, 2},
                 {E, 1},
                 {C, 2}},
                {48, 50}};
    if (name == "Clima_6") // fog: hushed
        return {
            IK::Ukulele, 72.0f, {{D, 1}, {C, 1}, {D, 1}, {E, 1}, {G, 2}, {E, 1}, {D, 1}, {C, 2}}, {50, 48}};
    if (name == "Clima_7") // earthquake: heavy drums under it
        return {IK::Bongo,
                100.0f,
                {{C, 1}, {C, 1}, {G, 1}, {G, 1}, {A, 1}, {G, 1}, {E, 1}, {C, 1}, {D, 1}, {D, 1}, {E, 2}},
                {36, 43}};
    // rain (and any other name): falling like drops
    return {IK::Melodica,
            90.0f,
            {{E, 1}, {G, 1}, {A, 1}, {G, 1}, {E, 1}, {D, 1}, {C, 2}, {D, 1}, {E, 1}, {D, 1}, {C, 2}},
            {48, 45}};
}

} // namespace

// The match is exact and case-sensitive, and any other folder gives the ukulele.
InstrumentKind SongBook::InstrumentOf(std::string_view folder) {
    if (folder == "Bongos") return InstrumentKind::Bongo;
    if (folder == "Melodica") return InstrumentKind::Melodica;
    if (folder == "Flauta") return InstrumentKind::Flute;
    if (folder == "Sax") return InstrumentKind::Sax;
    return InstrumentKind::Ukulele;
}

float SongBook::NoteMidi(int note) {
    static const std::array<float, 5> pitches = {A, G, E, D, C};
    // Checked before the cast, since note 0 would wrap to a huge index.
    if (note < 1 || note > 5) return A;
    return pitches[static_cast<std::size_t>(note - 1)];
}

std::vector<float> SongBook::Note(InstrumentKind instrument, float midi, float seconds) {
    // The cast drops any fraction, so 64.5 seeds like 64; the instrument plays no part in the
    // seed.
    SoundSketch sketch(seconds, false, SoundRandom::Hash("note") + static_cast<std::uint32_t>(midi));
    Instrument::Play(sketch, instrument, 0.002f, seconds * 0.7f, midi, 0.9f);
    // Plucked and sustained notes about as loud as each other, so a song sounds even.
    return sketch.Finish(0.9f, 0.16f);
}

std::vector<float> SongBook::WeatherSong(std::string_view name, float seconds) {
    const Tune tune = TuneOf(name);
    SoundSketch sketch(seconds, false, SoundRandom::Hash(name));
    // Clima_2 has 12 beats, 8.6 seconds at 84 bpm. A 7 second clip allows (7 - 1) / 12 = 0.5
    // seconds a beat instead of 0.71, and the 0.05 floor keeps the beat positive in clips of a
    // second or less.
    float beats = 0.0f;
    for (const auto& note : tune.notes)
        beats += note.second;
    // The tune keeps its pace when it fits, and hurries when the clip is short, leaving a tail.
    const float beat = std::max(0.05f, std::min(60.0f / tune.bpm, (seconds - 1.0f) / beats));
    float at = 0.25f;
    for (const auto& [midi, beats] : tune.notes) {
        Instrument::Play(sketch, tune.instrument, at, beats * beat * 0.95f, midi, 0.85f);
        at += beats * beat;
    }
    // The chords share the melody's length evenly: 6 seconds and two roots give 3 seconds each.
    const float chordLength = (at - 0.25f) / static_cast<float>(tune.chords.size());
    float chordAt = 0.25f;
    for (float root : tune.chords) {
        // Root, fifth and octave: root 57 sounds 57, 64 and 69.
        for (float step : {0.0f, 7.0f, 12.0f})
            Instrument::Play(sketch, InstrumentKind::Pad, chordAt, chordLength, root + step, 0.45f);
        chordAt += chordLength;
    }
    // Here at marks the melody's end, so the drum hits once a beat and stops there.
    if (tune.instrument == InstrumentKind::Bongo)
        for (float t = 0.25f; t < at; t += beat)
            Instrument::Play(sketch, InstrumentKind::Tom, t, 0.3f, 38.0f, 0.7f);
    sketch.Reverb(0.3f, 0.5f);
    return sketch.Finish(0.9f, 0.16f);
}

} // namespace content::sound
