/*
 * Plays a room of two ring boards in a simulated world: boards are opened, rings are turned by
 * button number, and the tests watch whether the hero is held, which solved events arrive and
 * whether the reward shows. ChameleonBoards builds the scene, wires the controller before waking
 * it and records what its events report. Button locks, closing and payout take effect after
 * delays, so the tests step the world between calls. A board has to be open before its rings are
 * pressed.
 */
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/chameleon/CameleonPuzzleController.h"
#include "puzzles/boards/chameleon/ColorRotationController.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The room with two boards of three rings (four with the battle's purple ring).
struct ChameleonBoards {
    static constexpr int RoomIndex = 27;
    TestWorld world;
    CameleonPuzzleController* room = nullptr;
    SavePuzzleController* save = nullptr;
    // Indexed as rings[board][colour], where the colour index is also the button number that turns
    // the ring. The pointers are borrowed from objects in the scene, so nothing here deletes them.
    std::vector<std::vector<ColorRotationController*>> rings; // per board: green, red, blue (, purple)
    std::vector<engine::Object*> sources;
    engine::Object* item = nullptr;
    std::vector<int> solved;
    int battleSolves = 0;
    bool battle;
    // Declared last because its scene callback fills the members above. Members are initialised in
    // declaration order, so those are ready when the rig is built, and the rig is destroyed before
    // the world it was given.
    TowerRig rig;

