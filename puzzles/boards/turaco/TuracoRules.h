#pragma once
#include "foundation/core/Enums.h"

// The turaco boards' rules, apart from the scene: how a direction token turns the bird, what a click
// on a token may do while the bird flies, and which solves open the room's doors.
namespace TuracoRules {

using Direction = Enums::Direction;

// Clockwise Up → Right → Down → Left → Up; counter-clockwise the other way. None stays None.
Direction Turn(Direction flying, bool clockWise);
// The bird's rotation about the view axis for its heading (Left is mirrored instead, so 0).
float HeadingDegrees(Direction flying);

} // namespace TuracoRules

// A direction token's turn: the player's flips, and the scene's turn it goes back to on closing.
class TuracoTokenTurn {
public:
    explicit TuracoTokenTurn(bool clockWise = true) : clockWise(clockWise), defaultDirection(clockWise) {}

    bool ClockWise() const { return clockWise; }
    bool DefaultDirection() const { return defaultDirection; }
    // A click flips the turn, except while the bird is in the air; true when it flipped.
    bool Flip(bool birdFlying);
    void Reset() { clockWise = defaultDirection; }

private:
    bool clockWise;
    bool defaultDirection;
};

// Which board the room waits for, and when its doors have brought it to the end. As the room has
// always counted, it is solved after the door of its second-to-last board.
class TuracoProgress {
public:
    static constexpr int RestoredDoors = 3; // a solved room opens doors 0 to 2 as it starts

    explicit TuracoProgress(int boards = 0) : boards(boards) {}

    int IndexCurrentPuzzle() const { return indexCurrentPuzzle; }
    // Only the board the room waits for counts when solved.
    bool Counts(int board) const { return board == indexCurrentPuzzle; }
    // The counted board's door has opened: on to the next; true when that completes the room.
    bool DoorOpened();
    // The doors a solved room opens as it starts: 0 to 2, as far as the room has them.
    static int DoorsToRestore(int doors);

private:
    int boards;
    int indexCurrentPuzzle = 0;
};
