#pragma once
#include "content/sound/synth/Instrument.h"
#include <string_view>
#include <vector>

namespace content::sound {

// The song composer's sounds: one note of each instrument, and the five whole weather songs.
class SongBook {
public:
    SongBook() = delete;

    // The instrument a "MusicWindow/<folder>/..." note belongs to.
    static InstrumentKind InstrumentOf(std::string_view folder);
    // The pitch of note 1 to 5 (A, G, E, D and C).
    static float NoteMidi(int note);
    static std::vector<float> Note(InstrumentKind instrument, float midi, float seconds);
    // "Clima_1" (rain), "Clima_2" (heat), "Clima_3" (wind), "Clima_6" (fog), "Clima_7" (earthquake).
    static std::vector<float> WeatherSong(std::string_view name, float seconds);
};

} // namespace content::sound
