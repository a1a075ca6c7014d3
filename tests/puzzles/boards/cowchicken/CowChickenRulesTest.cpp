/*
 * Checks the rules of the sliding-block boards as plain functions, without a world, objects or
 * physics. The tables cover one block's move (which way it is pushed, how far and how fast), what
 * closes a side, when a board is solved, and what the room does about it. Rows carry a description
 * that is printed on failure, so a failing case can be told from its neighbours.
 */
#include "puzzles/boards/cowchicken/CowChickenRules.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using CowChickenRules::Outcome;
using CowChickenRules::RayHit;
using CowChickenRules::Side;

namespace {

// The flags are given by position: up, down, left, right, each open by default. Changing the order
// of the fields would change the meaning of these constants without a compile error.
constexpr CowChickenRules::OpenSides AllOpen{};
constexpr CowChickenRules::OpenSides UpClosed{false, true, true, true};
constexpr CowChickenRules::OpenSides DownClosed{true, false, true, true};
constexpr CowChickenRules::OpenSides RightClosed{true, true, true, false};
constexpr CowChickenRules::OpenSides AllClosed{false, false, false, false};

struct PushCase {
    const char* behaviour;
    float x;
    float y;
    CowChickenRules::OpenSides open;
    // Empty when the block is to stay where it is.
    std::optional<Side> expected;
};

} // namespace

// The two axes are held against the dead zone separately: 0.25 is still inside and 0.26 is beyond
// it, so (0.9, 0.2) has no vertical part and goes right. The vertical direction is tried first,
// and a closed one falls through to the horizontal: (0.8, 0.8) goes up, or right once up is
// closed.
TEST(CowChickenRulesTest, APushGoesUpDownRightLeftInThatOrderOnlyBeyondTheDeadZoneAndIntoOpenSides) {
    const std::vector<PushCase> cases = {
        {"no input, no push", 0.0f, 0.0f, AllOpen, std::nullopt},
        {"up", 0.0f, 1.0f, AllOpen, Side::Up},
        {"down", 0.0f, -1.0f, AllOpen, Side::Down},
        {"right", 1.0f, 0.0f, AllOpen, Side::Right},
        {"left", -1.0f, 0.0f, AllOpen, Side::Left},
        {"inside the dead zone nothing moves", 0.25f, -0.25f, AllOpen, std::nullopt},
        {"just beyond the dead zone it moves", 0.0f, 0.26f, AllOpen, Side::Up},
        {"diagonal up-right goes up while up is open", 0.8f, 0.8f, AllOpen, Side::Up},
        {"diagonal up-right goes right once up is closed", 0.8f, 0.8f, UpClosed, Side::Right},
        {"diagonal down-left goes down while down is open", -0.8f, -0.8f, AllOpen, Side::Down},
        {"diagonal down-left goes left once down is closed", -0.8f, -0.8f, DownClosed, Side::Left},
        {"a weak vertical part does not win over a strong horizontal one", 0.9f, 0.2f, AllOpen, Side::Right},
        {"a closed side stops the push", 1.0f, 0.0f, RightClosed, std::nullopt},
        {"everything closed, nothing moves", 0.5f, 0.5f, AllClosed, std::nullopt},
    };
    for (const PushCase& c : cases)
        EXPECT_EQ(CowChickenRules::Push(c.x, c.y, c.open), c.expected) << c.behaviour;
}

TEST(CowChickenRulesTest, ADeadZoneOfTheBlockItselfDecides) {
    EXPECT_EQ(CowChickenRules::Push(0.0f, 0.4f, AllOpen, 0.5f), std::nullopt) << "inside a wider dead zone";
    EXPECT_EQ(CowChickenRules::Push(0.0f, 0.4f, AllOpen, 0.3f), Side::Up);
}

