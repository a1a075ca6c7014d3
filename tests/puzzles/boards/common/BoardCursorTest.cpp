/*
 * Tests the shared cursor behaviour through CountingCursor, a minimal subclass that counts action
 * presses and moves by the input. The rig supplies the input controller and the hero; the tests
 * step the world, send a press or a direction, and read the counter or the position. Presses are
 * heard only after a delay, so the time stepped before one decides the outcome.
 */
#include "puzzles/boards/common/BoardCursor.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// The smallest board cursor: it counts its actions and moves by the input at a fixed speed.
class CountingCursor final : public BoardCursor {
public:
    int actions = 0;

protected:
    void OnStart() override { ListenToActionLater(); }
    void OnFrame() override { GetTransform().SetPosition(GetTransform().Position() + InputStep(2.0f)); }
    void Hover(engine::Collider2D& /*other*/) override {}
    void OnAction() override { ++actions; }
};

TEST(BoardCursorTest, TheActionButtonCountsOnlyFromHalfASecondAfterTheCursorAsks) {
    TestWorld world;
    CountingCursor* cursor = nullptr;
    TowerRig rig(world,
                 [&](TowerRig& r) { cursor = &r.CreateObject("Cursor").AddComponent<CountingCursor>(); });
    world.StepSeconds(0.3f);
    rig.input->ActionPerformed.Invoke();
    EXPECT_EQ(cursor->actions, 0) << "the press that opened the board";
    world.StepSeconds(0.3f);
    rig.input->ActionPerformed.Invoke();
    EXPECT_EQ(cursor->actions, 1);
    EXPECT_EQ(cursor->inputController.Get(), rig.input) << "found through the hub's registry";
    // Once destroyed, the cursor must not be read through this pointer, so no expectation follows
    // the last Invoke: a listener left behind would call into a destroyed object.
    cursor->GetObject().SetActive(false);
    engine::Destroy(cursor->GetObject());
    world.StepFrames(1);
    rig.input->ActionPerformed.Invoke(); // a gone cursor is never called
}

TEST(BoardCursorTest, ItMovesByTheHerosMovementInputAndStandsStillWithout) {
    TestWorld world;
    CountingCursor* cursor = nullptr;
    TowerRig rig(world,
                 [&](TowerRig& r) { cursor = &r.CreateObject("Cursor").AddComponent<CountingCursor>(); });
    world.StepFrames(1);
    const engine::Vector3 start = cursor->GetTransform().Position();
    rig.hero->MovementDirection({1, -0.5f});
    world.StepSeconds(1.0f);
    const engine::Vector3 moved = cursor->GetTransform().Position();
    // At speed 2 for one second, input 1 gives 2 units and -0.5 gives -1. The y tolerance is about
    // half that of x, like the distance.
    EXPECT_NEAR(moved.x - start.x, 2.0f, 0.11f);
    EXPECT_NEAR(moved.y - start.y, -1.0f, 0.06f);
    EXPECT_EQ(moved.z, start.z);
    rig.hero->MovementDirection({});
    world.StepSeconds(0.5f);
    EXPECT_EQ(cursor->GetTransform().Position(), moved);
}

} // namespace
