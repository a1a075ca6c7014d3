#pragma once

namespace content::sound {

class SoundSketch;

enum class InstrumentKind {
    Ukulele,
    Harp,
    Marimba,
    Bell,
    MusicBox,
    Piano,
    EPiano,
    Pad,
    Strings,
    Flute,
    Melodica,
    Sax,
    Brass,
    Bass,
    SubBass,
    Kick,
    Snare,
    HiHat,
    Shaker,
    Tom,
    Bongo,
    Rim,
    Choir,
};

// The synthesizer's instruments: each note is drawn into a sketch from a few layers.
class Instrument {
public:
    Instrument() = delete;

    // A note of `length` seconds (plucked and struck ones ring on past it) at `velocity` 0..1.
    static void Play(SoundSketch& sketch, InstrumentKind kind, float at, float length, float midi,
                     float velocity);
};

} // namespace content::sound
