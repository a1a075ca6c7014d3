/*
 * Checks the floor plate that moves the hero to a destination. The fixture creates the plate and a
 * target but does not link them, so a test chooses between a working plate and one without a
 * destination.
 */
#include "puzzles/rooms/finalstage/TeleportFloorMinidungeon.h"
#include "engine/core/Object.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class TeleportFloorMinidungeonTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        rig = std::make_unique<TowerRig>(*world, [this](TowerRig& r) {
            engine::Object& target = r.CreateObject("Destination");
            // The depth of 4 is there to be ignored: the hero has to arrive at depth 0 whatever
            // the target's own depth is.
            target.transform.SetPosition({12.0f, -3.0f, 4.0f});
            destination = &target.transform;
            plate = &r.CreateObject("Plate").AddComponent<TeleportFloorMinidungeon>();
        });
        world->StepFrames(1);
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    engine::Transform* destination = nullptr;
    TeleportFloorMinidungeon* plate = nullptr;
};

TEST_F(TeleportFloorMinidungeonTest, ZadRollingArrivesAtTheDestinationOnTheGroundWithThePlatesSound) {
    plate->destination = destination;
    rig->hero->GetObject().transform.SetPosition({1.0f, 1.0f, 0.0f});
    // A roll in progress is the state to start from, so that its end can be seen after the
    // teleport.
    rig->hero->isRolling = true;
    plate->TeleportToDestination();
    EXPECT_FALSE(rig->hero->isRolling) << "the roll ends on the plate";
    const engine::Vector3 at = rig->hero->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(at.x, 12.0f);
    EXPECT_FLOAT_EQ(at.y, -3.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f) << "always at depth 0";
    EXPECT_EQ(rig->Played(TeleportFloorMinidungeon::PlateSound), 1);
    // Only the start of the position is matched, which keeps the check independent of how the
    // remaining coordinates are printed.
    EXPECT_TRUE(world->log.Contains("Teleport to (12"));
}

TEST_F(TeleportFloorMinidungeonTest, APlateWithoutADestinationLeavesZadWhereHeIs) {
    rig->hero->GetObject().transform.SetPosition({1.0f, 1.0f, 0.0f});
    // The plate's destination is still null here, so the call has to log an error and return
    // before it moves the hero or plays the sound.
    plate->TeleportToDestination();
    EXPECT_FLOAT_EQ(rig->hero->GetObject().transform.Position().x, 1.0f);
    EXPECT_TRUE(world->log.Contains(engine::LogLevel::Error, "has no destination"));
    EXPECT_EQ(rig->Played(TeleportFloorMinidungeon::PlateSound), 0);
}

} // namespace
