#pragma once
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/MusicTheory.h"
#include <vector>

namespace content::sound {

enum class Drums { None, Soft, Shaker, Toms };
enum class BassLine { None, Whole, RootFifth, Pulse, Walking };

// How a song goes: its key, pace, chords and band. A composer writes the notes from it.
struct SongStyle {
    float bpm = 96.0f;
    int root = 60; // the tonic the melody sits an octave above
    Mode mode = Mode::Major;
    std::vector<int> progression = {0, 4, 5, 3}; // scale degree of each bar's chord, repeated
    int bars = 8;
    InstrumentKind lead = InstrumentKind::Marimba;
    InstrumentKind pad = InstrumentKind::Pad;
    InstrumentKind bass = InstrumentKind::Bass;
    InstrumentKind arp = InstrumentKind::Harp;
    bool arpeggio = false;
    Drums drums = Drums::None;
    BassLine bassLine = BassLine::RootFifth;
    float density = 0.5f; // how busy the melody is, 0..1
    bool sparse = false;  // a few bell notes instead of a tune
    float reverb = 0.25f;
    float leadVelocity = 0.8f;
    float padVelocity = 0.5f;
};

} // namespace content::sound
