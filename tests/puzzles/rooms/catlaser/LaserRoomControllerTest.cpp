/*
 * Checks the cat statue's room from its opening tutorial to its reward. A new room holds the hero
 * and shows the camera for a while, then closes the eyes; opening both eyes later completes the
 * record, sends one report and runs a second camera scene that ends with the key item. A solved
 * room skips all this and is restored from its record. The tests set the eye flags directly and
 * step time through the timed scenes.
 */
#include "puzzles/rooms/catlaser/LaserRoomController.h"
#include "engine/core/Object.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/CatEyesController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cat statue's room: its two eyes (opened by hand here, as the beams would), the camera, the
// reward objects and the cage.
class LaserRoomControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 29;

    // Call it once per test: world is a plain member and is not renewed here.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig = std::make_unique<TowerRig>(world, [this, records](TowerRig& r) {
            r.Records() = records;
            // The cage has to exist before the room, whose cagePuzzle field points into it.
            cage = std::make_unique<CageRig>(r);
            engine::Object& roomObject = r.CreateHidden("CatRoom");
            room = &roomObject.AddComponent<LaserRoomController>();
            room->RoomIndex = Room;
            room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            left = &r.CreateObject("LeftEye").AddComponent<CatEyesController>();
            right = &r.CreateObject("RightEye").AddComponent<CatEyesController>();
            room->LeftEye = engine::Ref<CatEyesController>(left);
            room->RigthEye = engine::Ref<CatEyesController>(right);
            camera = &r.CreateHidden("Camera");
            // Created visible, so finding it hidden after Build proves that the room hid it.
            keyItem = &r.CreateObject("KeyItem");
            coin = &r.CreateHidden("Coin");
            room->cameraTutorial = engine::Ref<engine::Object>(camera);
            room->KeyItem = engine::Ref<engine::Object>(keyItem);
            room->Coin = engine::Ref<engine::Object>(coin);
            roomObject.SetActive(true);
        });
        world.StepFrames(2);
    }
    bool Held() const { return rig->Holds(std::string(LaserRoomController::HeroKey)); }

    TestWorld world{1.0f / 30.0f};
    std::unique_ptr<TowerRig> rig;
    // Declared after rig and world, so it is destroyed before the two it was built on.
    std::unique_ptr<CageRig> cage;
    LaserRoomController* room = nullptr;
    CatEyesController* left = nullptr;
    CatEyesController* right = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* keyItem = nullptr;
    engine::Object* coin = nullptr;
};

TEST_F(LaserRoomControllerTest, TheFirstVisitAppendsTheRecordAndTheTutorialClosesBothEyes) {
    Build();
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].QuestName, "CatPuzzle");
    EXPECT_FALSE(keyItem->ActiveSelf());
    // Opens one eye only, because both together would finish the room. The tutorial has to close
    // it again.
    left->eyeOn = true;
    right->eyeOn = false;
    // Timeline from here: held with the camera on by 1.1 s, eyes closed by 2.1 s, camera off and
    // hero free by 3.1 s.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(camera->ActiveSelf());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(left->eyeOn);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(Held());
}

TEST_F(LaserRoomControllerTest, BothEyesOpenFinishTheRoomOnceWithOneReport) {
    Build();
    world.StepSeconds(3.5f); // the tutorial is over
    left->eyeOn = true;
    // One open eye is not enough, however many frames pass; the second one completes the record
    // and sends the report within a single frame.
    world.StepFrames(3);
    EXPECT_TRUE(rig->AnalyticsSent().empty());
    right->eyeOn = true;
    world.StepFrames(1);
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // The reward scene has its own delay: the save is already done, while the hold and the camera
    // follow by 1.1 s and the key item is out by 3.1 s.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(camera->ActiveSelf());
    world.StepSeconds(2.0f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(keyItem->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_FALSE(Held());
    // Closed and opened again in the same visit: nothing more.
    left->eyeOn = false;
    world.StepFrames(2);
    left->eyeOn = true;
    // Longer than the 3.1 s the whole reward scene took, so a second fanfare would have had time
    // to play.
    world.StepSeconds(4.0f);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
}

TEST_F(LaserRoomControllerTest, ASolvedRoomSkipsTheTutorialAndIsRestoredByItsRecord) {
    struct Case {
        std::string behaviour;
        int itemTaken;
        bool keyItem, cageDown;
    };
    const Case cases[] = {
        {"reward still caged: shown in the open cage", 0, true, true},
        {"reward taken: hidden, the cage still up", 1, false, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own world and rig, since Build would reuse the fixture's world. The
        // room gets no eyes and no coin, so a solved room has to start without them.
        TestWorld fresh{1.0f / 30.0f};
        TowerRig freshRig(fresh, [&](TowerRig& r) {
            // The 1 marks the room as done; the last argument says whether the reward was taken,
            // and that alone separates the two cases.
            r.Records() = {TowerRig::Record(Room, "CatPuzzle", 1, 0, c.itemTaken)};
            cage = std::make_unique<CageRig>(r);
            engine::Object& roomObject = r.CreateObject("CatRoom");
            room = &roomObject.AddComponent<LaserRoomController>();
            room->RoomIndex = Room;
            room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            keyItem = &r.CreateHidden("KeyItem");
            room->KeyItem = engine::Ref<engine::Object>(keyItem);
            camera = &r.CreateHidden("Camera");
            room->cameraTutorial = engine::Ref<engine::Object>(camera);
        });
        // An unsolved room holds the hero by 1.1 s, so a tutorial started by mistake would have
        // begun by now.
        fresh.StepSeconds(2.5f);
        EXPECT_EQ(keyItem->ActiveSelf(), c.keyItem) << c.behaviour;
        EXPECT_EQ(cage->cage->IsCageDown(), c.cageDown) << c.behaviour;
        EXPECT_FALSE(camera->ActiveSelf()) << c.behaviour; // no tutorial
        EXPECT_FALSE(freshRig.Holds(std::string(LaserRoomController::HeroKey))) << c.behaviour;
        // The cage is a fixture member and would otherwise outlive freshRig and fresh, which end
        // with this pass of the loop.
        cage.reset();
    }
}

TEST_F(LaserRoomControllerTest, LeavingTheRoomWhileZadIsHeldLetsHimGo) {
    Build();
    // Falls inside the tutorial, after the hold at 1.1 s and well before its normal release near
    // 3.1 s, so the release seen one frame after the destruction comes from the teardown.
    world.StepSeconds(1.5f);
    ASSERT_TRUE(Held());
    engine::Destroy(room->GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(Held());
}

} // namespace
