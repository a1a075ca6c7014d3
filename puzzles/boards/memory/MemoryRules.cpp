/*
 * Decides openings, misses, completion and hint choice from plain values alone, with no scene
 * access.
 */
#include "puzzles/boards/memory/MemoryRules.h"

namespace MemoryRules {

bool CanOpen(int board, int solvedCount, int boards) {
    return board >= 0 && board < boards && board == solvedCount;
}

// With 0 and 1 partners, 0 and 2 face up is a miss, since 1 is down. Pairs already found pass.
bool MissedPair(bool isPair, const std::vector<Token>& tokens) {
    if (!isPair) return false;
    for (const Token& token : tokens) {
        if (!token.faceUp) continue;
        // A partner the board does not hold counts as face down, as a missing one would.
        const bool partnerUp = token.pair >= 0 && token.pair < static_cast<int>(tokens.size()) &&
                               tokens[static_cast<std::size_t>(token.pair)].faceUp;
        if (!partnerUp) return true;
    }
    return false;
}

bool AllFaceUp(const std::vector<Token>& tokens) {
    for (const Token& token : tokens)
        if (!token.faceUp) return false;
    return true;
}

int HintPicture(int count, const std::function<int(int)>& draw) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    // For four pictures draw(3) is asked, giving 0 to 2; an answer out of range falls back to 0.
    const int drawn = draw(count - 1);
    return drawn >= 0 && drawn < count - 1 ? drawn : 0;
}

} // namespace MemoryRules
