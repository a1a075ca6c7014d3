/*
 * Converts scale degrees to MIDI notes and those to hertz, keeping no state; Chord builds on
 * ScaleNote by stacking every other degree.
 */
#include "content/sound/synth/MusicTheory.h"
#include <cmath>

namespace content::sound {

namespace {

// Rows are semitones above the root and must follow the order of Mode, whose value is the index.
const std::array<int, 7>& StepsOf(Mode mode) {
    static const std::array<std::array<int, 7>, 6> modes = {{
        {0, 2, 4, 5, 7, 9, 11},
        {0, 2, 3, 5, 7, 8, 10},
        {0, 2, 3, 5, 7, 9, 10},
        {0, 2, 4, 6, 7, 9, 11},
        {0, 2, 4, 5, 7, 9, 10},
        {0, 2, 3, 5, 7, 8, 11},
    }};
    return modes[static_cast<std::size_t>(mode)];
}

} // namespace

float MusicTheory::Hz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

int MusicTheory::ScaleNote(int root, Mode mode, int degree) {
    int octave = degree / 7;
    int step = degree % 7;
    // Division rounds toward zero, so negative degrees need moving down an octave: -1 in Major
    // becomes step 6, one semitone below the root.
    if (step < 0) {
        step += 7;
        --octave;
    }
    return root + octave * 12 + StepsOf(mode)[static_cast<std::size_t>(step)];
}

std::array<int, 4> MusicTheory::Chord(int root, Mode mode, int degree, int notes) {
    std::array<int, 4> chord{};
    for (int i = 0; i < 4; ++i)
        chord[static_cast<std::size_t>(i)] = ScaleNote(root, mode, degree + 2 * i);
    // A triad fills the last place with its root an octave up.
    if (notes < 4) chord[3] = chord[0] + 12;
    return chord;
}

} // namespace content::sound
