#pragma once

// What a three-board room's solved boards call on it, by the board's index. A switch, not a table
// of member pointers, which the sanitizer build misreads.
template <class Room>
void CheckBoardCompleted(Room& room, int board) {
    switch (board) {
    case 0:
        room.CheckPuzzle1Completed();
        break;
    case 1:
        room.CheckPuzzle2Completed();
        break;
    default:
        room.CheckPuzzle3Completed();
        break;
    }
}
