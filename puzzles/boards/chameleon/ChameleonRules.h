#pragma once
#include "foundation/core/Enums.h"

// A colour ring's turn, apart from the scene. Its angle accumulates and is never wrapped; it stands
// right when that angle, brought into 0..360 and truncated toward zero, is 0. A scramble always
// leaves it wrong, even when it happens to end on 0.
class ColorRing {
public:
    explicit ColorRing(int degresToRotate = 45) : step(degresToRotate) {}

    static bool IsRight(float accumulatedDegrees);

    void Turn();
    // The turns a board's showing gives the ring, then wrong whatever its angle.
    void Scramble(int steps);
    float Angle() const { return angle; }
    bool Right() const { return right; }
    int Step() const { return step; }
    void SetAngle(float degrees) { angle = degrees; }

private:
    int step;
    float angle = 0.0f;
    bool right = false;
};

namespace ChameleonRules {

using Colour = Enums::ColorsPuzzleRotation;

// What a colour button stands for: 0 green, 1 red, 2 blue, 3 purple on boards with a fourth ring
// and the re-check otherwise; false for a button the board does not have.
bool ButtonColour(int button, bool check4Pieces, Colour& colour);
// Whether a press of that colour is followed by the board check (all but a purple press on a
// three-ring board).
bool Rechecks(Colour colour, bool check4Pieces);
// The scramble's number of steps from a draw in 0..2.
inline int ScrambleSteps(int draw) {
    return 2 + draw;
}

} // namespace ChameleonRules

// The two boards of the room: the reward needs both, in either order.
class ChameleonProgress {
public:
    void Solved(int board) { (board == 0 ? puzzleOneDone : puzzleTwoDone) = true; }
    bool PuzzleOneDone() const { return puzzleOneDone; }
    bool PuzzleTwoDone() const { return puzzleTwoDone; }
    bool BothDone() const { return puzzleOneDone && puzzleTwoDone; }
    void SetBoth() { puzzleOneDone = puzzleTwoDone = true; }

private:
    bool puzzleOneDone = false;
    bool puzzleTwoDone = false;
};
