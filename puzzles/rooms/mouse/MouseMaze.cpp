/*
 * Holds the maze's rules as plain functions of their arguments: pieces vanish in order, first to
 * third, as the count rises.
 */
#include "puzzles/rooms/mouse/MouseMaze.h"

std::optional<std::array<bool, 3>> MouseMaze::PiecesShown(int found) {
    switch (found) {
    case 0:
        return std::array<bool, 3>{true, true, true};
    case 1:
        return std::array<bool, 3>{false, true, true};
    case 2:
        return std::array<bool, 3>{false, false, true};
    case 3:
        return std::array<bool, 3>{false, false, false};
    default:
        return std::nullopt;
    }
}

MouseMaze::Payout MouseMaze::Decide(int piecesHeld, bool solvedBefore, bool cheeseFits) {
    // Too few pieces outranks everything else, and once solvedBefore is set cheeseFits no longer
    // matters.
    if (piecesHeld < PiecesToFinish) return Payout::Nothing;
    if (solvedBefore) return Payout::LowerCage;
    return cheeseFits ? Payout::GiveCheese : Payout::BagRefuses;
}
