/*
 * Runs the emitter link rules on plain data, without a world or physics. Chain holds the links and
 * a table of what each beam hits; every frame it hands each link its hit, and the rules light
 * links, join them through their front and back pointers or put them out. Tests change the table
 * or start a turn between frames, then compare the lit links, written as a string of ones and
 * zeros.
 */
#include "puzzles/boards/unicorn/UnicornLaserRules.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A board of emitters whose beams hit what a test says, run frame by frame in a given order.
struct Chain {
    // Links point at one another inside this vector, so it is sized once and must not grow
    // afterwards; a copied Chain would still point into the old one.
    std::vector<LaserLink> links;
    std::vector<int> aims; // per emitter: the emitter its beam hits, Goal, Nothing or Other
    static constexpr int Goal = -1;
    static constexpr int Nothing = -2;
    static constexpr int Other = -3;
    int goalFrames = 0;

    // The size is read before the aims are moved away, because links is declared above aims. At
    // least one aim is needed, since the first link is always made the start.
    explicit Chain(std::vector<int> aimsIn) : links(aimsIn.size()), aims(std::move(aimsIn)) {
        links[0].isStartLaser = true;
        for (LaserLink& link : links)
            UnicornLaserRules::Start(link);
    }
    LaserHit HitOf(int i) {
        const int aim = aims[static_cast<std::size_t>(i)];
        if (aim == Goal) return {LaserHit::Kind::Goal, nullptr};
        if (aim == Nothing) return {};
        if (aim == Other) return {LaserHit::Kind::Other, nullptr};
        // Any other value is taken as an index into links without a check.
        return {LaserHit::Kind::Emitter, &links[static_cast<std::size_t>(aim)]};
    }
    // The emitters run last to first, so a link lit this frame shoots only from the next.
    void Frame() {
        // With aims {1, 2, Goal} the first frame gives "110": 2 and 1 run while dark, then 0
        // lights 1. The second gives "111". Run first to last, the whole chain would light in one
        // frame.
        for (int i = static_cast<int>(links.size()) - 1; i >= 0; --i)
            if (UnicornLaserRules::Frame(links[static_cast<std::size_t>(i)], HitOf(i)).reachedGoal)
                ++goalFrames;
    }
    std::string Lit() const {
        std::string out;
        for (const LaserLink& link : links)
            out += link.enabled ? '1' : '0';
        return out;
    }
};

struct ChainCase {
    const char* behaviour;
    std::vector<int> aims;
    // One string per frame; their number also decides how many frames the case runs.
    std::vector<std::string> litAfterEachFrame;
};

class UnicornChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(UnicornChainTest, TheChainLightsOneLinkAFrame) {
    const ChainCase& c = GetParam();
    Chain chain(c.aims);
    for (const std::string& lit : c.litAfterEachFrame) {
        chain.Frame();
        EXPECT_EQ(chain.Lit(), lit) << c.behaviour;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, UnicornChainTest,
    ::testing::Values(
        ChainCase{"start to 1 to 2 to the goal", {1, 2, Chain::Goal}, {"110", "111", "111"}},
        ChainCase{"a beam that meets no emitter lights nothing", {Chain::Other, Chain::Goal}, {"10", "10"}},
        ChainCase{"a beam on the start emitter does not link it", {1, 0}, {"11", "11"}},
        ChainCase{"an emitter already fed keeps its one feeder", {1, 2, 1}, {"110", "111", "111"}},
        ChainCase{"a beam that hits nothing lights nothing", {Chain::Nothing, Chain::Goal}, {"10", "10"}}));

TEST(UnicornChainTest, ABeamThatHitsNothingLeavesAnEmitterFedBeforeLit) {
    Chain chain({1, Chain::Goal});
    chain.Frame();
    ASSERT_EQ(chain.Lit(), "11");
    // Only the aim changes and no turn begins, so the link made before stays. Five frames rule out
    // a light that merely goes out late.
    chain.aims[0] = Chain::Nothing;
    for (int f = 0; f < 5; ++f)
        chain.Frame();
    EXPECT_EQ(chain.Lit(), "11");
}

TEST(UnicornChainTest, TurningAnEmitterPutsOutWhatItFedAtOnceAndTheRestLinkByLink) {
    Chain chain({1, 2, 3, Chain::Goal});
    for (int f = 0; f < 4; ++f)
        chain.Frame();
    ASSERT_EQ(chain.Lit(), "1111");
    LaserLink* putOut = nullptr;
    // BeginTurn hands back the link it put out, so the caller learns which emitter went dark
    // without searching for it.
    ASSERT_TRUE(UnicornLaserRules::BeginTurn(chain.links[0], putOut));
    EXPECT_EQ(putOut, &chain.links[1]);
    EXPECT_EQ(chain.Lit(), "1011") << "the fed emitter goes dark at once";
    chain.Frame();
    // Run last to first: 3 and 2 still see their feeders lit, then 1 (unfed) puts out 2.
    EXPECT_EQ(chain.Lit(), "1001");
    // Link 3 now finds its feeder 2 dark since the frame before and goes out too. The start stays
    // lit, though it is the one turning.
    chain.Frame();
    EXPECT_EQ(chain.Lit(), "1000");
}

TEST(UnicornChainTest, AClickWhileTurningIsIgnoredAndTheEndOfTheTurnLetsItLinkAgain) {
    Chain chain({1, Chain::Goal});
    chain.Frame();
    LaserLink* putOut = nullptr;
    ASSERT_TRUE(UnicornLaserRules::BeginTurn(chain.links[0], putOut));
    EXPECT_FALSE(UnicornLaserRules::BeginTurn(chain.links[0], putOut)) << "the second click turns nothing";
    chain.Frame();
    EXPECT_EQ(chain.Lit(), "10") << "a turning emitter shoots no beam";
    UnicornLaserRules::EndTurn(chain.links[0]);
    chain.Frame();
    EXPECT_EQ(chain.Lit(), "11");
}

TEST(UnicornChainTest, TheBeamIsOnTheGoalFromTheFrameAfterItsEmitterIsLit) {
    Chain chain({1, Chain::Goal});
    // Link 1 runs first and is still dark, then the start lights it, so this frame counts nothing
    // for the goal. The next two count one each.
    chain.Frame();
    EXPECT_EQ(chain.goalFrames, 0);
    chain.Frame();
    chain.Frame();
    EXPECT_EQ(chain.goalFrames, 2);
}

TEST(UnicornChainTest, ClosingTheBoardUndoesTheLinksExceptTheOneFedByTheStart) {
    Chain chain({1, 2, Chain::Goal});
    chain.Frame();
    chain.Frame();
    ASSERT_EQ(chain.Lit(), "111");
    // The start keeps its front link, so 1 stays lit, while 1 lets go of 2 and 2 forgets its
    // feeder: "111" becomes "110".
    for (LaserLink& link : chain.links)
        UnicornLaserRules::Deactivate(link);
    EXPECT_EQ(chain.Lit(), "110");
    EXPECT_EQ(chain.links[0].laserFront, &chain.links[1]);
    EXPECT_EQ(chain.links[1].laserFront, nullptr);
    EXPECT_EQ(chain.links[2].laserBack, nullptr);
}

TEST(UnicornChainTest, TheBoardNeedsEveryEmitterLit) {
    // Nothing aims at the third emitter, so the frame leaves "110": the first two links pass the
    // check and all three do not.
    Chain chain({1, Chain::Goal, Chain::Nothing});
    chain.Frame();
    const LaserLink* links[] = {&chain.links[0], &chain.links[1], &chain.links[2]};
    EXPECT_FALSE(UnicornLaserRules::AllLit(links, 3));
    EXPECT_TRUE(UnicornLaserRules::AllLit(links, 2));
    // An empty entry counts as unlit instead of being skipped.
    const LaserLink* missing[] = {&chain.links[0], nullptr};
    EXPECT_FALSE(UnicornLaserRules::AllLit(missing, 2));
}

// A beam rests on the goal frame after frame; this latch turns that into one report, and Rearm
// allows exactly one more.
TEST(LaserGoalTest, TheGoalReportsOnceUntilAFailedCheckRearmsIt) {
    LaserGoal goal;
    EXPECT_TRUE(goal.Arrive());
    EXPECT_FALSE(goal.Arrive());
    EXPECT_FALSE(goal.Arrive());
    goal.Rearm();
    EXPECT_TRUE(goal.Arrive());
}

} // namespace
