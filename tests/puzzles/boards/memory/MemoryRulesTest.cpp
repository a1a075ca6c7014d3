/*
 * Checks the memory game's rules as plain functions, with no scene or clock: which board may open,
 * whether a pick missed, whether a board is finished and which hint picture to show. Two tables of
 * cases feed the opening and picking rules, and each row names the behaviour it proves. The hint
 * rule takes its draw as a function, so the test chooses the number drawn and can also see the
 * range offered.
 */
#include "puzzles/boards/memory/MemoryRules.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using MemoryRules::Token;

struct OpenCase {
    const char* behaviour;
    int board;
    // The number of boards solved so far, which is also the index of the one board that may open
    // next.
    int solved;
    bool opens;
};

class MemoryOpenTest : public ::testing::TestWithParam<OpenCase> {};

struct PickCase {
    const char* behaviour;
    // True when the pick being checked is the second of its pair; with false nothing is a miss,
    // however the tokens lie.
    bool isPair;
    // Each token is written as whether it is face up and the index of its partner in this same
    // list.
    std::vector<Token> tokens;
    bool missed;
    bool allUp;
};

class MemoryPickTest : public ::testing::TestWithParam<PickCase> {};

} // namespace

TEST_P(MemoryOpenTest, BoardsOpenOnlyInOrder) {
    const OpenCase& c = GetParam();
    EXPECT_EQ(MemoryRules::CanOpen(c.board, c.solved, 3), c.opens) << c.behaviour;
}

// The rule needs both board == solved and a board that exists. The last two rows have equal
// numbers, 3 with 3 and -1 with -1, and are refused by the range alone.
INSTANTIATE_TEST_SUITE_P(Opens, MemoryOpenTest,
                         ::testing::Values(OpenCase{"the first board opens first", 0, 0, true},
                                           OpenCase{"the second board waits for the first", 1, 0, false},
                                           OpenCase{"the second opens after the first", 1, 1, true},
                                           OpenCase{"a solved board does not open again", 0, 1, false},
                                           OpenCase{"no board opens after the third", 2, 3, false},
                                           OpenCase{"a board the room lacks never opens", 3, 3, false},
                                           OpenCase{"a negative board never opens", -1, -1, false}));

TEST_P(MemoryPickTest, ASecondPickThatMissesIsCaught) {
    const PickCase& c = GetParam();
    EXPECT_EQ(MemoryRules::MissedPair(c.isPair, c.tokens), c.missed) << c.behaviour;
    EXPECT_EQ(MemoryRules::AllFaceUp(c.tokens), c.allUp) << c.behaviour;
}

// A miss means that some face-up token has a partner that is not up. In the fourth row tokens 0
// and 1 match, but token 2 is up while its partner 3 is down, so the whole board counts as missed.
// In the last row partner 7 lies outside a list of two, which must not be read.
INSTANTIATE_TEST_SUITE_P(Picks, MemoryPickTest,
                         ::testing::Values(PickCase{"a first pick is never a miss",
                                                    false,
                                                    {{true, 1}, {false, 0}, {false, 3}, {false, 2}},
                                                    false,
                                                    false},
                                           PickCase{"two partners face up are a pair",
                                                    true,
                                                    {{true, 1}, {true, 0}, {false, 3}, {false, 2}},
                                                    false,
                                                    false},
                                           PickCase{"two strangers face up are a miss",
                                                    true,
                                                    {{true, 1}, {false, 0}, {true, 3}, {false, 2}},
                                                    true,
                                                    false},
                                           PickCase{"a found pair and a stranger are a miss",
                                                    true,
                                                    {{true, 1}, {true, 0}, {true, 3}, {false, 2}},
                                                    true,
                                                    false},
                                           PickCase{"every token face up solves the board",
                                                    true,
                                                    {{true, 1}, {true, 0}, {true, 3}, {true, 2}},
                                                    false,
                                                    true},
                                           PickCase{"a partner the board lacks counts as face down",
                                                    true,
                                                    {{true, 7}, {false, 0}},
                                                    true,
                                                    false}));

TEST(MemoryHintTest, TheLastOfSeveralHintPicturesIsNeverDrawn) {
    std::set<int> shown;
    // With three pictures the draw is offered 2, so it can give 0 or 1; running both shows that
    // picture 2 is out of reach.
    for (int drawn = 0; drawn < 2; ++drawn)
        shown.insert(MemoryRules::HintPicture(3, [drawn](int n) {
            EXPECT_EQ(n, 2) << "drawn from the first count - 1 pictures";
            return drawn;
        }));
    EXPECT_EQ(shown, (std::set<int>{0, 1}));
    EXPECT_EQ(MemoryRules::HintPicture(1, [](int) { return 5; }), 0)
        << "a list of one shows its only picture";
    // The -1 is no index, so a caller has to test for it before using the result.
    EXPECT_EQ(MemoryRules::HintPicture(0, [](int) { return 0; }), -1) << "an empty list shows nothing";
    EXPECT_EQ(MemoryRules::HintPicture(4, [](int) { return 9; }), 0) << "a draw out of range is kept inside";
}
