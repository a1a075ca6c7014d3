/*
 * Chooses a room's start; itemTaken counts only once the room is solved.
 */
#include "tower/rooms/PuzzleRoomRules.h"

PuzzleRoomRules::RoomStart PuzzleRoomRules::OnStart(bool solved, bool itemTaken) {
    if (!solved) return RoomStart::PlayFromStart;
    return itemTaken ? RoomStart::PlayAgain : RoomStart::ShowSolvedWithItem;
}