TEST(CowChickenRulesTest, EachSideStepsOneCellAlongItsAxis) {
    const struct {
        Side side;
        float x;
        float y;
    } cases[] = {{Side::Up, 0.0f, 1.0f},
                 {Side::Down, 0.0f, -1.0f},
                 {Side::Left, -1.0f, 0.0f},
                 {Side::Right, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        const CowChickenRules::Offset d = CowChickenRules::Direction(c.side);
        EXPECT_FLOAT_EQ(d.x, c.x);
        EXPECT_FLOAT_EQ(d.y, c.y);
    }
    // Direction gives a unit offset, so the distance of a step comes from this length alone; two
    // steps to the right cover 1.16.
    EXPECT_FLOAT_EQ(CowChickenRules::StepLength, 0.58f);
}

TEST(CowChickenRulesTest, AStepCrossesItsCellEvenlyOverAThirdOfASecondAndStopsAtItsEnd) {
    const struct {
        const char* behaviour;
        float elapsed;
        float fraction;
    } cases[] = {
        {"at the start", 0.0f, 0.0f},
        {"half way", 0.175f, 0.5f},
        {"at the end", 0.35f, 1.0f},
        {"never beyond the cell", 0.7f, 1.0f},
        {"never behind the start", -0.1f, 0.0f},
    };
    // The fraction is elapsed time over 0.35 s, held between 0 and 1: 0.175 gives 0.5, 0.7 would
    // give 2 and is cut to 1, and -0.1 is raised to 0. The tolerance allows for float rounding.
    for (const auto& c : cases)
        EXPECT_NEAR(CowChickenRules::StepFraction(c.elapsed), c.fraction, 1e-5f) << c.behaviour;
}

TEST(CowChickenRulesTest, ASideClosesWhenAnyOfItsRaysMeetsABlockFirst) {
    const struct {
        const char* behaviour;
        std::vector<RayHit> hits;
        // In the rows with rays this is the opposite of the expected result, so a rule that just
        // kept the old state would fail them. Without rays there is no news and the old state must
        // stay.
        bool wasOpen;
        bool open;
    } cases[] = {
        {"nothing in reach: open", {RayHit::Nothing}, false, true},
        {"a block in reach: closed", {RayHit::Block}, true, false},
        {"something that is not a block: open", {RayHit::Other}, false, true},
        {"a long block's second ray meets a block: closed", {RayHit::Nothing, RayHit::Block}, true, false},
        {"both rays free: open", {RayHit::Nothing, RayHit::Other}, false, true},
        {"no rays keep an open side open", {}, true, true},
        {"no rays keep a closed side closed", {}, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CowChickenRules::SideOpen(c.hits, c.wasOpen), c.open) << c.behaviour;
}

// A plain "all zones hold" is true for an empty list, so a board without zones needs its own
// answer, which is unsolved.
TEST(CowChickenRulesTest, ABoardIsSolvedOnlyWhenEveryZoneHoldsABlock) {
    const struct {
        const char* behaviour;
        std::vector<bool> zones;
        bool solved;
    } cases[] = {
        {"one zone held", {true}, true},
        {"every zone held", {true, true, true}, true},
        {"one zone still empty", {true, false, true}, false},
        {"nothing held", {false, false}, false},
        {"a board without zones", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CowChickenRules::BoardSolved(c.zones), c.solved) << c.behaviour;
}

// Boards are numbered from 0 here, so board 3 of the descriptions is index 2. A running
// celebration holds back boards 1 and 2 but not the reward, and a paid reward holds back board 3
// but not the celebrations; the rows with a single flag set keep the two guards apart.
TEST(CowChickenRulesTest, BoardsOneAndTwoCelebrateOnceAtATimeAndBoardThreePaysOncePerScene) {
    const struct {
        const char* behaviour;
        int board;
        bool allActive;
        bool celebrating;
        bool itemActivated;
        Outcome outcome;
    } cases[] = {
        {"board 1 solved: celebration", 0, true, false, false, Outcome::Celebration},
        {"board 2 solved: celebration", 1, true, false, false, Outcome::Celebration},
        {"board 1 not solved: nothing", 0, false, false, false, Outcome::Nothing},
        {"board 1 solved during a celebration: nothing", 0, true, true, false, Outcome::Nothing},
        {"board 2 solved after the reward: still its celebration", 1, true, false, true,
         Outcome::Celebration},
        {"board 3 solved: the reward", 2, true, false, false, Outcome::Reward},
        {"board 3 solved during a celebration: the reward", 2, true, true, false, Outcome::Reward},
        {"board 3 solved again: nothing", 2, true, false, true, Outcome::Nothing},
        {"board 3 not solved: nothing", 2, false, false, false, Outcome::Nothing},
        {"a board the room lacks: nothing", 3, true, false, false, Outcome::Nothing},
        {"a negative board: nothing", -1, true, false, false, Outcome::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CowChickenRules::Check(c.board, c.allActive, c.celebrating, c.itemActivated), c.outcome)
            << c.behaviour;
}

// Zones may report a solved board again while its completion is still waiting, and pending keeps
// such a report from starting a second one.
TEST(CowChickenRulesTest, ABattleBoardStartsItsCompletionOncePerOpening) {
    const struct {
        const char* behaviour;
        bool allActive;
        bool pending;
        bool starts;
    } cases[] = {
        {"solved, nothing pending: starts", true, false, true},
        {"solved while pending: nothing", true, true, false},
        {"not solved: nothing", false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CowChickenRules::RandomCheckStarts(c.allActive, c.pending), c.starts) << c.behaviour;
}
