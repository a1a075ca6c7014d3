/*
 * Tests the rule of the torch puzzle on its own, without bowls or a world. Restart picks one of
 * the authored orders by index, Add judges each lit bowl against it, and ClueTorch names the bowl
 * to hint at. Restart has to come before the first Add, since it selects the order that the
 * numbers are compared with.
 */
#include "puzzles/rooms/finalstage/TorchOrder.h"
#include "engine/core/Log.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Verdict = TorchOrder::Verdict;

// Builds a four-bowl puzzle with the given order already drawn; the index is passed in, so no
// chance is involved.
TorchOrder Room(std::vector<std::vector<int>> orders, int drawn) {
    TorchOrder order;
    order.orders = std::move(orders);
    order.torchCount = 4;
    order.Restart(drawn);
    return order;
}

TEST(TorchOrderTest, TheBowlsLitAreTestedAsAPrefixOfTheDrawnOrder) {
    struct Case {
        std::string behaviour;
        std::vector<int> lit;
        std::vector<Verdict> verdicts;
    };
    // With the order 3, 1, 4, 2, lighting 3 and 1 matches the first two places, while a 2 in third
    // place meets the 4 and is wrong. The fourth match returns Solved instead of Right.
    const Case cases[] = {
        {"right first two keep burning", {3, 1}, {Verdict::Right, Verdict::Right}},
        {"a wrong third puts all out", {3, 1, 2}, {Verdict::Right, Verdict::Right, Verdict::Wrong}},
        {"a wrong first bowl is wrong at once", {1}, {Verdict::Wrong}},
        {"the four in order solve on the fourth",
         {3, 1, 4, 2},
         {Verdict::Right, Verdict::Right, Verdict::Right, Verdict::Solved}},
        {"after the solve every lighting is accepted",
         {3, 1, 4, 2, 1, 2},
         {Verdict::Right, Verdict::Right, Verdict::Right, Verdict::Solved, Verdict::Right, Verdict::Right}},
    };
    for (const Case& c : cases) {
        TorchOrder order = Room({{3, 1, 4, 2}}, 0);
        for (std::size_t i = 0; i < c.lit.size(); ++i)
            EXPECT_EQ(order.Add(c.lit[i]), c.verdicts[i]) << c.behaviour << ", bowl " << i;
    }
}

TEST(TorchOrderTest, OnlyTheFirstFourEntriesOfALongerOrderCount) {
    // The order has five entries but torchCount is 4, so the solve comes with bowl 3 and the
    // trailing 2 is not needed.
    TorchOrder order = Room({{2, 4, 1, 3, 2}}, 0);
    for (int torch : {2, 4, 1})
        EXPECT_EQ(order.Add(torch), Verdict::Right);
    EXPECT_EQ(order.Add(3), Verdict::Solved);
    EXPECT_TRUE(order.alreadyDone);
}

TEST(TorchOrderTest, ARestartForgetsTheLitBowlsButNotASolve) {
    TorchOrder order = Room({{1, 2, 3, 4}, {4, 3, 2, 1}}, 0);
    order.Add(1);
    // Switches to the second order after one right bowl of the first. Bowl 1 was right a moment
    // ago and is wrong now.
    order.Restart(1);
    EXPECT_TRUE(order.torchesCurrentOrder.empty());
    EXPECT_EQ(order.Add(1), Verdict::Wrong) << "the new order begins with 4";
    // Bowl numbers count from 1 and the clue is an index from 0, so an order that begins with bowl
    // 4 gives 3.
    EXPECT_EQ(order.ClueTorch(), 3);
}

// Authored orders are read only within their bounds: what cannot be played is an error in the log,
// never a read past the end.
TEST(TorchOrderTest, UnplayableAuthoredOrdersAreLoggedAndNeverReadOutOfRange) {
    struct Case {
        std::string behaviour;
        std::vector<std::vector<int>> orders;
        int drawn;
        // Restart tells whether there was an order at the drawn index, not whether it can be
        // solved: a short or empty order still gives true and is reported in the log.
        bool restarted;
        // Index of the first bowl in the order, or -1 when there is none to point at. The order
        // {2, 1} gives 2 - 1 = 1, and bowl 7 of 4 gives -1.
        int clue;
        std::vector<int> lit;
        // Verdict of the last bowl lit. Bowl 7 is Right although it does not exist, because Add
        // compares the number with the order and not with the bowls.
        Verdict last;
        const char* logged;
    };
    const Case cases[] = {
        {"no orders at all: nothing drawn, every bowl wrong",
         {},
         0,
         false,
         -1,
         {1},
         Verdict::Wrong,
         "no order 0 among 0"},
        {"a draw past the orders", {{1, 2, 3, 4}}, 1, false, -1, {1}, Verdict::Wrong, "no order 1 among 1"},
        {"an order of two: a third bowl is wrong",
         {{2, 1}},
         0,
         true,
         1,
         {2, 1, 3},
         Verdict::Wrong,
         "names fewer than 4 bowls"},
        {"a clue bowl that is not there",
         {{7, 1, 2, 3}},
         0,
         true,
         -1,
         {7},
         Verdict::Right,
         "no bowl numbered 7"},
        {"an empty order: no clue, every bowl wrong", {{}}, 0, true, -1, {1}, Verdict::Wrong, "fewer than 4"},
    };
    for (const Case& c : cases) {
        // Opened before Restart and anew for each case, so the error that is looked for must come
        // from this case.
        engine::LogCapture log;
        TorchOrder order;
        order.orders = c.orders;
        order.torchCount = 4;
        EXPECT_EQ(order.Restart(c.drawn), c.restarted) << c.behaviour;
        EXPECT_EQ(order.ClueTorch(), c.clue) << c.behaviour;
        Verdict last = Verdict::Right;
        for (int torch : c.lit)
            last = order.Add(torch);
        EXPECT_EQ(last, c.last) << c.behaviour;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.behaviour;
        // Two right bowls of a two-bowl order do not solve it either, as a solve takes as many
        // matches as torchCount.
        EXPECT_FALSE(order.alreadyDone) << c.behaviour;
    }
}

} // namespace
