#pragma once
#include <vector>

// What the tangram room's solves have earned in one visit. Only a board's first solve counts, so
// playing one board again and again cannot open the door or pay the reward.
class TangramProgress {
public:
    enum class Step { Nothing, OpenDoor, ShowExtraPedestal, Reward };
    static constexpr int DoorAfter = 3;
    static constexpr int ExtraPedestalAfter = 6;
    static constexpr int RewardAfter = 7;

    explicit TangramProgress(int boards = RewardAfter) : solved(boards > 0 ? boards : 0, false) {}

    bool IsBoard(int board) const { return board >= 0 && board < static_cast<int>(solved.size()); }
    bool IsSolved(int board) const { return IsBoard(board) && solved[static_cast<std::size_t>(board)]; }
    // The step a board's solve earns; a board solved before, or not on the room, earns nothing.
    Step Solve(int board);
    // A room restored as solved shows every board done.
    void SolveAll();
    int Count() const { return count; }

private:
    std::vector<bool> solved;
    int count = 0;
};
