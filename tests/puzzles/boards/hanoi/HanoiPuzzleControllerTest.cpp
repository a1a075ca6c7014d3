/*
 * Plays the three-disk board through its controller, pillars and disks in a small test world. The
 * fixture builds and wires the room, and its Drop helper replays the calls that follow a pointer's
 * release, in order. The tests use it to solve the board, provoke a reset, and close the board to
 * see its state copied to the platforms and colliders outside. Others cover refused drops, a slot
 * index out of range and a room restored from a saved record.
 */
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"
#include "engine/core/Object.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPilar.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using DiskType = HanoiRules::DiskType;

// The board as a test needs it: three pillars two units apart, the three disks stacked on the first,
// the platforms and go-up colliders of the room, the record of room 15. The pillars' areas are left
// out: a test says which disk came into which pillar.
struct HanoiRoom {
    static constexpr int RoomIndex = 15;

    // The records become the saved state the room starts from. By default there are none, so the
    // board starts unsolved.
    explicit HanoiRoom(std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateHidden("HanoiRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "");
              room = &roomObject.AddComponent<HanoiPuzzleController>();
              room->saveController = engine::Ref<SavePuzzleController>(save);
              board = &r.CreateObject("Board");
              // Bottom to top. The same order numbers the disks, their platforms and their home
              // slots, and the Big, Medium and Small indices used by the tests depend on it.
              const DiskType types[3] = {DiskType::Big, DiskType::Medium, DiskType::Small};
              for (int p = 0; p < 3; ++p) {
                  engine::Object& pillarObject = board->CreateChild("Pillar");
                  HanoiPilar& pillar = pillarObject.AddComponent<HanoiPilar>();
                  const float x = 2.0f * static_cast<float>(p);
                  // Three slots per pillar, half a unit apart in height, with x = 0, 2 or 4
                  // telling the pillars apart. Position checks read the pillar from x and the slot
                  // from y.
                  pillar.availablePositions = {{x, 0, 0}, {x, 0.5f, 0}, {x, 1.0f, 0}};
                  pillars.push_back(&pillar);
                  room->pilar.emplace_back(&pillar);
                  engine::Object& goUp = r.CreateObject("GoUp");
                  // A height of 9 matches none of the heights the room can assign, so a later
                  // check of y proves that closing the board really moved the collider.
                  goUp.transform.SetLocalPosition({x, 9, 0});
                  goUps.push_back(&goUp);
                  room->colliderToGoUp.emplace_back(&goUp);
              }
              for (int d = 0; d < 3; ++d) {
                  engine::Object& diskObject = board->CreateChild("Disk");
                  diskObject.tag = "Token";
                  HanoiDisk& disk = diskObject.AddComponent<HanoiDisk>();
                  disk.diskType = types[d];
                  // The last position, last pillar and slot index together describe a disk's home.
                  // They must agree with its place in the first pillar's list, since a reset or a
                  // failed drop sends the disk back there.
                  disk.lastPos = pillars[0]->availablePositions[static_cast<std::size_t>(d)];
                  disk.lastPilar = engine::Ref<HanoiPilar>(pillars[0]);
                  disk.pilarIndex = d;
                  diskObject.transform.SetLocalPosition(disk.lastPos);
                  disks.push_back(&disk);
                  pillars[0]->disksWithin.emplace_back(&disk);
                  engine::Object& platform = r.CreateObject("Platform");
                  platforms.push_back(&platform);
              }
              room->bigDisk = engine::Ref<engine::Object>(&disks[0]->GetObject());
              room->mediumDisk = engine::Ref<engine::Object>(&disks[1]->GetObject());
              room->smallDisk = engine::Ref<engine::Object>(&disks[2]->GetObject());
              room->bigDiskReplica = engine::Ref<engine::Object>(platforms[0]);
              room->mediumDiskReplica = engine::Ref<engine::Object>(platforms[1]);
              room->smallDiskReplica = engine::Ref<engine::Object>(platforms[2]);
              // The third pillar is the one that has to hold the full stack for the board to count
              // as solved.
              room->pilarToControlPlatforms = engine::Ref<HanoiPilar>(pillars[2]);
              // The heights of a go-up collider: 1 for an empty pillar, then 2, 3 and 4 for one,
              // two and three disks.
              room->yPosInitial = 1.0f;
              room->yPosColliders[0] = 2.0f;
              room->yPosColliders[1] = 3.0f;
              room->yPosColliders[2] = 4.0f;
              finished = &r.CreateHidden("FinishedCollider");
              room->colliderPuzzleFinished = engine::Ref<engine::Object>(finished);
              item = &r.CreateObject("Reward");
              coin = &r.CreateObject("Coin");
              room->item = engine::Ref<engine::Object>(item);
              room->coin = engine::Ref<engine::Object>(coin);
              // Activated only after all references are set, so the controller starts with a fully
              // wired board. The frame stepped below lets that start finish before a test looks at
              // the room.
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // What the pointer's release runs, after the disk came into `pillar`'s area.
    void Drop(int disk, int pillar) {
        // The disk has to be cleared from its old slot first. If it were still listed there, the
        // old pillar would go on counting it and the disk below would not become the top one.
        for (HanoiPilar* p : pillars)
            for (engine::Ref<HanoiDisk>& slot : p->disksWithin)
                if (slot.Get() == disks[static_cast<std::size_t>(disk)]) slot.Reset(); // it left its pillar
        pillars[static_cast<std::size_t>(pillar)]->disk =
            engine::Ref<HanoiDisk>(disks[static_cast<std::size_t>(disk)]);
        disks[static_cast<std::size_t>(disk)]->isOnPilar = true;
        // All pillars are asked, not just the target, and each decides for itself whether it has a
        // disk to take. Colliders are updated only after every snap is done, because the top disk
        // can change on both the old and the new pillar. The solved check comes last and so sees
        // the final stacks.
        for (HanoiPilar* p : pillars)
            p->TrySnapDisk();
        for (HanoiPilar* p : pillars)
            p->EnableOnlyLastDiskCollider();
        room->CheckPuzzleCompleted();
    }
    // Local position, the same space as the pillars' slot positions, so results compare directly
    // with those coordinates.
    engine::Vector3 At(int disk) const {
        return disks[static_cast<std::size_t>(disk)]->GetTransform().LocalPosition();
    }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    HanoiPuzzleController* room = nullptr;
    engine::Object* board = nullptr;
    engine::Object* finished = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    std::vector<HanoiPilar*> pillars;
    std::vector<HanoiDisk*> disks;
    std::vector<engine::Object*> platforms;
    std::vector<engine::Object*> goUps;
    // Has to remain the last member: its setup lambda writes to the pointers and lists above,
    // which must already be initialised. It is also destroyed before the world it was given.
    TowerRig rig;
};

// Indices into the disk and platform lists, not the disk types of the rules.
constexpr int Big = 0, Medium = 1, Small = 2;

} // namespace

TEST(HanoiPuzzleControllerTest, OnlyTheTopDiskOfAPillarMayBeLifted) {
    HanoiRoom room;
    EXPECT_FALSE(room.disks[Big]->canMove);
    EXPECT_FALSE(room.disks[Medium]->canMove);
    EXPECT_TRUE(room.disks[Small]->canMove);
}

// Seven is the minimum for three disks (2 * 2 * 2 - 1). The big disk reaches the third pillar on
// the fourth move, once the other two are stacked on the second. The board must report unfinished
// before every move, so the last drop alone solves it.
TEST(HanoiPuzzleControllerTest, TheSevenMovesSolveTheBoardOnceAndLightThePedestal) {
    HanoiRoom room;
    int solved = 0;
    engine::Subscription counted = room.room->Solved.Subscribe([&] { ++solved; });
    room.room->OpenPuzzle();
    EXPECT_TRUE(room.rig.Holds("hanoipuzzle"));
    const int moves[7][2] = {{Small, 2}, {Medium, 1}, {Small, 1}, {Big, 2},
                             {Small, 0}, {Medium, 2}, {Small, 2}};
    for (const auto& move : moves) {
        EXPECT_FALSE(room.room->PuzzleFinished());
        room.Drop(move[0], move[1]);
    }
    EXPECT_TRUE(room.room->PuzzleFinished());
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(room.world.log.Count("Puzzle Completed"), 1);
    EXPECT_EQ(room.rig.Records()[0].IsItDone, 1);
    EXPECT_FALSE(room.room->IsOpen());
    EXPECT_FALSE(room.finished->ActiveSelf());
    EXPECT_TRUE(room.rig.Holds("hanoipuzzle")) << "released half a second after the close";
    room.world.StepSeconds(0.6f);
    EXPECT_FALSE(room.rig.Holds("hanoipuzzle"));
    // Opening and closing once more checks that the close, which turns the finished collider on
    // for an unsolved board, leaves it off for a solved one.
    room.room->OpenPuzzle();
    room.room->ClosePuzzle();
    EXPECT_FALSE(room.finished->ActiveSelf()) << "a solved board keeps the finished collider off";
}

TEST(HanoiPuzzleControllerTest, TheMediumDiskOnTheSmallOneResetsTheBoard) {
    HanoiRoom room;
    std::vector<engine::Subscription> resetBindings;
    // The fixture does not connect the pillars' reset events to the room, so the test does it
    // here. Without these subscriptions a wrong stack would raise the event but no disk would go
    // home.
    for (HanoiPilar* p : room.pillars)
        resetBindings.push_back(p->resetEvent.Subscribe([&] { room.room->ResetPuzzle(); }));
    int resets = 0;
    engine::Subscription counted = room.pillars[1]->resetEvent.Subscribe([&] { ++resets; });
    room.Drop(Small, 1);
    // The second pillar now holds small below medium, which raises its event once. The disks
    // return to their home slots: small to y = 1.0 and medium to 0.5, where small is again the top
    // disk and can move.
    room.Drop(Medium, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_FLOAT_EQ(room.At(Small).x, 0.0f) << "every disk back on the first pillar";
    EXPECT_FLOAT_EQ(room.At(Medium).y, 0.5f);
    EXPECT_TRUE(room.disks[Small]->canMove);
}

TEST(HanoiPuzzleControllerTest, ClosingCopiesTheBoardIntoThePlatformsAndGoUpColliders) {
    HanoiRoom room;
    room.room->OpenPuzzle();
    // Leaves one disk on each pillar: big on the first, medium on the second, small on the third.
    // Each platform therefore gets a different x.
    room.Drop(Small, 2);
    room.Drop(Medium, 1);
    room.room->ClosePuzzle();
    EXPECT_TRUE(room.finished->ActiveSelf()) << "on after each close while unsolved";
    const engine::Vector3 big = room.platforms[Big]->transform.LocalPosition();
    EXPECT_FLOAT_EQ(big.x, 0.0f);
    EXPECT_FLOAT_EQ(big.y, 0.0f) << "slot 0 has no offset";
    EXPECT_FLOAT_EQ(room.platforms[Medium]->transform.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(room.platforms[Small]->transform.LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(room.goUps[0]->transform.LocalPosition().y, 2.0f) << "one disk";
    EXPECT_FLOAT_EQ(room.goUps[0]->transform.LocalPosition().x, 0.0f) << "x is kept";
    EXPECT_FLOAT_EQ(room.goUps[1]->transform.LocalPosition().y, 2.0f);
    room.room->OpenPuzzle();
    // Puts small on top of medium, leaving the third pillar empty. Closing again must update the
    // earlier copy: the second collider rises from 2 to 3 and the third falls back to 1.
    room.Drop(Small, 1);
    room.room->ClosePuzzle();
    EXPECT_FLOAT_EQ(room.goUps[1]->transform.LocalPosition().y, 3.0f) << "a pillar with two disks";
    EXPECT_FLOAT_EQ(room.platforms[Small]->transform.LocalPosition().y, 0.6f) << "slot 1 less its offset";
    EXPECT_FLOAT_EQ(room.goUps[2]->transform.LocalPosition().y, 1.0f) << "an empty pillar";
}

TEST(HanoiPuzzleControllerTest, ADiskDroppedAwayFromEveryPillarGoesHome) {
    HanoiRoom room;
    // The disk is far from the board and not marked as being on a pillar, so the movement check
    // returns it to its last position, at height 1.0 on the first pillar.
    room.disks[Small]->GetTransform().SetLocalPosition({7, 7, 0});
    room.disks[Small]->isOnPilar = false;
    room.disks[Small]->CheckIfValidMovement();
    EXPECT_FLOAT_EQ(room.At(Small).y, 1.0f);
    EXPECT_EQ(room.world.log.Count("Checked :Disk"), 1);
}

TEST(HanoiPuzzleControllerTest, AHomeSlotThePillarDoesNotHaveIsRefusedWithALogLine) {
    HanoiRoom room;
    // The pillar has slots 0 to 2. An index beyond them must return false and write one log line
    // rather than reach past the list.
    room.disks[Small]->pilarIndex = 9;
    EXPECT_FALSE(room.pillars[0]->PutInSlot(*room.disks[Small], 9));
    EXPECT_EQ(room.world.log.Count("has no slot 9"), 1);
}

struct RestoreCase {
    const char* behaviour;
    // Goes into the last field of the saved record: 0 leaves the reward to be collected, 1 means
    // it is gone. The record is marked done in both cases.
    int itemTaken;
    bool itemShown;
    bool coinShown;
};

class HanoiRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(HanoiRestoreTest, ASolvedRoomShowsItsRewardOrTheCoin) {
    const RestoreCase& c = GetParam();
    HanoiRoom room({TowerRig::Record(HanoiRoom::RoomIndex, "HanoiPuzzle", 1, 0, c.itemTaken)});
    // Neither object is hidden by the fixture, so in each row one of the two must have been
    // switched off by the restore itself.
    EXPECT_EQ(room.item->ActiveSelf(), c.itemShown) << c.behaviour;
    EXPECT_EQ(room.coin->ActiveSelf(), c.coinShown) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(Restores, HanoiRestoreTest,
                         ::testing::Values(RestoreCase{"with the item still there it shows", 0, true, false},
                                           RestoreCase{"with the item taken the coin shows", 1, false,
                                                       true}));
