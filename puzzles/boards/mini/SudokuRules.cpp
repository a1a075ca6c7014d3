/*
 * Holds the number square's starting and solved grids and judges what is written into it. Choose
 * picks the cell that Place then writes to, and Place ends in Check, which compares the board with
 * the solution only once no cell is empty.
 */
#include "puzzles/boards/mini/SudokuRules.h"
#include "engine/core/Log.h"
#include <string>

const SudokuRules::Grid& SudokuRules::Given() {
    static const Grid grid{-1, 4, 1, 2, 5, 5,  -1, -1, 4,  -1, -1, 5, -1,
                           3,  1, 4, 3, 5, -1, 2,  1,  -1, 3,  -1, -1};
    return grid;
}

const SudokuRules::Grid& SudokuRules::Solution() {
    static const Grid grid{3, 4, 1, 2, 5, 5, 1, 2, 4, 3, 2, 5, 4, 3, 1, 4, 3, 5, 1, 2, 1, 2, 3, 5, 4};
    return grid;
}

SudokuRules::SudokuRules(const Grid& givenCells, const Grid& solutionCells)
    : given(givenCells), solution(solutionCells), values(givenCells) {}

bool SudokuRules::Editable(int cell) const {
    // The test reads given, not values, so a cell the player has already filled can be chosen and
    // rewritten.
    return IsCell(cell) && !won && given[static_cast<std::size_t>(cell)] == -1;
}

bool SudokuRules::Choose(int cell) {
    if (!IsCell(cell)) {
        engine::Log::Error("Number square cell " + std::to_string(cell) + " is not on the board");
        return false;
    }
    if (!Editable(cell)) return false;
    chosen = cell;
    return true;
}

SudokuRules::Fill SudokuRules::Place(int number) {
    if (chosen < 0 || won) return Fill::Ignored;
    values[static_cast<std::size_t>(chosen)] = number;
    return Check();
}

SudokuRules::Fill SudokuRules::Check() {
    for (int v : values)
        if (v == -1) return Fill::Incomplete;
    bool right = true;
    for (int i = 0; i < Cells; ++i) {
        const auto c = static_cast<std::size_t>(i);
        // Marks are renewed only on a full board: a 5 in cell 24, where the solution has 4, marks
        // that cell and gives Fill::Wrong.
        marked[c] = values[c] != solution[c];
        right = right && !marked[c];
    }
    if (!right) return Fill::Wrong;
    won = true;
    chosen = -1;
    return Fill::Won;
}
