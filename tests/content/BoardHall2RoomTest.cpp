/*
 * Plays the second board hall and the dog maze room through their controllers, checking which
 * boards wake, what solving them opens and what the save keeps. Each test loads a scene over a
 * fresh SaveData, finds the controllers in it, and either makes the moves by their methods or sets
 * the solved state and calls the check itself. Stepping the world between actions lets tweens and
 * timed sequences run, so the waits belong to the tests. SaveData::current is shared by the whole
 * program and is cleared after each test.
 */
#include "content/ContentPack.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/boards/dog/NeddDogToken.h"
#include "puzzles/boards/dog/NeddPuzzleController.h"
#include "puzzles/boards/gears/GearRules.h"
#include "puzzles/boards/gears/MindyPuzzlController.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPilar.h"
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"
#include "puzzles/boards/keychest/Puzzle2GameActions.h"
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "puzzles/boards/memory/MemoramaToken.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// A room of the pack entered by the developer jump with a fresh save.
class BoardHall2RoomTest : public ::testing::Test {
protected:
    TestWorld world;

    // The order matters: content must be registered before a scene can be loaded by name, and the
    // save must be in place before the scene's objects wake and read it. The frames after that let
    // them start up.
    void Enter(const char* scene) {
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(3);
    }
    // Clears the global save so that the next test does not inherit it. This body runs before the
    // members are destroyed, so world is torn down with no save set.
    ~BoardHall2RoomTest() override { SaveData::current(nullptr); }

    // Boards count from 0 and the object names from 1, so board 0 is MemoryPedestal1. Returns null
    // if the pedestal is not found, which the callers check before using it.
    InteractionSource* MemoryPedestal(int board) {
        engine::Object* pedestal = world.runtime.Find("MemoryPedestal" + std::to_string(board + 1));
        return pedestal ? pedestal->GetComponentInChildren<InteractionSource>(true) : nullptr;
    }
};

} // namespace

TEST_F(BoardHall2RoomTest, TheMemoryBoardsWakeOnlyOnceTheHanoiTowerAndTheGearsAreSolved) {
    Enter(content::BoardHall2Scene);
    HanoiPuzzleController* hanoi = world.runtime.FindObjectOfType<HanoiPuzzleController>();
    MindyPuzzlController* gears = world.runtime.FindObjectOfType<MindyPuzzlController>();
    ASSERT_NE(hanoi, nullptr);
    ASSERT_NE(gears, nullptr);
    for (int b = 0; b < 3; ++b) {
        ASSERT_NE(MemoryPedestal(b), nullptr) << b;
        EXPECT_FALSE(MemoryPedestal(b)->Enabled()) << b;
    }
    engine::Object* barrier = hanoi->colliderPuzzleFinished.Get();
    ASSERT_NE(barrier, nullptr);
    EXPECT_TRUE(barrier->ActiveSelf()) << "the way north is shut";

    // The tower moved onto the last pillar, big to small.
    hanoi->OpenPuzzle();
    HanoiPilar* first = hanoi->pilar[0].Get();
    HanoiPilar* last = hanoi->pilarToControlPlatforms.Get();
    ASSERT_TRUE(first && last);
    // The disks are copied out first, because clearing the slots below would lose them and their
    // order.
    std::vector<HanoiDisk*> disks;
    for (const engine::Ref<HanoiDisk>& disk : first->disksWithin)
        disks.push_back(disk.Get());
    ASSERT_EQ(disks.size(), 3u);
    // The first pillar must let go of its disks, or each would be listed on two pillars at once.
    for (engine::Ref<HanoiDisk>& slot : first->disksWithin)
        slot.Reset();
    // Disk d goes into slot d, which keeps the order they had on the first pillar. The size check
    // above makes the index valid.
    for (int d = 0; d < 3; ++d)
        last->PutInSlot(*disks[static_cast<std::size_t>(d)], d);
    // The disks were placed directly, without a player's move, so the test asks for the check
    // itself.
    hanoi->CheckPuzzleCompleted();
    EXPECT_TRUE(hanoi->PuzzleFinished());
    EXPECT_FALSE(barrier->ActiveSelf()) << "the way north opens";
    world.StepSeconds(0.6f);
    EXPECT_FALSE(MemoryPedestal(0)->Enabled()) << "the gears are still to do";

    // Every gear turned back by the one scramble they share.
    gears->OpenPuzzle();
    world.StepFrames(2);
    // The scramble is a number of equal turns, so as many turns the other way undo it. The wait
    // lets one turn finish before the next begins.
    for (int turn = 0; turn < gears->scrambleTurns; ++turn) {
        gears->RotateInspector(false);
        world.StepSeconds(0.6f);
    }
    // Long enough for the solved board's closing sequence, after which the pedestals wake.
    world.StepSeconds(6.0f);
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(MemoryPedestal(b)->Enabled()) << b;
    EXPECT_EQ(SaveData::current().Dungeonquest[0].IsItDone, 0) << "the hall waits for its memory boards";
}

