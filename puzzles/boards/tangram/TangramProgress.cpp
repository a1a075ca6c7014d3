/*
 * Marks a board solved and turns the new count into the step it earns.
 */
#include "puzzles/boards/tangram/TangramProgress.h"

TangramProgress::Step TangramProgress::Solve(int board) {
    if (!IsBoard(board) || IsSolved(board)) return Step::Nothing;
    solved[static_cast<std::size_t>(board)] = true;
    ++count;
    switch (count) {
    case RewardAfter:
        return Step::Reward;
    case ExtraPedestalAfter:
        return Step::ShowExtraPedestal;
    case DoorAfter:
        return Step::OpenDoor;
    default:
        return Step::Nothing;
    }
}

// Returns no step, so the caller has to open the door and show the reward itself.
void TangramProgress::SolveAll() {
    for (std::size_t i = 0; i < solved.size(); ++i)
        solved[i] = true;
    count = static_cast<int>(solved.size());
}
