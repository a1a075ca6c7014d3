#pragma once
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/SongStyle.h"
#include <cstdint>
#include <vector>

namespace content::sound {

struct SongNote {
    float beat = 0.0f;
    float beats = 1.0f;
    float midi = 60.0f;
    float velocity = 0.8f;
    InstrumentKind instrument = InstrumentKind::Marimba;
};

// Writes the notes of a loop in a style: a melody in phrases of four bars that answer each other,
// chords, a bass line, an arpeggio and drums. The same seed writes the same song.
class Composer {
public:
    Composer() = delete;

    static std::vector<SongNote> Compose(const SongStyle& style, std::uint32_t seed);
};

} // namespace content::sound
