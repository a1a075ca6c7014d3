/*
 * Plays a key chest through a first visit, a view opened and closed, a solved lock and a return
 * once it is solved. The fixture fills the save, builds the scene and steps one frame; each test
 * then drives the chest through ShowPuzzle, plate turns or the action button. Stepping the world's
 * clock between checks pins down when the cameras, the hold on the hero, the record and the
 * analytics event change.
 */
#include "puzzles/boards/keychest/Puzzle2GameActions.h"
#include "engine/core/Object.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "tests/tower/TowerRig.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int ChestRoom = 40;

// The key chest with a lock of two plates of three runes, winning on 1 and 2; records a test puts in
// first are in the save before it starts.
struct KeyChest {
    explicit KeyChest(std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              // The records must be in place before the root is activated, because a chest that
              // finds none for its room appends one.
              SaveData::current().Dungeonquest = std::move(records);
              // The root stays hidden while its references are filled in; the SetActive(true) at
              // the end wakes the chest with its lock, cameras and key already set.
              engine::Object& root = r.CreateHidden("KeyChest");
              chest = &root.AddComponent<Puzzle2GameActions>();
              chest->RoomIndex = ChestRoom;
              chest->gameData = r.data;
              engine::Object& lockObject = r.CreateObject("Lock");
              lock = &lockObject.AddComponent<PuzzleCombinationsLogic>();
              lock->winningCombination = {1, 2};
              for (int p = 0; p < 2; ++p) {
                  engine::Object& plateObject = lockObject.CreateChild("Plate");
                  PuzzleCombinationPlate& plate = plateObject.AddComponent<PuzzleCombinationPlate>();
                  for (int rune = 0; rune < 3; ++rune)
                      plate.runes.emplace_back(&plateObject.CreateChild("Rune"));
                  plates.push_back(&plate);
                  lock->plates.emplace_back(&plate);
              }
              chest->puzzle = engine::Ref<PuzzleCombinationsLogic>(lock);
              chest->puzzleContainer = engine::Ref<engine::Object>(&lockObject);
              lockObject.SetActive(false);
              for (engine::Object** camera : {&puzzleCamera, &keyCamera, &winCamera}) {
                  *camera = &r.CreateObject("Camera");
              }
              chest->puzzleCamera = engine::Ref<engine::Object>(puzzleCamera);
              chest->keyCamera = engine::Ref<engine::Object>(keyCamera);
              chest->winCamera = engine::Ref<engine::Object>(winCamera);
              key = &r.CreateHidden("Key");
              chest->key = engine::Ref<engine::Object>(key);
              root.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Each move gets half a second before the next one. From the starting rune 0, Turn(1, 2) takes
    // plate 1 to rune 2 in one second.
    void Turn(int plate, int times) {
        for (int i = 0; i < times; ++i) {
            plates[static_cast<std::size_t>(plate)]->MoveUp();
            world.StepSeconds(0.5f);
        }
    }
    int Solves() const {
        const std::vector<std::string> sent = rig.AnalyticsSent();
        // Searching backwards from position 0 can match at the start of the name and nowhere else,
        // so this is a prefix test and whatever follows the prefix is accepted.
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const std::string& name) {
            return name.rfind("custom_solvePuzzle", 0) == 0;
        }));
    }

    TestWorld world;
    Puzzle2GameActions* chest = nullptr;
    PuzzleCombinationsLogic* lock = nullptr;
    std::vector<PuzzleCombinationPlate*> plates;
    engine::Object* puzzleCamera = nullptr;
    engine::Object* keyCamera = nullptr;
    engine::Object* winCamera = nullptr;
    engine::Object* key = nullptr;
    // Must stay the last member: its set-up function fills the pointers and the plates vector
    // above, and members are initialised in the order they are declared. Placed earlier, the
    // nullptr initialisers would wipe what it had stored.
    TowerRig rig;
};

} // namespace