TEST_F(BoardHall2RoomTest, EveryMemoryTokenHasAPartnerWithTheSamePicture) {
    Enter(content::BoardHall2Scene);
    MemoramaPuzzleController* memory = world.runtime.FindObjectOfType<MemoramaPuzzleController>();
    ASSERT_NE(memory, nullptr);
    for (int b = 0; b < 3; ++b) {
        const std::vector<engine::Ref<MemoramaToken>>& tokens = *memory->Tokens(b);
        ASSERT_GE(tokens.size(), 4u) << b;
        for (const engine::Ref<MemoramaToken>& ref : tokens) {
            const MemoramaToken* token = ref.Get();
            ASSERT_NE(token, nullptr);
            const MemoramaToken* partner = token->pair.Get();
            ASSERT_NE(partner, nullptr) << "board " << b;
            // The pairing must run both ways: if A names B while B names C, this fails for A.
            EXPECT_EQ(partner->pair.Get(), token) << "partners name each other";
            EXPECT_EQ(partner->revealSprite, token->revealSprite) << "board " << b;
        }
    }
}

TEST_F(BoardHall2RoomTest, EachMazeHoldsTheBallsItAsksFor) {
    Enter(content::DogPuzzleScene);
    NeddPuzzleController* room = world.runtime.FindObjectOfType<NeddPuzzleController>();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->puzzles.size(), 2u);
    ASSERT_EQ(room->pedestals.size(), 2u);
    EXPECT_TRUE(room->pedestals[0]->Enabled());
    EXPECT_FALSE(room->pedestals[1]->Enabled()) << "the east maze waits for the west one";
    // The boards are searched through their children, so each maze is compared with the dog token
    // it holds itself.
    for (const engine::Ref<engine::Object>& board : room->puzzles) {
        const NeddDogToken* dog = board->GetComponentInChildren<NeddDogToken>(true);
        ASSERT_NE(dog, nullptr);
        EXPECT_EQ(static_cast<int>(dog->balls.size()), dog->ballsNeeded) << board->name;
    }
}

namespace {

// Walks all objects, switched-off ones included, which the tests need for the hidden key. The
// first match wins, and null means there is none.
engine::Object* Named(engine::Runtime& runtime, const std::string& name) {
    for (engine::Object* object : runtime.AllObjects(true))
        if (object->name == name) return object;
    return nullptr;
}

// Looks the doorway up afresh on each call, so it still works after the scene has been loaded
// again and the old objects are gone.
InteractionSource* DoorwaySpot(engine::Runtime& runtime) {
    engine::Object* doorway = runtime.Find("DoorToCowChickenHall");
    return doorway ? doorway->GetComponentInChildren<InteractionSource>(true) : nullptr;
}

// Returns a pointer into the save's own list, or null if there is no such record. Call it again
// rather than keeping the result, since adding a record may move the others.
const TowerQuestSaveData* KeyRecord() {
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.QuestName == "KeyPuzzle") return &record;
    return nullptr;
}

} // namespace

