/*
 * Plays the sliding puzzle on two arrays, tile to cell and cell to tile. Reset writes the identity
 * into both, and after that only Swap changes them, so each stays the inverse of the other.
 * Shuffle starts from Reset and makes only legal gap moves, which keeps the layout solvable.
 * ClickTile checks adjacency, swaps if it can, counts the click and then asks IsSolved.
 */
#include "puzzles/boards/slidingtile/SlidingTileBoard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

SlidingTileBoard::SlidingTileBoard(int sideLength) : side(sideLength < 2 ? 2 : sideLength) {
    Reset();
}

int SlidingTileBoard::CellOf(int tile) const {
    return IsTile(tile) ? cellOfTile[static_cast<std::size_t>(tile)] : -1;
}

int SlidingTileBoard::TileAt(int cell) const {
    return IsTile(cell) ? tileAtCell[static_cast<std::size_t>(cell)] : -1;
}

// On side 3, cell 5 gives 8 for Up, 2 for Down and 4 for Left; Right gives -1, since 6 % 3 is 0
// and cell 6 begins another row.
int SlidingTileBoard::NeighbourIndex(int cell, Direction direction) const {
    if (!IsTile(cell)) return -1;
    switch (direction) {
    case Direction::Up:
        return cell + side < Count() ? cell + side : -1;
    case Direction::Down:
        return cell - side >= 0 ? cell - side : -1;
    case Direction::Right:
        return (cell + 1) % side != 0 ? cell + 1 : -1;
    case Direction::Left:
        return cell % side != 0 ? cell - 1 : -1;
    }
    return -1;
}

std::vector<int> SlidingTileBoard::AvailableNeighbours(int cell) const {
    std::vector<int> found;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        const int n = NeighbourIndex(cell, d);
        if (n >= 0) found.push_back(n);
    }
    return found;
}

void SlidingTileBoard::Shuffle(engine::Rng& random) {
    Reset();
    int gap = Hidden();
    int previous = Hidden();
    for (int step = 0; step < ShuffleSteps; ++step) {
        std::vector<int> next = AvailableNeighbours(gap);
        // On the first step previous is the gap itself, which is not among its own neighbours, so
        // nothing is dropped. Later one neighbour goes, and at least one remains because a side of
        // 2 or more gives each cell two.
        next.erase(std::remove(next.begin(), next.end(), previous), next.end());
        if (next.empty()) break;
        const int picked = next[static_cast<std::size_t>(random.Range(0, static_cast<int>(next.size())))];
        Swap(gap, picked);
        previous = gap;
        gap = picked;
    }
}

SlidingTileBoard::Click SlidingTileBoard::ClickTile(int tile) {
    Click click;
    if (!IsTile(tile)) {
        engine::Log::Error("Sliding tile " + std::to_string(tile) + " is not on the board");
        return click;
    }
    if (tile == Hidden()) return click;
    const int cell = CellOf(tile);
    const int gap = CellOf(Hidden());
    if (Touches(cell, gap)) {
        Swap(cell, gap);
        click.moved = true;
    }
    ++moves;
    click.solved = IsSolved();
    return click;
}

bool SlidingTileBoard::IsSolved() const {
    // The hidden tile needs no test: once the others are home, the only cell left is its own.
    for (int tile = 0; tile < Hidden(); ++tile)
        if (cellOfTile[static_cast<std::size_t>(tile)] != tile) return false;
    return true;
}

void SlidingTileBoard::Reset() {
    cellOfTile.resize(static_cast<std::size_t>(Count()));
    tileAtCell.resize(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        cellOfTile[static_cast<std::size_t>(i)] = i;
        tileAtCell[static_cast<std::size_t>(i)] = i;
    }
}

bool SlidingTileBoard::Touches(int cellA, int cellB) const {
    const int rowA = cellA / side, colA = cellA % side;
    const int rowB = cellB / side, colB = cellB % side;
    // Comparing indices alone would join row ends: on side 3, cells 2 and 3 are 1 + 2 = 3 apart.
    return std::abs(rowA - rowB) + std::abs(colA - colB) == 1;
}

void SlidingTileBoard::Swap(int cellA, int cellB) {
    const int tileA = tileAtCell[static_cast<std::size_t>(cellA)];
    const int tileB = tileAtCell[static_cast<std::size_t>(cellB)];
    std::swap(tileAtCell[static_cast<std::size_t>(cellA)], tileAtCell[static_cast<std::size_t>(cellB)]);
    cellOfTile[static_cast<std::size_t>(tileA)] = cellB;
    cellOfTile[static_cast<std::size_t>(tileB)] = cellA;
}
