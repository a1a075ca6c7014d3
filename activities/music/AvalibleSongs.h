#pragma once
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One song of the composer: its notes, one row number (from 1) per column, and the weather it brings.
struct AvalibleSongs {
    std::string combination;
    Enums::TypeOgSong type = Enums::TypeOgSong::Rain;
    std::shared_ptr<engine::Sprite> imageJornal;
    bool unloked = false; // the save record's flag, in play
};
