/*
 * Runs the pipe check on real objects in a small test world: the positions and angles of the ends
 * decide which doors meet, and the controller blocks or opens them to match. Build lays out one
 * spout, one piece and one outlet; the tests then turn the piece, step frames so that the check
 * runs, and read the path and the doors.
 */
#include "puzzles/rooms/potion/PipesController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "puzzles/rooms/potion/PipeDoor.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A network as a board lays it, switched on in one go: the spout's mouth, one turnable piece a step
// below it, and the outlet's end under the piece.
class PipesControllerTest : public ::testing::Test {
protected:
    PipeDoor& End(engine::Object& parent, const std::string& name, float y, bool forceOpen = false) {
        engine::Object& end = parent.CreateChild(name);
        end.transform.SetLocalPosition({0.0f, y, 0.0f});
        end.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.06f};
        PipeDoor& door = end.AddComponent<PipeDoor>();
        door.forceOpen = forceOpen;
        return door;
    }
    void Build(float pieceAngle, bool outletForcedOpen = false) {
        engine::Object& root = world.CreateObject("Pipes");
        // The network stays off until every end exists and firstDoor and lastDoor are set, so the
        // controller starts on a complete layout.
        root.SetActive(false);
        pipes = &root.AddComponent<PipesController>();
        engine::Object& spout = root.CreateChild("Spout");
        pipes->firstDoor = &End(spout, "Mouth", 0.0f);
        piece = &root.CreateChild("Tube");
        // With its ends 0.6 above and below its centre, the upright piece reaches from y 0 to y
        // -1.2, exactly onto the mouth and the inlet.
        piece->transform.SetLocalPosition({0.0f, -0.6f, 0.0f});
        piece->transform.SetLocalEulerAngles({0.0f, 0.0f, pieceAngle});
        top = &End(*piece, "EndTop", 0.6f);
        bottom = &End(*piece, "EndBottom", -0.6f);
        engine::Object& outlet = root.CreateChild("Outlet");
        outlet.transform.SetLocalPosition({0.0f, -1.2f, 0.0f});
        last = &End(outlet, "Inlet", 0.0f, outletForcedOpen);
        pipes->lastDoor = last;
        root.SetActive(true);
        world.StepFrames(2);
    }

    TestWorld world{1.0f / 60.0f};
    PipesController* pipes = nullptr;
    engine::Object* piece = nullptr;
    PipeDoor* top = nullptr;
    PipeDoor* bottom = nullptr;
    PipeDoor* last = nullptr;
};

TEST_F(PipesControllerTest, TheFlasksEndOpensOnlyWhileThePieceJoinsTheSpoutToIt) {
    struct Case {
        std::string behaviour;
        float angle;
        bool joined;
    };
    // At 180 degrees the two ends swap places and still land on the doors. At 90 they lie about
    // 0.85 from them; at 20 they shift by only about 0.21.
    const Case cases[] = {
        {"standing: joined", 0.0f, true},
        {"upside down: joined", 180.0f, true},
        {"lying across: broken", 90.0f, false},
        {"a little off stays within reach", 20.0f, true},
    };
    for (const Case& c : cases) {
        Build(c.angle);
        EXPECT_EQ(pipes->IsFullPathConnected(), c.joined) << c.behaviour;
        EXPECT_EQ(last->IsBlocked(), !c.joined) << c.behaviour;
        EXPECT_EQ(pipes->firstDoor->IsBlocked(), !c.joined) << c.behaviour << ": the mouth meets the piece";
        // The old network goes, with a frame to carry that out, before the next case builds its
        // own at the same spot. The fixture's pointers are stale until that Build sets them again.
        world.runtime.Destroy(pipes->GetObject());
        world.StepFrames(1);
    }
}

TEST_F(PipesControllerTest, EveryEndOfTheNetworkIsFoundAndKnowsItsOtherEnd) {
    Build(0.0f);
    EXPECT_EQ(pipes->Doors().size(), 4u);
    EXPECT_EQ(top->SiblingDoor(), bottom);
    EXPECT_EQ(bottom->SiblingDoor(), top);
    // The inlet is the only door under its parent, so it has no other end to lead on to.
    EXPECT_EQ(last->SiblingDoor(), nullptr);
    EXPECT_EQ(top->ConnectedDoor(), pipes->firstDoor.Get());
}

TEST_F(PipesControllerTest, TurningThePieceAwayBlocksTheFlasksEndAgain) {
    Build(0.0f);
    ASSERT_TRUE(pipes->IsFullPathConnected());
    piece->transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    world.StepFrames(1);
    EXPECT_FALSE(pipes->IsFullPathConnected());
    EXPECT_TRUE(last->IsBlocked());
    EXPECT_TRUE(top->IsBlocked());
}

TEST_F(PipesControllerTest, AnEndThatIsAlwaysOpenIsNeverClosedByTheCheck) {
    // The piece lies across, so the path itself is still reported broken; forceOpen changes only
    // whether the inlet gets blocked.
    Build(90.0f, true);
    EXPECT_FALSE(pipes->IsFullPathConnected());
    EXPECT_FALSE(last->IsBlocked());
}

} // namespace
