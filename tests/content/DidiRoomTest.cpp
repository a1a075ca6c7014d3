/*
 * Checks Didi's room by setting the hero on points of its floor and reading where he ends up and
 * which tiles are present. The fixture gives the save a fresh record, loads the room and keeps its
 * controller; the tests then go through StandAt, which moves the hero and steps the world so the
 * room can react. The controller's lists show what is wired and present, and its Floors() tells
 * the active colour and the chamber.
 */
#include "content/ContentPack.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "puzzles/rooms/didi/DidiPuzzleController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Didi's room entered by the developer jump with a fresh save.
class DidiRoomTest : public ::testing::Test {
protected:
    // At 30 frames a second, the three frames stepped in StandAt are a tenth of a second.
    TestWorld world{1.0f / 30.0f};

    DidiRoomTest() {
        content::RegisterContent(world.runtime);
        // The fresh save is in place before the scene loads, so the room is built from it and not
        // from one left by an earlier test.
        SaveData::current(std::make_shared<SaveData>());
        world.runtime.Scenes().LoadScene(content::DidiPuzzleScene);
        world.StepFrames(3);
        // This may yield null, and a googletest fatal assertion cannot be used in a constructor,
        // so each test asserts didi first.
        didi = world.runtime.FindObjectOfType<DidiPuzzleController>();
    }
    ~DidiRoomTest() override { SaveData::current(nullptr); }

    // Dereferences the instance unchecked, so it may be called only once the scene has loaded with
    // a hero in it.
    PlayerController& Hero() const { return *PlayerController::Instance(); }
    // Puts the hero down at a point and lets the contacts run.
    void StandAt(engine::Vector3 at) {
        Hero().GetTransform().SetPosition(at);
        world.StepFrames(3);
    }
    // A null reference counts as a mismatch. An empty list passes for either state, which is why
    // the wiring test checks that both colour lists hold something first.
    bool AllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) const {
        for (const engine::Ref<engine::Object>& object : objects)
            if (!object || object->ActiveSelf() != active) return false;
        return true;
    }

    DidiPuzzleController* didi = nullptr;
};

} // namespace

TEST_F(DidiRoomTest, TheRoomIsWiredWithThreeChambersTheFirstShownAndTheFloorBlue) {
    ASSERT_NE(didi, nullptr);
    ASSERT_NE(GameController::Instance(), nullptr);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    ASSERT_EQ(didi->rooms.size(), 3u);
    EXPECT_TRUE(didi->rooms[0]->ActiveSelf());
    EXPECT_FALSE(didi->rooms[1]->ActiveSelf());
    EXPECT_FALSE(didi->rooms[2]->ActiveSelf());
    EXPECT_FALSE(didi->redFloorsAndColliders.empty());
    EXPECT_FALSE(didi->blueFloorsAndColliders.empty());
    EXPECT_TRUE(AllActive(didi->redFloorsAndColliders, false));
    EXPECT_TRUE(AllActive(didi->blueFloorsAndColliders, true));
    EXPECT_TRUE(didi->savePuzzleController);
    EXPECT_TRUE(didi->item);
    EXPECT_TRUE(didi->coin);
    EXPECT_FALSE(didi->smokeTemplate.empty());
}

TEST_F(DidiRoomTest, TheToggleSwapsTheColoursAndARedStepOnBlueIsAFallBackToTheEntry) {
    ASSERT_NE(didi, nullptr);
    // Read before the hero is moved, as this is the point a fall has to bring him back to.
    const engine::Vector3 entry = Hero().GetTransform().Position();
    StandAt({-1.5f, -0.5f, 0.0f}); // the first chamber's blue tiles
    EXPECT_EQ(Hero().GetTransform().Position().x, -1.5f) << "blue tiles bear Zad while blue is present";
    StandAt({0.5f, -0.5f, 0.0f}); // the toggle
    EXPECT_TRUE(didi->Floors().RedActive());
    EXPECT_TRUE(AllActive(didi->redFloorsAndColliders, true));
    EXPECT_TRUE(AllActive(didi->blueFloorsAndColliders, false));
    StandAt({2.5f, -0.5f, 0.0f}); // a red tile, present now
    EXPECT_EQ(Hero().GetTransform().Position().x, 2.5f);
    StandAt({0.5f, -0.5f, 0.0f}); // back on the toggle: blue again
    EXPECT_FALSE(didi->Floors().RedActive());
    StandAt({2.5f, -0.5f, 0.0f}); // the red tile is gone
    // Compared in full and exactly: a fall puts the hero on the entry point itself, and blue stays
    // the active colour.
    EXPECT_EQ(Hero().GetTransform().Position(), entry);
    EXPECT_FALSE(didi->Floors().RedActive());
}

TEST_F(DidiRoomTest, TheGateLeadsToTheSecondChamberUnderTheFadeAndAFallThereReturnsToItsStart) {
    ASSERT_NE(didi, nullptr);
    StandAt({8.3f, -0.5f, 0.0f}); // the first chamber's gate
    // The wait is built from the controller's own fade times plus 0.2 seconds of slack, so it
    // follows when those times change.
    world.StepSeconds(DidiPuzzleController::CoveredSeconds + DidiPuzzleController::UncoveredSeconds + 0.2f);
    EXPECT_FALSE(didi->rooms[0]->ActiveSelf());
    EXPECT_TRUE(didi->rooms[1]->ActiveSelf());
    // Chambers count from zero, so 1 is the second one, in step with rooms[1].
    EXPECT_EQ(didi->Floors().Chamber(), 1);
    EXPECT_EQ(Hero().GetTransform().Position(), didi->posWhenStartRoom2);
    StandAt({19.5f, -0.5f, 0.0f}); // into the second chamber's dark
    EXPECT_EQ(Hero().GetTransform().Position(), didi->posWhenStartRoom2);
}
