#pragma once
#include <array>
#include <vector>

namespace engine {
class Rng;
}

// The timed rotation board: pieces turn a quarter per release until every rotatable one stands at
// one of its right angles, against a countdown.
class RotationBoardRules {
public:
    enum class Kind { Fixed = 0, Rotatable = 1, Decoration = 2 };
    struct Piece {
        Kind kind = Kind::Fixed;
        std::array<int, 4> valuesCorrect{}; // 1 marks a right angle, by quarter index
        int quarter = 0;
        bool correct = false;
    };
    enum class State { Playing, Won, Lost };

    RotationBoardRules(std::vector<Piece> pieces, int seconds);

    // Rotatable pieces take a random wrong quarter, decorations any quarter; the first countdown
    // tick comes at once.
    void Activate(engine::Rng& random);
    // One second of the countdown; at 0 or below the board is lost.
    void Tick();
    // A quarter turn; false for a piece that is not there, does not turn or the board is over.
    bool Turn(int piece);
    // The check after a turn: true (a bounce) when every piece up to this one is a right rotatable
    // piece; then the whole board is checked and may be won.
    bool CheckAfterTurn(int piece);

    int SecondsLeft() const { return seconds; }
    State GetState() const { return state; }
    int RotatableCount() const { return rotatable; }
    int RightInOrder() const;
    const std::vector<Piece>& Pieces() const { return pieces; }
    static float Angle(int quarter) { return 90.0f * static_cast<float>(quarter); }

private:
    bool IsPiece(int piece) const { return piece >= 0 && piece < static_cast<int>(pieces.size()); }

    std::vector<Piece> pieces;
    int seconds;
    int rotatable = 0;
    State state = State::Playing;
};
