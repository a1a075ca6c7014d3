#pragma once
#include <array>

// The 5 x 5 number square: empty cells are chosen and filled until every cell holds its solution.
class SudokuRules {
public:
    static constexpr int Cells = 25;
    using Grid = std::array<int, Cells>; // -1 for an empty cell
    enum class Fill { Ignored, Incomplete, Wrong, Won };

    SudokuRules() : SudokuRules(Given(), Solution()) {}
    SudokuRules(const Grid& given, const Grid& solution);

    static const Grid& Given();
    static const Grid& Solution();

    // Only a cell that started empty can be chosen, and not after the win.
    bool Choose(int cell);
    // Writes the number into the chosen cell; nothing until a cell has been chosen.
    Fill Place(int number);

    int Value(int cell) const { return IsCell(cell) ? values[static_cast<std::size_t>(cell)] : -1; }
    bool Editable(int cell) const;
    bool Marked(int cell) const { return IsCell(cell) && marked[static_cast<std::size_t>(cell)]; }
    int Chosen() const { return chosen; }
    bool IsWon() const { return won; }
    static bool IsCell(int cell) { return cell >= 0 && cell < Cells; }

private:
    Fill Check();

    Grid given;
    Grid solution;
    Grid values;
    std::array<bool, Cells> marked{};
    int chosen = -1;
    bool won = false;
};
