/*
 * Drives the clone room through its public calls and watches the door, the camera, the floor and
 * the saved record. Lighting both eyes and calling CheckIfCanOpenDoor starts a timed sequence: the
 * camera comes on, the door opens after a second, and later the camera goes off and the hero is
 * released. The opening is kept in the room's record, which Build can seed to play a later visit.
 * Build must come first in a test, as it creates the objects the pointers refer to.
 */
#include "puzzles/rooms/finalstage/ControllerRoomD.h"
#include "engine/core/Object.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The clone room: two eyes, a door counted by its openings, the room's own record, the clone and
// the reset point.
class ControllerRoomDTest : public ::testing::Test {
protected:
    static constexpr int Record = 74;

    // Takes the saved records the room should find; the default is an empty list, which stands for
    // a first visit.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            // Records go in before the room is activated, so the room finds them when it starts.
            r.Records() = records;
            engine::Object& roomObject = r.CreateHidden("CloneRoom");
            SavePuzzleController& save = roomObject.AddComponent<SavePuzzleController>();
            save.RoomIndex = Record;
            save.questName = "CloneDoor";
            save.skipAssignIndexOnStart = true;
            room = &roomObject.AddComponent<ControllerRoomD>();
            room->savePuzzleController = engine::Ref<SavePuzzleController>(&save);
            left = &r.CreateObject("LeftEye").AddComponent<CatEyesController>();
            right = &r.CreateObject("RightEye").AddComponent<CatEyesController>();
            room->leftEye = engine::Ref<CatEyesController>(left);
            room->rightEye = engine::Ref<CatEyesController>(right);
            door = &r.CreateObject("Door").AddComponent<Door>();
            room->door = engine::Ref<Door>(door);
            // Subscribed before the room is activated, so that an opening made during start-up is
            // counted too; the revisit test depends on this.
            opened = door->DoorOpened.Subscribe([this] { ++openings; });
            camera = &r.CreateHidden("DoorCamera");
            room->vCamDoor = engine::Ref<engine::Object>(camera);
            clone = &r.CreateHidden("Clone");
            room->zadClone = engine::Ref<engine::Object>(clone);
            engine::Object& start = r.CreateObject("Start");
            start.transform.SetPosition({3.0f, -4.0f, 1.0f});
            room->posToResetPlayer = &start.transform;
            // The floor begins red, with the green look hidden, so the floor test switches to
            // green first to see a change in both objects.
            red = &r.CreateObject("Red");
            green = &r.CreateHidden("Green");
            room->floorRed = engine::Ref<engine::Object>(red);
            room->floorGreen = engine::Ref<engine::Object>(green);
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }
    // Looks the record up by its ID and gives false when there is none, so a room that has saved
    // nothing reads as a closed door.
    bool DoorFlag() const {
        for (const TowerQuestSaveData& record : rig->Records())
            if (record.ID == Record) return record.ItemColected == 1;
        return false;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    ControllerRoomD* room = nullptr;
    CatEyesController* left = nullptr;
    CatEyesController* right = nullptr;
    Door* door = nullptr;
    engine::Subscription opened;
    // Build does not set this back to zero, so the count runs on when one test builds several
    // rooms.
    int openings = 0;
    engine::Object* camera = nullptr;
    engine::Object* clone = nullptr;
    engine::Object* red = nullptr;
    engine::Object* green = nullptr;
};

TEST_F(ControllerRoomDTest, OnlyBothEyesLitTogetherOpenTheDoor) {
    struct Case {
        std::string behaviour;
        bool left;
        bool right;
        int openings;
    };
    // The case that opens the door stands last because openings carries over from case to case:
    // the first three must leave it at 0 for the fourth to end at 1.
    const Case cases[] = {
        {"no eye lit", false, false, 0},
        {"the left eye alone", true, false, 0},
        {"the right eye alone", false, true, 0},
        {"both eyes at once", true, true, 1},
    };
    for (const Case& c : cases) {
        Build();
        left->eyeOn = c.left;
        right->eyeOn = c.right;
        room->CheckIfCanOpenDoor();
        // Longer than the whole sequence, which has finished by 3.1 s, so the hold is released in
        // the opening case as well.
        world->StepSeconds(3.2f);
        EXPECT_EQ(openings, c.openings) << c.behaviour;
        EXPECT_EQ(DoorFlag(), c.openings > 0) << c.behaviour;
        EXPECT_FALSE(rig->Holds("controllerroomd")) << c.behaviour;
    }
}

