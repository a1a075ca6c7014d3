#pragma once
#include "engine/core/Ref.h"
#include <vector>

class PieceTangramPuzzle;

// The pieces of one tangram board.
struct PuzzlePieces {
    std::vector<engine::Ref<PieceTangramPuzzle>> pieces;
};
