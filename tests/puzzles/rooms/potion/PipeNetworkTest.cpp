/*
 * Checks, on plain lists and without a scene, the two steps that decide whether a run of pipes is
 * complete. Touching turns the positions of the ends into a list giving, for each end, the index
 * of the end it meets or NoEnd. Joined walks such a list from a first end to a last one, crossing
 * each piece through a second list of siblings. Both lists share one numbering of the ends.
 */
#include "puzzles/rooms/potion/PipeNetwork.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int None = PipeNetwork::NoEnd;

TEST(PipeNetworkTest, AnEndTouchesTheFirstOtherEndStrictlyWithinReach) {
    struct Case {
        std::string behaviour;
        std::vector<PipeNetwork::End> ends;
        float reach;
        // Entry i is the index of the end that end i touches. The relation need not be mutual: in
        // the three-end case end 2 touches end 0, while end 0 touches end 1.
        std::vector<int> touching;
    };
    // (0.3, 0.3) lies about 0.42 from the origin and touches; (0.4, 0.4) lies about 0.57 away and
    // does not, though each axis alone is within 0.5.
    const Case cases[] = {
        {"two ends on the same spot touch each other", {{0, 0}, {0, 0}}, 0.5f, {1, 0}},
        {"an end exactly at the reach does not touch", {{0, 0}, {0.5f, 0}}, 0.5f, {None, None}},
        {"an end just inside the reach touches", {{0, 0}, {0.49f, 0}}, 0.5f, {1, 0}},
        {"the distance is taken in the plane, across both axes", {{0, 0}, {0.3f, 0.3f}}, 0.5f, {1, 0}},
        {"diagonal beyond the reach", {{0, 0}, {0.4f, 0.4f}}, 0.5f, {None, None}},
        {"of two in reach, the first in the list wins", {{0, 0}, {0.3f, 0}, {0.1f, 0}}, 0.5f, {1, 0, 0}},
        {"an end alone touches nothing", {{0, 0}}, 0.5f, {None}},
        {"a lone end far off touches nothing while a pair touches",
         {{0, 0}, {5, 5}, {0, 0.2f}},
         0.5f,
         {2, None, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PipeNetwork::Touching(c.ends, c.reach), c.touching) << c.behaviour;
}

// The network of the cases below: end 0 is the source's, ends 1-2 and 3-4 are the two ends of two
// pieces, end 5 is the one before the flask.
TEST(PipeNetworkTest, TheChainJoinsOnlyWhenEveryPieceTouchesTheNext) {
    const std::vector<int> siblings{None, 2, 1, 4, 3, None};
    struct Case {
        std::string behaviour;
        std::vector<int> touching;
        int first, last;
        bool joined;
    };
    // The full line runs 0 to 1, across to 2, on to 3, across to 4, on to 5. In the far-piece case
    // 0 meets 3, crosses to 4 and meets 5, so piece 1-2 is left out without breaking the chain.
    const Case cases[] = {
        {"every piece in line: joined", {1, 0, 3, 2, 5, 4}, 0, 5, true},
        {"the source touches nothing: broken", {None, None, 3, 2, 5, 4}, 0, 5, false},
        {"the first piece's far end touches nothing: broken", {1, 0, None, None, 5, 4}, 0, 5, false},
        {"the last piece is turned away from the flask: broken", {1, 0, 3, 2, None, None}, 0, 5, false},
        {"the source straight onto the flask's end: joined", {5, None, None, None, None, 0}, 0, 5, true},
        {"the source onto the far piece, whose other end meets the flask's: joined",
         {3, None, None, 0, 5, 4},
         0,
         5,
         true},
        {"a chain that runs into an end without a sibling is broken",
         {2, None, 0, None, None, None},
         2,
         5,
         false},
        {"a first end outside the list: broken", {1, 0, 3, 2, 5, 4}, 9, 5, false},
        {"a negative first end: broken", {1, 0, 3, 2, 5, 4}, -1, 5, false},
        {"a last end outside the list is never reached", {1, 0, 3, 2, 5, 4}, 0, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PipeNetwork::Joined(c.first, c.last, c.touching, siblings), c.joined) << c.behaviour;
}

TEST(PipeNetworkTest, AChainThatLoopsBackOnItselfIsGivenUpAndCountsAsBroken) {
    // Two pieces touching each other at both ends: the walk goes round them for good.
    const std::vector<int> touching{1, 0, 3, 2, None};
    // From 0 the walk meets 1, crosses to 2, meets 3 and crosses back to 0. End 4 is never met, so
    // only the step limit ends the call.
    const std::vector<int> siblings{3, 2, 1, 0, None};
    EXPECT_FALSE(PipeNetwork::Joined(0, 4, touching, siblings));
}

TEST(PipeNetworkTest, AChainLongerThanTheStepLimitIsGivenUp) {
    // A source, then n pieces in line, then the flask's end: one step per piece.
    auto line = [](int pieces, std::vector<int>& touching, std::vector<int>& siblings) {
        // Piece p owns ends 1 + 2p and 2 + 2p, so 3 pieces make 8 ends and the flask's end is 7.
        const int ends = 2 + 2 * pieces;
        touching.assign(static_cast<std::size_t>(ends), None);
        siblings.assign(static_cast<std::size_t>(ends), None);
        for (int p = 0; p < pieces; ++p) {
            siblings[static_cast<std::size_t>(1 + 2 * p)] = 2 + 2 * p;
            siblings[static_cast<std::size_t>(2 + 2 * p)] = 1 + 2 * p;
        }
        for (int e = 0; e + 1 < ends; e += 2) {
            touching[static_cast<std::size_t>(e)] = e + 1;
            touching[static_cast<std::size_t>(e + 1)] = e;
        }
        return ends - 1;
    };
    struct Case {
        int pieces;
        bool joined;
    };
    // n pieces need n + 1 touches to get from end 0 to the last, so MaxChainSteps - 1 pieces take
    // exactly MaxChainSteps touches and are the longest line that still joins.
    for (const Case& c :
         {Case{3, true}, Case{PipeNetwork::MaxChainSteps - 1, true}, Case{PipeNetwork::MaxChainSteps, false},
          Case{PipeNetwork::MaxChainSteps + 5, false}}) {
        std::vector<int> touching, siblings;
        const int last = line(c.pieces, touching, siblings);
        EXPECT_EQ(PipeNetwork::Joined(0, last, touching, siblings), c.joined) << c.pieces << " pieces";
    }
}

} // namespace