TEST_F(BoardHall2RoomTest, TheKeyChestsRunesReleaseTheKeyThatUnbarsTheDoorwayForGood) {
    Enter(content::BoardHall2Scene);
    Puzzle2GameActions* chest = world.runtime.FindObjectOfType<Puzzle2GameActions>(true);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(KeyRecord(), nullptr) << "the chest keeps a record of its own";
    EXPECT_EQ(KeyRecord()->IsItDone, 0);
    ASSERT_NE(DoorwaySpot(world.runtime), nullptr);
    EXPECT_FALSE(DoorwaySpot(world.runtime)->Enabled()) << "barred until the key is taken";
    engine::Object* key = Named(world.runtime, "KeyChestKey");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->ActiveSelf());

    chest->ShowPuzzle();
    world.StepFrames(1);
    // Fetched after the chest has shown its puzzle and a frame has passed.
    PuzzleCombinationsLogic* lock = chest->puzzle.Get();
    ASSERT_NE(lock, nullptr);
    // Plate i goes up as many times as its winning number says: a combination of 2, 0, 1 means two
    // moves, none, then one. This counts on the plates starting at 0. The pause lets each move end
    // before the next.
    for (std::size_t i = 0; i < lock->plates.size(); ++i)
        for (int turn = 0; turn < lock->winningCombination[i]; ++turn) {
            lock->plates[i]->MoveUp();
            world.StepSeconds(0.5f);
        }
    world.StepSeconds(5.0f);
    EXPECT_EQ(KeyRecord()->IsItDone, 1);
    EXPECT_TRUE(key->ActiveSelf()) << "the open chest shows the key";
    EXPECT_FALSE(chest->IsShowing());

    EXPECT_FALSE(Named(world.runtime, "ChestLock")->ActiveSelf()) << "the set lock is no longer offered";
    // Raises the key's interaction directly instead of walking the hero there. Setting the runes
    // and taking the key are recorded apart, in IsItDone and ItemColected.
    key->GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    EXPECT_EQ(KeyRecord()->ItemColected, 1);
    EXPECT_TRUE(DoorwaySpot(world.runtime)->Enabled());

    // Back again: the doorway is open at once, and the chest's lock shows its runes set.
    world.runtime.Scenes().LoadScene(content::BoardHall2Scene);
    // The scene was loaded directly and not through Enter, which would have put a fresh save in
    // place and lost the record. Pointers taken before the load are not used again.
    world.StepFrames(3);
    EXPECT_TRUE(DoorwaySpot(world.runtime)->Enabled());
    EXPECT_TRUE(Named(world.runtime, "KeyChestKey")->ActiveSelf()) << "the chest stands open";
    EXPECT_FALSE(Named(world.runtime, "ChestKey")->ActiveSelf()) << "the key was taken";
    std::size_t records = 0;
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        records += record.QuestName == "KeyPuzzle";
    EXPECT_EQ(records, 1u) << "a second visit adds no record";
}

namespace {

// A detour on the gears' board before turning them back where they started: each step a turn
// forward (+1) or back (-1), or a swap of two slots (100 + 10 * first + second).
struct GearDetourCase {
    // Names the case in the failure messages.
    const char* behaviour;
    // For example, 101 swaps slots 0 and 1, 102 swaps 0 and 2, and 112 swaps 1 and 2. Doing the
    // same swap again undoes it.
    std::vector<int> detour;
};

TEST_F(BoardHall2RoomTest, TheLastMemoryBoardSolvedShowsTheRewardInTheCageItLowers) {
    Enter(content::BoardHall2Scene);
    MemoramaPuzzleController* memory = world.runtime.FindObjectOfType<MemoramaPuzzleController>();
    ASSERT_NE(memory, nullptr);
    engine::Object* reward = memory->item.Get();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->ActiveInHierarchy()) << "no reward before the boards are solved";
    // The first two boards done; the last one opened and every token of it turned face up.
    memory->currentPuzzlesCompleted = 2;
    memory->OpenPuzzle(2);
    world.StepFrames(2);
    std::vector<engine::Ref<MemoramaToken>>* tokens = memory->Tokens(2);
    ASSERT_NE(tokens, nullptr);
    // Setting the flags skips the turning of each token, and with it whatever would ask for the
    // check, so the check is called below.
    for (const engine::Ref<MemoramaToken>& token : *tokens)
        token->isRotated = true;
    memory->CheckPuzzle3Completed();
    world.StepSeconds(3.0f);
    // Stops here if the third board was not counted, as the cage would have no cause to come down.
    ASSERT_EQ(memory->currentPuzzlesCompleted, 3);
    world.StepSeconds(12.0f); // the cage comes down and opens
    EXPECT_TRUE(reward->ActiveInHierarchy()) << "the reward stands in the opened cage, to be taken";
}

// The parameter needs a fixture of its own kind, so the test repeats the setup of Enter in its
// body and clears the save at its end.
class GearsBoardTest : public ::testing::TestWithParam<GearDetourCase> {};

