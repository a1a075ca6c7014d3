#include "puzzles/rooms/duck/DuckMaze.h"

DuckMaze::Step DuckMaze::Exit(SidesDuckPuzzle side) {
    if (Complete()) return Step::Solved;
    if (side == dirToCompletePuzzle[static_cast<std::size_t>(currentRoom)]) {
        ++currentRoom;
        return Step::Advanced;
    }
    currentRoom = 0;
    return Step::Wrong;
}

std::optional<SidesDuckPuzzle> DuckMaze::Hint() const {
    if (Complete()) return std::nullopt;
    return dirToCompletePuzzle[static_cast<std::size_t>(currentRoom)];
}
