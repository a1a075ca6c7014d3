/*
 * Orders a sliding block up and down in a simulated world and checks where it stands after each
 * move. Build makes the block with a climb of 4 units lasting one second, and the tests then step
 * the clock past or into that second and read the height.
 */
#include "tower/blocks/Movable.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

struct MovableTest : ::testing::Test {
    Movable& Build(bool fromWhereItStands) {
        engine::Object& object = world.CreateObject("Slab");
        object.transform.SetPosition({5.0f, 5.0f, 0.0f});
        // The object stays inactive until its fields are filled in, so it is activated with its
        // settings complete.
        object.SetActive(false);
        Movable& movable = object.AddComponent<Movable>();
        movable.initialPosition = {0.0f, 0.0f, 0.0f};
        movable.finalPosition = {0.0f, 4.0f, 0.0f};
        movable.movementDuration = 1.0f;
        movable.useStartingPositionAsInitialPosition = fromWhereItStands;
        // The listener captures this, so moves counts the events of every Movable that Build has
        // made for the test.
        movable.Moved.AddListener([this] { ++moves; });
        object.SetActive(true);
        world.StepFrames(1);
        return movable;
    }
    TestWorld world;
    int moves = 0;
};

TEST_F(MovableTest, ItStartsWhereItsInitialPositionSays) {
    const struct {
        const char* name;
        bool fromWhereItStands;
        engine::Vector3 start;
    } cases[] = {
        {"placed at the initial position", false, {0.0f, 0.0f, 0.0f}},
        {"the initial position taken from where it stands", true, {5.0f, 5.0f, 0.0f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Movable& movable = Build(test.fromWhereItStands);
        EXPECT_EQ(movable.GetTransform().Position(), test.start);
        EXPECT_EQ(movable.initialPosition, test.start);
    }
}

TEST_F(MovableTest, AMoveAlwaysStartsFromItsFarEnd) {
    Movable& movable = Build(false);
    movable.MoveToFinalPositino();
    world.StepSeconds(1.2f);
    EXPECT_NEAR(movable.GetTransform().Position().y, 4.0f, 1e-4f);
    movable.MoveToFinalPositino(); // already there: back to the start, and up again
    EXPECT_NEAR(movable.GetTransform().Position().y, 0.0f, 1e-4f);
    world.StepSeconds(0.5f);
    EXPECT_GT(movable.GetTransform().Position().y, 0.5f);
    EXPECT_LT(movable.GetTransform().Position().y, 3.5f);
    // 0.5 and 0.7 seconds make 1.2, past the one-second climb, so the return order finds the block
    // at rest on top.
    world.StepSeconds(0.7f);
    movable.MoveToStartingPosition();
    world.StepSeconds(1.2f);
    EXPECT_NEAR(movable.GetTransform().Position().y, 0.0f, 1e-4f);
    // Two climbs and one return make three moves. The jump back to the start belongs to the second
    // climb and raises no event of its own.
    EXPECT_EQ(moves, 3);
}

} // namespace
