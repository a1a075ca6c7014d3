/*
 * Keeps a tally of reports and a done flag for each board; a report only raises the tally, and the
 * flag changes when the caller uses SetDone.
 */
#include "puzzles/rooms/potion/PotionBoards.h"
#include <cstddef>

PotionBoards::PotionBoards(std::array<int, Boards> required) : required(required) {}

bool PotionBoards::Counts(int puzzle, int section) {
    return puzzle >= 1 && puzzle <= Boards && section >= 1 && section <= puzzle;
}

int PotionBoards::BoardOf(int puzzle, int section) {
    return Counts(puzzle, section) ? puzzle - 1 : -1;
}

bool PotionBoards::Report(int puzzle, int section) {
    const int board = BoardOf(puzzle, section);
    if (board < 0) return false;
    // Counted per board, not per flask, and not capped, so a report past the required number
    // returns true as well.
    ++reports[static_cast<std::size_t>(board)];
    return Reached(board);
}

bool PotionBoards::Reached(int board) const {
    // Valid comes first, so a board of -1 or 3 gives false instead of indexing outside the arrays.
    return Valid(board) &&
           reports[static_cast<std::size_t>(board)] >= required[static_cast<std::size_t>(board)];
}

void PotionBoards::SetDone(int board) {
    if (Valid(board)) done[static_cast<std::size_t>(board)] = true;
}

bool PotionBoards::Done(int board) const {
    return Valid(board) && done[static_cast<std::size_t>(board)];
}

int PotionBoards::Reports(int board) const {
    return Valid(board) ? reports[static_cast<std::size_t>(board)] : 0;
}
