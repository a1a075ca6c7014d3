#pragma once
#include <functional>
#include <vector>

// The memory boards' rules over a board's tokens: which token is face up, and each token's partner
// (by index on the same board; -1 when it has none).
namespace MemoryRules {

struct Token {
    bool faceUp = false;
    int pair = -1;
};

// Boards open only in order: the one whose index is the count solved so far in this visit.
bool CanOpen(int board, int solvedCount, int boards);
// A turn's second pick that missed: some token is face up while its partner is face down.
bool MissedPair(bool isPair, const std::vector<Token>& tokens);
bool AllFaceUp(const std::vector<Token>& tokens);
// The hint picture drawn from a list of `count`: never the last one of several (`draw(n)` gives one
// in 0..n-1); -1 when there is none.
int HintPicture(int count, const std::function<int(int)>& draw);

} // namespace MemoryRules
