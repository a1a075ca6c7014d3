#pragma once
#include <vector>

namespace engine {
class Rng;
}

// The sliding-tile picture as cells: tile t stands on cell CellOf(t); the last tile is hidden and its
// cell is the gap. Cells are numbered row by row from the top-left; a tile's index is its home cell.
class SlidingTileBoard {
public:
    enum class Direction { Up, Down, Right, Left };
    struct Click {
        bool moved = false;
        bool solved = false;
    };
    static constexpr int ShuffleSteps = 100;

    // Side n; a side below 2 has no board to play and is raised to 2.
    explicit SlidingTileBoard(int side = 3);

    int Side() const { return side; }
    int Count() const { return side * side; }
    int Hidden() const { return Count() - 1; }
    int CellOf(int tile) const;
    int TileAt(int cell) const;
    int Moves() const { return moves; }
    bool IsTile(int tile) const { return tile >= 0 && tile < Count(); }

    // The neighbour of a cell's index, -1 off the board. Up is the index n above (the board's own
    // numbering, kept so the gap walk draws as the game always drew it).
    int NeighbourIndex(int cell, Direction direction) const;
    // The existing neighbours in the order up, down, right, left.
    std::vector<int> AvailableNeighbours(int cell) const;

    // A random walk of the gap from the solved layout that never steps straight back.
    void Shuffle(engine::Rng& random);
    // A click moves the tile into the gap when it touches it (right, left, down, up on screen) and
    // always counts as a move and runs the win test. The hidden tile and unknown tiles do nothing.
    Click ClickTile(int tile);
    // Every tile but the hidden one at home.
    bool IsSolved() const;
    // Every tile home, the move count kept.
    void Reset();
    void ResetMoves() { moves = 0; }

private:
    bool Touches(int cellA, int cellB) const;
    void Swap(int cellA, int cellB);

    int side;
    std::vector<int> cellOfTile;
    std::vector<int> tileAtCell;
    int moves = 0;
};