    explicit ChameleonBoards(bool battle = false)
        : battle(battle), rig(world, [&](TowerRig& r) {
              engine::Object& roomObject = r.CreateHidden("ChameleonRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "ChameleonPuzzle");
              room = &roomObject.AddComponent<CameleonPuzzleController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              // Named through this because the constructor's parameter hides the member, which
              // already has its value since battle is declared before rig.
              room->check4Pieces = this->battle;
              engine::Object& pointer = r.CreateObject("Pointer");
              room->punteroPuzzle = engine::Ref<engine::Object>(&pointer);
              for (int b = 0; b < 2; ++b) {
                  engine::Object& board = r.CreateObject("Board");
                  std::vector<ColorRotationController*> boardRings;
                  for (int c = 0; c < (this->battle ? 4 : 3); ++c)
                      boardRings.push_back(
                          &board.CreateChild("Ring").AddComponent<ColorRotationController>());
                  // The colour lists run in parallel by board: entry b of each is a ring of board
                  // b. The purple list stays empty outside the battle, matching check4Pieces.
                  room->greenPieces.emplace_back(boardRings[0]);
                  room->redPieces.emplace_back(boardRings[1]);
                  room->bluePieces.emplace_back(boardRings[2]);
                  if (this->battle) room->purplePieces.emplace_back(boardRings[3]);
                  rings.push_back(boardRings);
                  board.SetActive(false);
                  room->puzzles.emplace_back(&board);
                  room->PedestalComplete.emplace_back(
                      &r.CreateObject("Lit").AddComponent<engine::SpriteRenderer>());
                  sources.push_back(&r.CreateObject("Pedestal"));
              }
              room->interactablePuzzleOne = engine::Ref<engine::Object>(sources[0]);
              room->interactablePuzzleTwo = engine::Ref<engine::Object>(sources[1]);
              item = &r.CreateHidden("Reward");
              room->item = engine::Ref<engine::Object>(item);
              room->coin = engine::Ref<engine::Object>(&r.CreateHidden("Coin"));
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
              room->BoardSolved.AddListener([this](int b) { solved.push_back(b); });
              room->OnPuzzleCompleted.AddListener([this] { ++battleSolves; });
              // Woken last, so the controller starts with its boards, pedestals, reward and
              // listeners in place.
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Turns a ring with its button, waiting out the button lock.
    void Press(int button) {
        room->RotateInspector(button);
        // Slightly over the half-second lock, so the next Press is not swallowed by this one.
        world.StepSeconds(0.55f);
    }
    // Presses the ring's button until it stands right.
    void TurnRight(int board, int colour) {
        // Eight steps of 45 degrees make a full turn, so eight presses are enough from any step; a
        // ring scrambled to 90 degrees needs six. The bound also ends the loop if the flag never
        // turns true, so the caller's expectations fail instead of the test hanging.
        for (int i = 0;
             i < 8 &&
             !rings[static_cast<std::size_t>(board)][static_cast<std::size_t>(colour)]->corretPosition;
             ++i)
            Press(colour);
    }
};

TEST(ChameleonBoardTest, TwoPressesWithinHalfASecondTurnOnlyTheFirstRing) {
    ChameleonBoards t;
    t.room->OpenPuzzle(0);
    t.world.StepFrames(1);
    const float green = t.rings[0][0]->currentEulerAngles.z;
    const float red = t.rings[0][1]->currentEulerAngles.z;
    t.room->RotateInspector(0);
    // The press on red comes 0.2 s after the one on green and is dropped, not queued. After 0.4 s
    // more, 0.6 s in total, the lock is over and the same button works.
    t.world.StepSeconds(0.2f);
    t.room->RotateInspector(1);
    EXPECT_FLOAT_EQ(t.rings[0][0]->currentEulerAngles.z, green + 45.0f);
    EXPECT_FLOAT_EQ(t.rings[0][1]->currentEulerAngles.z, red);
    t.world.StepSeconds(0.4f);
    t.room->RotateInspector(1);
    EXPECT_FLOAT_EQ(t.rings[0][1]->currentEulerAngles.z, red + 45.0f);
}

TEST(ChameleonBoardTest, ReopeningABoardTurnsEachRingTwoToFourStepsFurther) {
    ChameleonBoards t;
    t.room->OpenPuzzle(0);
    t.world.StepFrames(1);
    const float before = t.rings[0][2]->currentEulerAngles.z;
    t.room->ClosePuzzle();
    t.world.StepSeconds(0.6f);
    t.room->OpenPuzzle(0);
    t.world.StepFrames(1);
    // The angle grows without wrapping, so the difference shows the steps added: two give 90, four
    // give 180.
    const float turned = t.rings[0][2]->currentEulerAngles.z - before;
    EXPECT_GE(turned, 90.0f);
    EXPECT_LE(turned, 180.0f);
    EXPECT_FALSE(t.rings[0][2]->corretPosition);
}

TEST(ChameleonBoardTest, ClosingFreesTheHeroHalfASecondLaterAndIsIgnoredWhenNothingShows) {
    ChameleonBoards t;
    t.room->OpenPuzzle(1);
    t.world.StepFrames(1);
    EXPECT_TRUE(t.rig.Holds("chameleonpuzzle"));
    t.room->ClosePuzzle();
    // No board shows by now, so this second call has nothing to close. The hero is still held at
    // 0.3 s and free at 0.6 s.
    t.room->ClosePuzzle();
    t.world.StepSeconds(0.3f);
    EXPECT_TRUE(t.rig.Holds("chameleonpuzzle"));
    t.world.StepSeconds(0.3f);
    EXPECT_FALSE(t.rig.Holds("chameleonpuzzle"));
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 0);
}

TEST(ChameleonBoardTest, SolvingBoardOneBeforeBoardZeroPaysOnlyOnceBothAreDone) {
    ChameleonBoards t;
    t.room->OpenPuzzle(1);
    t.world.StepFrames(1);
    for (int colour = 0; colour < 3; ++colour)
        t.TurnRight(1, colour);
    t.world.StepSeconds(4.0f);
    EXPECT_EQ(t.solved, std::vector<int>{1});
    EXPECT_FALSE(t.sources[1]->ActiveSelf()) << "a solved board's pedestal answers no more";
    EXPECT_FALSE(t.rig.Holds("chameleonpuzzle"));
    EXPECT_FALSE(t.save->CheckPuzzleStatus()) << "one board pays nothing";
    t.room->OpenPuzzle(0);
    t.world.StepFrames(1);
    for (int colour = 0; colour < 3; ++colour)
        t.TurnRight(0, colour);
    t.world.StepSeconds(4.0f);
    EXPECT_EQ(t.solved, (std::vector<int>{1, 0}));
    EXPECT_TRUE(t.save->CheckPuzzleStatus());
    t.world.StepSeconds(2.5f);
    EXPECT_TRUE(t.item->ActiveSelf());
    EXPECT_FALSE(t.rig.Holds("chameleonpuzzle"));
    EXPECT_EQ(t.battleSolves, 0);
}

TEST(ChameleonBoardTest, TheBattleCopyNeedsTheFourthRingAndOnlyRaisesItsEvent) {
    ChameleonBoards t(true);
    t.room->OpenRandomPuzzle();
    t.world.StepFrames(1);
    // The board is picked at random, so its index is read back to choose the rings to press.
    const int board = t.room->puzzleIndex;
    EXPECT_EQ(t.rig.input->ActionClosePuzzle.ListenerCount(), 0) << "the battle's board cannot be closed";
    for (int colour = 0; colour < 3; ++colour)
        t.TurnRight(board, colour);
    t.world.StepSeconds(2.0f);
    EXPECT_EQ(t.battleSolves, 0) << "the purple ring is still wrong";
    t.TurnRight(board, 3);
    t.world.StepSeconds(2.0f);
    EXPECT_EQ(t.battleSolves, 1);
    EXPECT_TRUE(t.solved.empty());
    // Holds if nothing was recorded at all; otherwise the keeper is asked and must not report the
    // puzzle as done.
    EXPECT_TRUE(t.rig.Records().empty() || !t.save->CheckPuzzleStatus());
    EXPECT_FLOAT_EQ(t.room->PedestalComplete[static_cast<std::size_t>(board)]->color.a, 1.0f)
        << "the pedestal light is as the scene left it";
    EXPECT_FALSE(t.rig.Holds("chameleonpuzzle"));
}

} // namespace
