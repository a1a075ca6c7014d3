#pragma once
#include <array>

namespace content::sound {

enum class Mode { Major, Minor, Dorian, Lydian, Mixolydian, HarmonicMinor };

// Notes as MIDI numbers (60 is middle C), scales and chords for the tunes the synthesizer writes.
class MusicTheory {
public:
    MusicTheory() = delete;

    static float Hz(float midi);
    // The note `degree` steps up the scale from `root` (negative steps go down).
    static int ScaleNote(int root, Mode mode, int degree);
    // The triad (or seventh when `notes` is 4) on a degree of the scale, lowest note first.
    static std::array<int, 4> Chord(int root, Mode mode, int degree, int notes = 3);
};

} // namespace content::sound
