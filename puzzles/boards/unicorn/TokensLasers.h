#pragma once
#include "engine/core/Ref.h"
#include <vector>

class LaserEmitterUnicornPuzzle;

// The emitters of one unicorn board.
struct TokensLasers {
    std::vector<engine::Ref<LaserEmitterUnicornPuzzle>> laserEmitters;
};