TEST(Puzzle2GameActionsTest, TheFirstVisitAppendsItsOwnRecordAndTheNextNone) {
    KeyChest first;
    ASSERT_EQ(first.rig.Records().size(), 1u);
    const TowerQuestSaveData& record = first.rig.Records()[0];
    EXPECT_EQ(record.ID, ChestRoom);
    EXPECT_EQ(record.QuestName, "KeyPuzzle");
    // With flags of 0 or 1, a sum of zero means that none of the three is set.
    EXPECT_EQ(record.IsItDone + record.ShowedStatue + record.ItemColected, 0);
    EXPECT_FALSE(first.puzzleCamera->ActiveSelf()) << "the cameras start off";

    // Building this chest assigns the save's records afresh, so the checks on the first chest come
    // before it.
    KeyChest again({TowerRig::Record(ChestRoom, "KeyPuzzle", 0, 0, 0)});
    EXPECT_EQ(again.rig.Records().size(), 1u);
}

TEST(Puzzle2GameActionsTest, TheActionButtonClosesTheViewAndFreesZad) {
    KeyChest chest;
    chest.chest->ShowPuzzle();
    EXPECT_TRUE(chest.puzzleCamera->ActiveSelf());
    EXPECT_TRUE(chest.rig.Holds("puzzle2actions"));
    chest.rig.input->ActionPerformed.Invoke();
    EXPECT_FALSE(chest.chest->IsShowing());
    EXPECT_FALSE(chest.puzzleCamera->ActiveSelf());
    EXPECT_FALSE(chest.rig.Holds("puzzle2actions"));
    // The chest has to drop its listener with the view, or later presses of the button would still
    // reach it.
    EXPECT_EQ(chest.rig.input->ActionPerformed.ListenerCount(), 0);
}

TEST(Puzzle2GameActionsTest, TheWinningRunesMarkTheRoomDoneOnceShowTheKeyAndLetZadCelebrate) {
    KeyChest chest;
    chest.chest->ShowPuzzle();
    chest.Turn(0, 1);
    chest.Turn(1, 2);
    EXPECT_TRUE(chest.lock->puzzleCompleted);
    // Turn already waited 0.5 s after the last move, so this looks 1.9 s after it. The next checks
    // fall at 2.9 s, with the win camera on, and at 4.5 s, with everything released.
    chest.world.StepSeconds(1.4f);
    EXPECT_FALSE(chest.chest->IsShowing()) << "the view closed itself";
    EXPECT_EQ(chest.rig.Records()[0].IsItDone, 1);
    EXPECT_EQ(chest.Solves(), 1);
    EXPECT_TRUE(chest.key->ActiveSelf());
    EXPECT_TRUE(chest.keyCamera->ActiveSelf());
    chest.world.StepSeconds(1.0f);
    EXPECT_TRUE(chest.winCamera->ActiveSelf());
    EXPECT_TRUE(chest.rig.Holds("puzzle2actions")) << "held while he celebrates";
    chest.world.StepSeconds(1.6f);
    EXPECT_FALSE(chest.winCamera->ActiveSelf());
    EXPECT_FALSE(chest.puzzleCamera->ActiveSelf());
    EXPECT_FALSE(chest.rig.Holds("puzzle2actions"));
    EXPECT_EQ(chest.Solves(), 1);
}

TEST(Puzzle2GameActionsTest, ASolvedChestShowsTheWinningRunesLockedAndReleasesNothingAgain) {
    KeyChest chest({TowerRig::Record(ChestRoom, "KeyPuzzle", 1, 0, 0)});
    EXPECT_EQ(chest.plates[0]->CurrentRune(), 1);
    EXPECT_EQ(chest.plates[1]->CurrentRune(), 2);
    chest.chest->ShowPuzzle();
    chest.Turn(0, 1);
    EXPECT_EQ(chest.plates[0]->CurrentRune(), 1) << "locked";
    // Together with the 0.5 s in Turn this makes 4.5 s, as long as the whole scene of a fresh win,
    // so a repeated release would have shown by now.
    chest.world.StepSeconds(4.0f);
    EXPECT_FALSE(chest.key->ActiveSelf());
    EXPECT_FALSE(chest.keyCamera->ActiveSelf());
    EXPECT_FALSE(chest.winCamera->ActiveSelf());
    EXPECT_EQ(chest.Solves(), 0);
}