// Acts out a drag: take up the gear of slot a, empty its slot, carry it to slot b and let it snap.
// EmptySpace and Snap take no arguments, so the selected gear must be set before either. The
// detours count on the gear from b ending up in a.
void Swap(MindySnapController& snap, int a, int b) {
    engine::Object* moved = snap.gears[static_cast<std::size_t>(a)].gear.Get();
    ASSERT_NE(moved, nullptr);
    snap.currentSelectectGear = engine::Ref<engine::Object>(moved);
    snap.EmptySpace();
    moved->transform.SetPosition(snap.gears[static_cast<std::size_t>(b)].position->transform.Position());
    snap.Snap();
}

} // namespace

TEST_P(GearsBoardTest, TheThreeSizesMeshByTheirNeighboursAndTurningBackWhereTheyStartedSolves) {
    const GearDetourCase& c = GetParam();
    TestWorld world;
    content::RegisterContent(world.runtime);
    SaveData::current(std::make_shared<SaveData>());
    world.runtime.Scenes().LoadScene(content::BoardHall2Scene);
    world.StepFrames(3);
    MindyPuzzlController* gears = world.runtime.FindObjectOfType<MindyPuzzlController>();
    ASSERT_NE(gears, nullptr);
    MindySnapController* snap = gears->gearsPositions.Get();
    ASSERT_NE(snap, nullptr);
    ASSERT_EQ(gears->gears.size(), 3u);
    EXPECT_EQ(gears->gears[0]->size, GearRules::TypeOfGear::Small);
    EXPECT_EQ(gears->gears[1]->size, GearRules::TypeOfGear::Medium);
    EXPECT_EQ(gears->gears[2]->size, GearRules::TypeOfGear::Large);
    gears->OpenPuzzle();
    world.StepFrames(2);
    // One turn of the whole board, with time for it to finish before the gears are read or turned
    // again.
    const auto press = [&](bool forward) {
        gears->RotateInspector(forward);
        world.StepSeconds(0.6f);
    };
    press(false); // one turn back where they stand: the steps their neighbours give
    EXPECT_NEAR(gears->gears[0]->degresToRotate, -49.66f, 1e-3f) << "small beside medium";
    EXPECT_NEAR(gears->gears[1]->degresToRotate, -49.66f, 1e-3f) << "medium beside small";
    EXPECT_NEAR(gears->gears[2]->degresToRotate, -28.04f, 1e-3f) << "large beside medium";
    // Turns are plain +1 or -1; anything else is a swap, taken apart by its digits: 112 - 100 is
    // 12, so slots 1 and 2.
    for (int step : c.detour) {
        if (step == 1 || step == -1)
            press(step > 0);
        else
            Swap(*snap, (step - 100) / 10, step % 10);
    }
    // Starts at 1 because one turn back was already made above; with 4 scramble turns, 3 remain.
    for (int turn = 1; turn < gears->scrambleTurns; ++turn)
        press(false);
    world.StepSeconds(6.0f);
    for (const engine::Ref<RotatingGearsController>& gear : gears->gears)
        EXPECT_TRUE(gear->corretPosition)
            << c.behaviour << ": " << gear->GetObject().name << " at " << gear->currentEulerAngles.z;
    EXPECT_FALSE(gears->interactablePuzzleOne->ActiveSelf()) << c.behaviour << ": the board is solved";
    SaveData::current(nullptr);
}

// Each detour undoes itself from the inside out. A gear's step depends on its neighbours, so turns
// made in a swapped layout are taken back in that layout, before the gears are swapped home. In
// the last case 1 is matched by the final -1, the swaps 101 and 112 by 112 and 101, and the inner
// -1 by 1.
INSTANTIATE_TEST_SUITE_P(
    Detours, GearsBoardTest,
    ::testing::Values(
        GearDetourCase{"straight back", {}}, GearDetourCase{"turned on and back", {1, 1, -1, -1}},
        GearDetourCase{"swapped, turned there and back, swapped home", {101, 1, 1, -1, -1, 101}},
        GearDetourCase{"the end gears swapped and turned", {102, 1, 1, -1, -1, 102}},
        GearDetourCase{"turned, moved round and back, turned back", {1, 101, 112, -1, 1, 112, 101, -1}}));
