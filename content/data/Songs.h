#pragma once
#include "activities/music/AvalibleSongs.h"
#include <vector>

namespace content {

// The composer's grid: a column per note of a song, a row per note an instrument plays.
inline constexpr int SongColumns = 5;
inline constexpr int SongRows = 5;

// The songs, one of each weather, in the composer's order; each combination names a row (from 1)
// per column. The journal shows each with the instrument that teaches it.
std::vector<AvalibleSongs> ComposerSongs();

} // namespace content
