/*
 * Tests the pure decision behind the laser puzzle: from the lit states of two emitter chains,
 * Judge says whether the puzzle is solved or which goal has to be armed again.
 */
#include "puzzles/rooms/finalstage/LaserCheck.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Verdict = LaserCheck::Verdict;

TEST(LaserCheckTest, BlueIsJudgedBeforeRedAndOnlyBothChainsLitSolve) {
    struct Case {
        std::string behaviour;
        // One entry per emitter of the chain, true when it is lit.
        std::vector<bool> blue;
        std::vector<bool> red;
        Verdict verdict;
    };
    const Case cases[] = {
        {"both chains lit: solved", {true, true}, {true, true}, Verdict::Solved},
        {"a dark blue emitter re-arms the blue goal", {true, false}, {true, true}, Verdict::RearmBlue},
        {"a dark red emitter re-arms the red goal", {true, true}, {false, true}, Verdict::RearmRed},
        {"red reached while blue is dark: only blue is re-armed",
         {false, true},
         {true, true},
         Verdict::RearmBlue},
        {"both dark: blue is re-armed first", {false, false}, {false, false}, Verdict::RearmBlue},
        {"the last emitter of a chain counts too", {true, true, false}, {true}, Verdict::RearmBlue},
        {"a chain of no emitters has nothing dark", {}, {true}, Verdict::Solved},
    };
    // One dark entry anywhere in blue decides the verdict before red counts: {false, true} gives
    // RearmBlue whether red is lit or dark.
    for (const Case& c : cases)
        EXPECT_EQ(LaserCheck::Judge(c.blue, c.red), c.verdict) << c.behaviour;
}

} // namespace
