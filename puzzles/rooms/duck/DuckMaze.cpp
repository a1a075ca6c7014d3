/*
 * Judges each exit taken against the authored order, with currentRoom as the only progress kept.
 */
#include "puzzles/rooms/duck/DuckMaze.h"

DuckMaze::Step DuckMaze::Exit(SidesDuckPuzzle side) {
    if (Complete()) return Step::Solved;
    if (side == dirToCompletePuzzle[static_cast<std::size_t>(currentRoom)]) {
        ++currentRoom;
        return Step::Advanced;
    }
    // A wrong exit loses all progress: with the order UP, LEFT, RIGHT, taking UP and then DOWN
    // ends at step 0, not 1.
    currentRoom = 0;
    return Step::Wrong;
}

std::optional<SidesDuckPuzzle> DuckMaze::Hint() const {
    if (Complete()) return std::nullopt;
    return dirToCompletePuzzle[static_cast<std::size_t>(currentRoom)];
}

DuckMaze::Box DuckMaze::DriftOffset(SidesDuckPuzzle side) {
    switch (side) {
    case SidesDuckPuzzle::LEFT:
    case SidesDuckPuzzle::RIGHT:
        return {{0.0f, 0.2f}, {1.5f, 0.7f}};
    case SidesDuckPuzzle::DOWN:
        return {{0.2f, 0.0f}, {0.7f, 1.5f}};
    case SidesDuckPuzzle::UP:
        return {{0.2f, 0.0f}, {0.7f, 0.5f}};
    }
    return {};
}
