#pragma once
#include <array>

// The potion room's three boards without the scene: which flask reports count, when a board is
// done, when the door to the third board opens and when the room is solved. Boards are numbered
// 1 to 3 in reports and 0 to 2 everywhere else.
class PotionBoards {
public:
    static constexpr int Boards = 3;

    explicit PotionBoards(std::array<int, Boards> required = {1, 2, 3});

    // Only the flasks the boards hold count: (1,1), (2,1), (2,2), (3,1), (3,2) and (3,3).
    static bool Counts(int puzzle, int section);
    // The board index (0 to 2) of a counted report, or -1.
    static int BoardOf(int puzzle, int section);

    // A full flask reported: true when its board has now reached its required number of reports (the
    // board-done step runs, also for a spare flask after the board was done).
    bool Report(int puzzle, int section);
    // Whether board `board` (0 to 2) has reached its required number.
    bool Reached(int board) const;

    void SetDone(int board);
    bool Done(int board) const;
    bool DoorToThirdOpens() const { return done[0] && done[1]; }
    bool Solved() const { return done[0] && done[1] && done[2]; }
    int Reports(int board) const;

private:
    static bool Valid(int board) { return board >= 0 && board < Boards; }

    std::array<int, Boards> required;
    std::array<int, Boards> reports{};
    std::array<bool, Boards> done{};
};
