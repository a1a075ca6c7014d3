/*
 * Tests the hall of blocks from its bowls and beam to its doors, its heads-up display and its
 * return from a save. Enter installs a save, loads the hall and finds its reward controller, so a
 * test that needs earlier progress fills the save before calling it. Bowls are lit through their
 * interaction event and not by walking the hero, and time is stepped so that each change can
 * spread to the beam, the eye and the reward.
 */
#include "content/ContentPack.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tests/support/TestWorld.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/DarkLevelController.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/HoleSwitch.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The hall of blocks entered by the developer jump.
class BlocksHallTest : public ::testing::Test {
protected:
    // At 30 frames a second, the 0.6 seconds waited after lighting a bowl come to 18 frames.
    TestWorld world{1.0f / 30.0f};

    BlocksHallTest() { content::RegisterContent(world.runtime); }
    ~BlocksHallTest() override { SaveData::current(nullptr); }

    // The default argument is evaluated at each call, so every Enter without a save gets a new one
    // of its own.
    void Enter(std::shared_ptr<SaveData> save = std::make_shared<SaveData>()) {
        // The save is made current before the scene loads, so the hall's objects find it when they
        // start.
        SaveData::current(std::move(save));
        world.runtime.Scenes().LoadScene(content::BlocksHallScene);
        world.StepFrames(3);
        reward = world.runtime.FindObjectOfType<PuzzleRewardController>();
        ASSERT_NE(reward, nullptr);
    }
    engine::Object& Named(const std::string& name) const {
        engine::Object* object = world.runtime.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    Chalice& Bowl(int index) const {
        return *Named("FireBowl" + std::to_string(index)).GetComponent<Chalice>();
    }
    void Light(int index) {
        // Invokes the event that an interaction would raise, so neither the hero's position nor a
        // key press matters here.
        Named("FireBowl" + std::to_string(index))
            .GetComponentInChildren<InteractionSource>()
            ->InteractionReceived.Invoke();
        world.StepSeconds(0.6f);
    }
    // The beam's object sleeps until the bowls burn, so it is looked for among the inactive too.
    bool BeamOn() const {
        const std::vector<LaserController*> beams = world.runtime.FindObjectsOfType<LaserController>(true);
        EXPECT_EQ(beams.size(), 1u);
        return !beams.empty() && beams.front()->GetObject().ActiveSelf();
    }

    PuzzleRewardController* reward = nullptr;
};

TEST_F(BlocksHallTest, TheBeamWakesOnlyWhenEveryBowlBurns) {
    Enter();
    Light(0);
    Light(1);
    EXPECT_FALSE(BeamOn()); // the bowls said "out" as they were made: that is not a bowl fewer to light
    // A lit bowl offers itself no more, so it cannot be counted twice.
    EXPECT_FALSE(Bowl(1).interactableModule->ActiveSelf());
    Light(2);
    EXPECT_TRUE(BeamOn());
    world.StepSeconds(0.2f);
    CatEyesController* eye = Named("EyeTarget").GetComponent<CatEyesController>();
    EXPECT_TRUE(eye->eyeOn); // the mirrors carry the beam to the eye
    world.StepSeconds(1.5f);
    EXPECT_TRUE(reward->IsSolved());
    // Leaves ample time after the solution, then requires that no action is still holding the
    // hero.
    world.StepSeconds(12.0f);
    EXPECT_TRUE(PlayerController::Instance()->currentPlayerActionsCalls.empty());
}

TEST_F(BlocksHallTest, TheLockedDoorStaysShutAndTheHudShowsTheHallsNameAndMeter) {
    Enter();
    Door* locked = Named("LockedDoor").GetComponent<Door>();
    // Both ways of opening are tried, and the door's object must still be active, which is how a
    // shut door shows.
    locked->Open();
    locked->OpenImmediately();
    world.StepSeconds(0.6f);
    EXPECT_TRUE(locked->doorObject->ActiveSelf());
    GameController* hub = GameController::Instance();
    ASSERT_TRUE(hub->puzzleNameDisplayController);
    EXPECT_EQ(hub->puzzleNameDisplayController->currentPuzzleName, "Tower_Room_Blocks");
    ASSERT_TRUE(hub->darkCounter);
    EXPECT_TRUE(hub->darkCounter->onSprite->GetObject().ActiveSelf()); // a tower scene
    EXPECT_FLOAT_EQ(hub->darkCounter->Fill(), 0.0f);
}

TEST_F(BlocksHallTest, ASolvedHallComesBackSolvedWithItsHoleFilledFromTheSlot) {
    // One save carries both the room's finished record and the filled hole's chest record, each
    // found again by its own index.
    auto save = std::make_shared<SaveData>();
    TowerQuestSaveData record;
    record.ID = content::BlocksHallRoomIndex;
    record.IsItDone = 1;
    save->Dungeonquest.push_back(record);
    ChestSaveData hole;
    hole.id = content::BlocksHallHoleRecord;
    hole.hasBeenOpened = 1;
    save->ChestSaveData.push_back(hole);
    Enter(save);
    EXPECT_TRUE(reward->IsSolved());
    EXPECT_FALSE(Named("PlateDoor").GetComponent<Door>()->doorObject->ActiveSelf());
    Door* statueDoor = Named("StatueDoor").GetComponent<Door>();
    EXPECT_FALSE(statueDoor->doorObject->ActiveSelf());
    // Open and locked are separate states: this door's object is gone although the door still
    // counts as locked.
    EXPECT_TRUE(statueDoor->locked);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Bowl(i).currentState, Enums::OnOffStates::On);
    // No bowl is lit in this test, so the burning bowls and the beam come from the save alone.
    EXPECT_TRUE(BeamOn());
}

} // namespace