TEST_F(ControllerRoomDTest, TheDoorSequenceShowsTheDoorForASecondThenOpensItAndLetsZadGo) {
    Build();
    // The eyes are set by hand and nothing happens until the room is asked to check them.
    left->eyeOn = right->eyeOn = true;
    room->CheckIfCanOpenDoor();
    EXPECT_TRUE(rig->Holds("controllerroomd"));
    EXPECT_TRUE(camera->ActiveSelf());
    // Together with the next step this brackets the opening between 0.9 s and 1.1 s after the
    // check.
    world->StepSeconds(0.9f);
    EXPECT_EQ(openings, 0);
    world->StepSeconds(0.2f);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(DoorFlag()) << "the door's opening is the record's item flag";
    world->StepSeconds(2.0f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerroomd"));
    // The eyes are still lit and the door has opened once already, yet a new check runs the
    // sequence again, so the counter goes from 1 to 2.
    room->CheckIfCanOpenDoor();
    world->StepSeconds(3.2f);
    EXPECT_EQ(openings, 2) << "both eyes lit again replay the opening";
    for (const TowerQuestSaveData& record : rig->Records())
        EXPECT_EQ(record.IsItDone, 0) << "the room never marks itself solved";
}

TEST_F(ControllerRoomDTest, ARevisitAfterTheDoorOpenedFindsItOpenAtOnce) {
    // The seeded record already carries the item flag. The single frame stepped by Build is enough
    // for the door to open, without the camera or the hold.
    Build({TowerRig::Record(Record, "CloneDoor", 0, 0, 1)});
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(rig->Holds("controllerroomd"));
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ControllerRoomDTest, LeavingMidSequenceGivesZadBack) {
    Build();
    left->eyeOn = right->eyeOn = true;
    room->CheckIfCanOpenDoor();
    // Switched off right after the start, before the door has opened, when both the hold and the
    // camera are still on.
    room->GetObject().SetActive(false);
    world->StepFrames(1);
    EXPECT_FALSE(rig->Holds("controllerroomd"));
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(ControllerRoomDTest, AResetSendsZadToTheStartAndTakesTheCloneAway) {
    Build();
    clone->SetActive(true);
    // Puts the hero far from the start point on all three axes, so that a coordinate left
    // unchanged would show up.
    rig->hero->GetObject().transform.SetPosition({9.0f, 9.0f, 0.0f});
    room->ResetPlayer();
    EXPECT_FALSE(clone->ActiveSelf());
    const engine::Vector3 at = rig->hero->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, -4.0f);
    // The start point's own depth of 1 is taken over, unlike the falls in the bird room, which end
    // at depth 0.
    EXPECT_FLOAT_EQ(at.z, 1.0f);
    // Shown again because ResetPlayer has just hidden it; otherwise ResetClone would have nothing
    // to change.
    clone->SetActive(true);
    room->ResetClone();
    EXPECT_FALSE(clone->ActiveSelf());
}

TEST_F(ControllerRoomDTest, TheFloorShowsTheColourSwitchedLast) {
    Build();
    room->ChangeToFloorGreen();
    EXPECT_TRUE(green->ActiveSelf());
    EXPECT_FALSE(red->ActiveSelf());
    room->ChangeToFloorRed();
    EXPECT_TRUE(red->ActiveSelf());
    EXPECT_FALSE(green->ActiveSelf());
}

} // namespace
