/*
 * Keeps the state of the rotation board without touching the scene: quarters, seconds and result.
 * Activate shuffles the pieces and takes the first second, after which Turn, CheckAfterTurn and
 * Tick work while the state is Playing. Turn never wins by itself; a win needs the CheckAfterTurn
 * that follows it.
 */
#include "puzzles/boards/mini/RotationBoardRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include <string>

RotationBoardRules::RotationBoardRules(std::vector<Piece> boardPieces, int startSeconds)
    : pieces(std::move(boardPieces)), seconds(startSeconds) {}

void RotationBoardRules::Activate(engine::Rng& random) {
    // Reset so that a second activation does not count the pieces twice; `seconds` is not reset
    // and goes on from where it was.
    rotatable = 0;
    state = State::Playing;
    for (Piece& p : pieces) {
        if (p.kind == Kind::Rotatable) {
            ++rotatable;
            std::vector<int> wrong;
            for (int q = 0; q < 4; ++q)
                if (p.valuesCorrect[static_cast<std::size_t>(q)] == 0) wrong.push_back(q);
            if (wrong.empty()) {
                engine::Log::Error("A rotatable piece has no wrong angle; it starts at 0");
                p.quarter = 0;
            } else {
                // For valuesCorrect {1, 0, 1, 0} the list is {1, 3}, and Range(0, 2) picks index 0
                // or 1. The upper bound must be exclusive, or the index could run past the list.
                p.quarter = wrong[static_cast<std::size_t>(random.Range(0, static_cast<int>(wrong.size())))];
            }
            p.correct = false;
        } else if (p.kind == Kind::Decoration) {
            p.quarter = random.Range(0, 4);
        }
    }
    Tick();
}

void RotationBoardRules::Tick() {
    if (state != State::Playing) return;
    --seconds;
    if (seconds <= 0) state = State::Lost;
}

bool RotationBoardRules::Turn(int piece) {
    if (!IsPiece(piece)) {
        engine::Log::Error("Rotation piece " + std::to_string(piece) + " is not on the board");
        return false;
    }
    Piece& p = pieces[static_cast<std::size_t>(piece)];
    if (state != State::Playing || p.kind == Kind::Fixed) return false;
    // Quarter 3 wraps to 0.
    p.quarter = (p.quarter + 1) % 4;
    p.correct = p.valuesCorrect[static_cast<std::size_t>(p.quarter)] == 1;
    return true;
}

bool RotationBoardRules::CheckAfterTurn(int piece) {
    if (!IsPiece(piece) || state != State::Playing) return false;
    int count = 0;
    for (int i = 0; i < piece; ++i) {
        const Piece& s = pieces[static_cast<std::size_t>(i)];
        if (s.kind != Kind::Rotatable) continue;
        if (!s.correct) return false;
        ++count;
    }
    const Piece& self = pieces[static_cast<std::size_t>(piece)];
    // `count` equals `piece` when all earlier entries are rotatable. For piece 2 behind one
    // rotatable and one fixed piece it is 1, so the check fails: rotatable pieces have to come
    // first.
    if (count != piece || self.kind != Kind::Rotatable || !self.correct) return false;
    // Later pieces may have been set right beforehand, so turning piece 0 last can still win the
    // board.
    if (RightInOrder() >= rotatable) state = State::Won;
    return true;
}

int RotationBoardRules::RightInOrder() const {
    int count = 0;
    for (const Piece& p : pieces) {
        if (p.kind != Kind::Rotatable) continue;
        if (!p.correct) break;
        ++count;
    }
    return count;
}
