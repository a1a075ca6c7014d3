/*
 * Checks how the spout releases its drops over time, using four plain objects without bodies, so a
 * drop moves only when the simulation or the test places it. StartSimulation shows the first drop
 * at once and the others follow at tenth-of-a-second steps; StopSimulation hides them and ends the
 * release. Shown counts the drops switched on.
 */
#include "puzzles/rooms/potion/WaterSimulation.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A spout with four drops, all switched off and lying about the board.
class WaterSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& board = world.CreateObject("Board");
        water = &board.AddComponent<WaterSimulation>();
        water->initialPosition = {1.0f, 2.0f};
        for (int i = 0; i < 4; ++i) {
            engine::Object& drop = board.CreateChild("Drop");
            // Away from the spout at (1, 2), so a drop found there later must have been moved by
            // the simulation.
            drop.transform.SetLocalPosition({5.0f, -3.0f, 0.0f});
            drop.SetActive(false);
            drops.push_back(&drop);
            water->particles.emplace_back(&drop);
        }
        world.StepFrames(1);
    }
    int Shown() const {
        int shown = 0;
        for (const engine::Object* drop : drops)
            shown += drop->ActiveSelf() ? 1 : 0;
        return shown;
    }

    TestWorld world{0.02f};
    WaterSimulation* water = nullptr;
    std::vector<engine::Object*> drops;
};

TEST_F(WaterSimulationTest, TheDropsGoOneAfterAnotherATenthOfASecondApartFromTheSpout) {
    water->StartSimulation();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FLOAT_EQ(drops[0]->transform.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(drops[0]->transform.LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(drops[3]->transform.LocalPosition().x, 1.0f) << "every drop waits at the spout";
    // The second drop is due at 0.1 s; the further 0.3 s below reach 0.41 s, past the third at 0.2
    // and the fourth at 0.3.
    world.StepSeconds(0.11f);
    EXPECT_EQ(Shown(), 2);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), 4);
}

TEST_F(WaterSimulationTest, StoppingPutsEveryDropAwayAtTheSpout) {
    water->StartSimulation();
    world.StepSeconds(0.15f);
    // Stands in for a fall, so the return to y = 2 can be seen.
    drops[0]->transform.SetLocalPosition({0.0f, -4.0f, 0.0f});
    water->StopSimulation();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FLOAT_EQ(drops[0]->transform.LocalPosition().y, 2.0f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), 0) << "the release stopped with it";
}

TEST_F(WaterSimulationTest, StartingAgainBeginsTheReleaseAnew) {
    water->StartSimulation();
    // Drops have gone at 0, 0.1 and 0.2 s, which makes three.
    world.StepSeconds(0.25f);
    ASSERT_EQ(Shown(), 3);
    water->StartSimulation();
    EXPECT_EQ(Shown(), 3) << "the drops already out stay out while the first goes again";
    // Counted from the restart, the fourth drop goes at 0.3 s and the release ends at 0.4 s, so
    // 0.35 lies between them and the next check, at 0.45, after both.
    world.StepSeconds(0.35f);
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(water->IsReleasing()) << "a tenth of a second after the last drop";
    world.StepSeconds(0.1f);
    EXPECT_FALSE(water->IsReleasing());
}

} // namespace
