/*
 * Runs the gear room's controller, its gears and its snap controller together in a small test
 * world. The fixture wires a complete room and steps one frame. Tests then open the board, step a
 * frame so the gears scramble to 90 degrees, press the turn buttons or swap gears, and step time
 * to reach the delayed effects. Angles, positions, active flags, log lines and the save record are
 * what they check.
 */
#include "puzzles/boards/gears/MindyPuzzlController.h"
#include "engine/core/Object.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using GearRules::TypeOfGear;

// A board of three gears in three slots two units apart, one scramble of two steps for all, the
// pedestal, the cameras, the reward and the record of room 15.
struct GearsRoom {
    static constexpr int RoomIndex = 15;

    // The number of sizes sets the number of slots and gears, so a test can build a board shorter
    // than three. Passing records starts the room from a saved state, and leaving them out starts
    // it unsolved.
    explicit GearsRoom(std::vector<TypeOfGear> sizes, std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              // The save data is shared through a static accessor, so each fixture overwrites the
              // list, even with an empty one. Otherwise records from an earlier test could leak
              // into this one.
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateHidden("GearsRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "");
              room = &roomObject.AddComponent<MindyPuzzlController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              // Two steps of 45 put each gear at 90 degrees, the base that the angle checks add
              // to. Two backward steps of a medium gear beside mediums therefore bring it back to
              // 0.
              room->scrambleTurns = 2;
              board = &r.CreateObject("Board");
              snap = &board->AddComponent<MindySnapController>();
              room->gearsPositions = engine::Ref<MindySnapController>(snap);
              room->Puzzle = engine::Ref<engine::Object>(board);
              for (std::size_t i = 0; i < sizes.size(); ++i) {
                  engine::Object& place = board->CreateChild("Slot");
                  // Slots lie at x = 0, 2 and 4, and each gear starts exactly on its slot. The
                  // swap test relies on these positions.
                  place.transform.SetPosition({2.0f * static_cast<float>(i), 0, 0});
                  engine::Object& gearObject = board->CreateChild("Gear");
                  gearObject.transform.SetPosition(place.transform.Position());
                  RotatingGearsController& gear = gearObject.AddComponent<RotatingGearsController>();
                  gear.size = sizes[i];
                  gears.push_back(&gear);
                  room->gears.emplace_back(&gear);
                  snap->gears.push_back({engine::Ref<engine::Object>(&gearObject), 0, false,
                                         engine::Ref<engine::Object>(&place)});
              }
              // The board starts closed, so the gears have not started when the fixture is ready.
              // Their scramble happens in the first frame after a test opens the puzzle, which is
              // why the tests step one frame before reading angles.
              board->SetActive(false);
              pointer = &r.CreateObject("Pointer");
              room->punteroPuzzle = engine::Ref<engine::Object>(pointer);
              pedestal = &r.CreateObject("Pedestal");
              room->interactablePuzzleOne = engine::Ref<engine::Object>(pedestal);
              solvedCamera = &r.CreateHidden("SolvedCamera");
              room->CameraPizzleone = engine::Ref<engine::Object>(solvedCamera);
              highlight = &r.CreateHidden("Highlight");
              room->cameraHighlight = engine::Ref<engine::Object>(highlight);
              item = &r.CreateObject("Reward");
              item->transform.SetPosition({3, 4, 0});
              item->SetActive(false);
              room->item = engine::Ref<engine::Object>(item);
              // Activated last, once the references above are filled in, so that the room's
              // components start with everything they need.
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Steps 0.6 s after the button, longer than the half second in which another press is ignored,
    // so consecutive calls all count.
    void Press(bool forward) {
        room->RotateInspector(forward);
        world.StepSeconds(0.6f);
    }
    // The index is that of the gear as created, not of the slot it now occupies. After a swap,
    // gear 2 may sit in slot 0 and is still read with 2.
    float Angle(int gear) const { return gears[static_cast<std::size_t>(gear)]->currentEulerAngles.z; }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    MindyPuzzlController* room = nullptr;
    MindySnapController* snap = nullptr;
    engine::Object* board = nullptr;
    engine::Object* pointer = nullptr;
    engine::Object* pedestal = nullptr;
    engine::Object* solvedCamera = nullptr;
    engine::Object* highlight = nullptr;
    engine::Object* item = nullptr;
    std::vector<RotatingGearsController*> gears;
    // Must stay the last member. Members are initialised in declaration order, and the setup
    // lambda handed to the rig fills the pointers and the gear list above. Declared earlier, the
    // rig would use them before their initialisers had run, and the nullptr defaults would then
    // wipe what it stored.
    TowerRig rig;
};

} // namespace

// The sizes differ on both sides of the middle gear to show which side it uses: against the small
// gear in slot 0 the large one turns 59.73, while against the medium one in slot 2 it would turn
// 28.04.
TEST(MindyPuzzlControllerTest, ASmallGearBesideALargeOneTurnsItsOwnStepAndTheMiddleLooksAtSlotZero) {
    GearsRoom room({TypeOfGear::Small, TypeOfGear::Large, TypeOfGear::Medium});
    room.room->OpenPuzzle();
    room.world.StepFrames(1); // the gears' first start scrambles them by two steps of 45
    EXPECT_FLOAT_EQ(room.Angle(0), 90.0f);
    room.Press(true);
    EXPECT_FLOAT_EQ(room.Angle(0), 90.0f + 54.45f) << "small against the large one in slot 1";
    EXPECT_FLOAT_EQ(room.Angle(1), 90.0f + 59.73f) << "the middle meshes with slot 0, not slot 2";
    EXPECT_FLOAT_EQ(room.Angle(2), 90.0f + 28.04f) << "medium against the large one in slot 1";
}

TEST(MindyPuzzlControllerTest, TheBackwardButtonTurnsEveryGearByTheNegativeOfItsStep) {
    GearsRoom room({TypeOfGear::Medium, TypeOfGear::Medium, TypeOfGear::Medium});
    room.room->OpenPuzzle();
    room.world.StepFrames(1);
    room.Press(false);
    for (int g = 0; g < 3; ++g)
        EXPECT_FLOAT_EQ(room.Angle(g), 45.0f) << "gear " << g;
}

TEST(MindyPuzzlControllerTest, APressWithinHalfASecondIsIgnored) {
    GearsRoom room({TypeOfGear::Medium, TypeOfGear::Medium, TypeOfGear::Medium});
    room.room->OpenPuzzle();
    room.world.StepFrames(1);
    room.room->RotateInspector(true);
    // Only 0.2 s after the first press, so the second leaves the angle at 90 + 45 = 135. The
    // further 0.4 s makes 0.6 s in total, and the third press adds its 45.
    room.world.StepSeconds(0.2f);
    room.room->RotateInspector(true);
    EXPECT_FLOAT_EQ(room.Angle(0), 135.0f);
    room.world.StepSeconds(0.4f);
    room.room->RotateInspector(true);
    EXPECT_FLOAT_EQ(room.Angle(0), 180.0f);
}

TEST(MindyPuzzlControllerTest, ASwapMovesBothGearsAndChangesWhoMeshes) {
    GearsRoom room({TypeOfGear::Small, TypeOfGear::Medium, TypeOfGear::Large});
    room.room->OpenPuzzle();
    room.world.StepFrames(1);
    // Stands in for a drag by the pointer: select the gear, empty its slot, move it, then snap.
    // The slot has to be emptied before the snap, so that the displaced gear has somewhere to go.
    room.snap->currentSelectectGear = engine::Ref<engine::Object>(&room.gears[0]->GetObject());
    room.snap->EmptySpace();
    // About 0.5 from the slot at x = 4 and more than 1.6 from the one at x = 2, so slot 2 is the
    // nearest. The snap then places the gear exactly at 4.
    room.gears[0]->GetTransform().SetPosition({3.6f, 0.3f, 0});
    room.snap->Snap();
    EXPECT_EQ(room.snap->gears[2].gear.Get(), &room.gears[0]->GetObject());
    EXPECT_EQ(room.snap->gears[0].gear.Get(), &room.gears[2]->GetObject());
    EXPECT_FLOAT_EQ(room.gears[0]->GetTransform().Position().x, 4.0f);
    EXPECT_FLOAT_EQ(room.gears[2]->GetTransform().Position().x, 0.0f);
    room.Press(true);
    EXPECT_FLOAT_EQ(room.Angle(2), 90.0f + 28.04f) << "the large gear now in slot 0 meshes with the medium";
}

TEST(MindyPuzzlControllerTest, EveryGearRightSolvesTheRoomShutsThePedestalAndShowsTheReward) {
    GearsRoom room({TypeOfGear::Medium, TypeOfGear::Medium, TypeOfGear::Medium});
    int solved = 0;
    engine::Subscription counted = room.room->Solved.Subscribe([&] { ++solved; });
    room.room->OpenPuzzle();
    room.world.StepFrames(1);
    room.Press(false);
    EXPECT_TRUE(room.board->ActiveSelf());
    room.room->RotateInspector(false);
    room.world.StepSeconds(0.4f);
    EXPECT_FALSE(room.board->ActiveSelf()) << "closed 0.3 s after the last turn";
    EXPECT_TRUE(room.solvedCamera->ActiveSelf());
    room.world.StepSeconds(2.6f);
    EXPECT_EQ(room.rig.Played("LV_Fanfarria_8"), 1);
    EXPECT_FALSE(room.pedestal->ActiveSelf());
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 1);
    EXPECT_EQ(solved, 1);
    room.world.StepSeconds(2.2f);
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_TRUE(room.highlight->ActiveSelf());
    EXPECT_FLOAT_EQ(room.highlight->transform.Position().z, -15.0f);
    // The player is still held while the highlight camera shows the reward. The hold is released
    // together with that camera, by the last check.
    EXPECT_TRUE(room.rig.Holds("mindypuzzle"));
    room.world.StepSeconds(2.1f);
    EXPECT_FALSE(room.highlight->ActiveSelf());
    EXPECT_FALSE(room.rig.Holds("mindypuzzle"));
}

TEST(MindyPuzzlControllerTest, ASolvedRoomKeepsItsPedestalShutAndShowsAnUntakenReward) {
    // The record is marked done with the item not taken. The state must be restored by the
    // fixture's single frame, as the test never opens the puzzle.
    GearsRoom room({TypeOfGear::Medium, TypeOfGear::Medium, TypeOfGear::Medium},
                   {TowerRig::Record(GearsRoom::RoomIndex, "GearsPuzzle", 1, 0, 0)});
    EXPECT_FALSE(room.pedestal->ActiveSelf());
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.pointer->ActiveSelf());
}

// Slot 0 looks for its neighbour in slot 1, which a board of one slot does not have. The gear
// falls back to its current step, giving 90 + 45 = 135, and one press writes one log line.
TEST(MindyPuzzlControllerTest, TheMeshRuleOfABoardWithOneSlotLogsAndKeepsTheStep) {
    GearsRoom room({TypeOfGear::Small});
    room.room->OpenPuzzle();
    room.world.StepFrames(1);
    room.Press(true);
    EXPECT_FLOAT_EQ(room.Angle(0), 135.0f);
    EXPECT_EQ(room.world.log.Count("has no slot 1 to mesh with"), 1);
}
