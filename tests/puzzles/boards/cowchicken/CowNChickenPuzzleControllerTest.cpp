/*
 * Runs the room of three boards with its pedestals, doors, save record and reward. CowRoom sets
 * the zones by hand and calls the room's checks itself, while PlayedBoard moves a real block into
 * a zone and lets physics and the zone's event make the call. Time passes only when a test steps
 * the world, so assertions stand just before and just after the delays: three seconds for a
 * celebration or the reward, half a second in the battle. Both fixtures wire a hidden room and
 * activate it last, so it wakes with its references set.
 */
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/cowchicken/DetectionCowNChicken.h"
#include "puzzles/boards/cowchicken/PieceCowNChicken.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tests/puzzles/boards/ThreeBoardChecks.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The name under which an open board holds the hero; Holds(Key) tells whether he has been
// released.
constexpr const char* Key = "cownchickenpuzzle";

// The room: three boards with a pointer and one target zone each (their states set by the tests),
// the pedestals with their solved markers and lit sprites, the two doors, the record of room 71 and
// the caged reward.
struct CowRoom {
    // The save keeper and the records seeded by the tests have to carry the same number, or the
    // room would not find its record.
    static constexpr int RoomIndex = 71;

    // Without withSave the save keeper still exists, but the room gets no reference to it.
    explicit CowRoom(std::vector<TowerQuestSaveData> records = {}, bool withSave = true)
        : rig(world, [&](TowerRig& r) {
              // Replaces the current save before the room wakes, so the room reads the test's own
              // records and nothing an earlier test left there.
              SaveData::current().Dungeonquest = std::move(records);
              engine::Object& roomObject = r.CreateHidden("CowRoom");
              save = &TowerRig::AddSaveKeeper(roomObject, RoomIndex, "");
              room = &roomObject.AddComponent<CowNChickenPuzzleController>();
              if (withSave) room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              room->cagePuzzle = engine::Ref<CageItemPuzzles>(&r.CreateCage());
              r.HandRewardTo(*room, item, coin);
              // The room keeps its zones and pieces in separate fields per board; these arrays let
              // the loop below reach them by board number.
              std::vector<engine::Ref<TriggerEventCollisionStay>>* zoneLists[3] = {
                  &room->collidersDetectionPuzzle1, &room->collidersDetectionPuzzle2,
                  &room->collidersDetectionPuzzle3};
              std::vector<engine::Ref<TweenUtilities>>* pieceLists[3] = {
                  &room->piecesPuzzle1, &room->piecesPuzzle2, &room->piecesPuzzle3};
              for (int b = 0; b < 3; ++b) {
                  engine::Object& tiles = r.CreateHidden("Tiles");
                  engine::Object& board = r.CreateHidden("Board");
                  boards.push_back(&board);
                  room->puzzles.emplace_back(&board);
                  room->puzzlesTiles.emplace_back(&tiles);
                  engine::Object& pointer = board.CreateChild("Pointer");
                  // Starts hidden, so that finding it active later shows that opening the board
                  // turned it on.
                  pointer.SetActive(false);
                  pointers.push_back(&pointer);
                  room->pointers.emplace_back(&pointer);
                  TriggerEventCollisionStay& zone =
                      board.CreateChild("Zone").AddComponent<TriggerEventCollisionStay>();
                  zone.tagName = PieceCowNChicken::BlockTag;
                  zones.push_back(&zone);
                  zoneLists[b]->emplace_back(&zone);
                  TweenUtilities& piece = board.CreateChild("Piece").AddComponent<TweenUtilities>();
                  piece.tweens.resize(2);
                  pieceLists[b]->emplace_back(&piece);

                  engine::Object& pedestal = r.CreateObject("Pedestal");
                  engine::Object& marker = pedestal.CreateChild("Solved");
                  marker.SetActive(false);
                  markers.push_back(&marker);
                  InteractionSource& source = pedestal.CreateChild("Front").AddComponent<InteractionSource>();
                  pedestals.push_back(&source);
                  room->interactionSource.emplace_back(&source);
                  engine::SpriteRenderer& lit =
                      pedestal.CreateChild("Lit").AddComponent<engine::SpriteRenderer>();
                  // Starts transparent, so that the fade-in after a solve can be seen in the
                  // alpha.
                  lit.color.a = 0.0f;
                  lits.push_back(&lit);
                  room->PedestalComplete.emplace_back(&lit);
              }
              for (int d = 0; d < 2; ++d) {
                  engine::Object& doorRoot = r.CreateObject("Door");
                  engine::Object& shut = doorRoot.CreateChild("Shut");
                  Door& door = doorRoot.AddComponent<Door>();
                  door.doorObject = engine::Ref<engine::Object>(&shut);
                  door.doorObjects = {engine::Ref<engine::Object>(&shut)};
                  shuts.push_back(&shut);
                  room->doors.emplace_back(&door);
              }
              // Last step of the wiring: the room must not wake before its lists are filled.
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }

    // Does by hand what a zone does: marks itself held, then triggers the room's check. The zone
    // stays held afterwards, so calling this again reports the same solved board once more.
    void Solve(int board) {
        zones[static_cast<std::size_t>(board)]->isActive = true;
        CheckBoardCompleted(*room, board);
    }
    // The same through the battle's own checks, which end in the random completion and not in a
    // celebration or reward.
    void SolveRandom(int board) {
        zones[static_cast<std::size_t>(board)]->isActive = true;
        switch (board) {
        case 0:
            room->CheckPuzzle1CompletedRandom();
            break;
        case 1:
            room->CheckPuzzle2CompletedRandom();
            break;
        default:
            room->CheckPuzzle3CompletedRandom();
            break;
        }
    }
    // The battle's draws, in order.
    void Draws(std::vector<int> sequence) {
        // The function stored in drawBoard outlives this call, so it shares ownership of the
        // queue; copies of it would go on with the same sequence.
        auto queue = std::make_shared<std::deque<int>>(sequence.begin(), sequence.end());
        room->drawBoard = [queue](int) {
            // A used-up list answers 2. After board 2 the list therefore has to hold another
            // number, since 2 would only repeat the last board.
            const int next = queue->empty() ? 2 : queue->front();
            if (!queue->empty()) queue->pop_front();
            return next;
        };
    }
    bool Shown(int board) const { return boards[static_cast<std::size_t>(board)]->ActiveSelf(); }
    // A door is shut while its Shut child is active. It opens a moment after the celebration, so
    // tests wait until about 3.7 s before asking.
    bool DoorShut(int door) const { return shuts[static_cast<std::size_t>(door)]->ActiveSelf(); }
    int CloseListeners() const { return rig.input->ActionClosePuzzle.ListenerCount(); }
    std::vector<TowerQuestSaveData>& Records() const { return rig.Records(); }

    TestWorld world;
    SavePuzzleController* save = nullptr;
    CowNChickenPuzzleController* room = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    std::vector<engine::Object*> boards;
    std::vector<engine::Object*> pointers;
    std::vector<TriggerEventCollisionStay*> zones;
    std::vector<engine::Object*> markers;
    std::vector<InteractionSource*> pedestals;
    std::vector<engine::SpriteRenderer*> lits;
    std::vector<engine::Object*> shuts;
    // Stays last, because its set-up lambda appends to the vectors above, and these must be
    // constructed before that.
    TowerRig rig;
};

} // namespace

TEST(CowNChickenPuzzleControllerTest, OpeningShowsTheBoardWithItsPointerAndClosingReleasesAtOnce) {
    CowRoom room;
    room.room->OpenPuzzle(1);
    EXPECT_TRUE(room.Shown(1));
    EXPECT_TRUE(room.pointers[1]->ActiveSelf());
    EXPECT_FALSE(room.Shown(0));
    EXPECT_TRUE(room.rig.Holds(Key));
    EXPECT_EQ(room.CloseListeners(), 1);
    // No time is stepped between this call and the checks below, so the board, the hold on the
    // hero and the listener must all be let go within the call.
    room.rig.input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(room.Shown(1));
    EXPECT_FALSE(room.rig.Holds(Key)) << "released at once";
    EXPECT_EQ(room.CloseListeners(), 0);
}

TEST(CowNChickenPuzzleControllerTest, OpeningAgainAndAgainLeavesOneCloseListener) {
    CowRoom room;
    for (int board : {0, 1, 0, 2}) {
        room.room->OpenPuzzle(board);
        // Board 0 is opened twice in the list, so a listener left over from an earlier opening
        // would show here as a 2.
        EXPECT_EQ(room.CloseListeners(), 1);
        room.room->ClosePuzzle();
        EXPECT_EQ(room.CloseListeners(), 0);
    }
}

TEST(CowNChickenPuzzleControllerTest, NoBoardOpensWhileTheMagnifyingGlassIsInUse) {
    CowRoom room;
    room.rig.hub->glassActiveState = true;
    room.room->OpenPuzzle(0);
    EXPECT_FALSE(room.Shown(0));
    EXPECT_FALSE(room.rig.Holds(Key));
}

TEST(CowNChickenPuzzleControllerTest, ABoardTheRoomLacksIsRefusedWithALogLine) {
    for (int board : {-1, 3, 7}) {
        // A fresh room for each number keeps the log counts apart. The numbers lie below the
        // range, just past its end and well beyond it.
        CowRoom room;
        room.room->OpenPuzzle(board);
        EXPECT_FALSE(room.rig.Holds(Key)) << board;
        EXPECT_EQ(room.world.log.Count("there is no board " + std::to_string(board)), 1) << board;
    }
}

TEST(CowNChickenPuzzleControllerTest, BoardOneCelebratesThreeSecondsThenClosesAndOpensTheFirstDoor) {
    CowRoom room;
    room.room->OpenPuzzle(0);
    room.Solve(0);
    room.Solve(0); // the zones report on every physics step
    EXPECT_FALSE(room.pointers[0]->ActiveSelf()) << "the pointer goes for the celebration";
    // 2.9 s and then 3.1 s lie on either side of the celebration's end: the board must still be up
    // at the first and gone at the second.
    room.world.StepSeconds(2.9f);
    EXPECT_TRUE(room.Shown(0));
    EXPECT_TRUE(room.DoorShut(0));
    EXPECT_NEAR(room.lits[0]->color.a, 1.0f, 0.05f) << "the lit sprite has faded in";
    room.world.StepSeconds(0.2f);
    EXPECT_FALSE(room.Shown(0));
    EXPECT_FALSE(room.rig.Holds(Key));
    EXPECT_FALSE(room.pedestals[0]->Enabled()) << "the pedestal no longer opens the board";
    EXPECT_TRUE(room.markers[0]->ActiveSelf());
    // 3.7 s after the solve, which leaves the door time to open once the board has closed at 3 s.
    room.world.StepSeconds(0.6f);
    EXPECT_FALSE(room.DoorShut(0)) << "door 0 opened";
    EXPECT_TRUE(room.DoorShut(1));
    // One line for two reports: the second came while the celebration was running and was dropped.
    EXPECT_EQ(room.world.log.Count("Cow and chicken board 1 completed"), 1);
    EXPECT_FALSE(room.save->CheckPuzzleStatus()) << "only the last board solves the room";
}

TEST(CowNChickenPuzzleControllerTest, BoardTwoOpensTheSecondDoorAndTheBoardsMayComeInAnyOrder) {
    CowRoom room;
    room.room->OpenPuzzle(1);
    room.Solve(1);
    // Covers the three seconds of celebration and the opening of the door that follows.
    room.world.StepSeconds(3.7f);
    EXPECT_FALSE(room.DoorShut(1));
    EXPECT_TRUE(room.DoorShut(0));
    room.room->OpenPuzzle(0);
    room.Solve(0);
    room.world.StepSeconds(3.7f);
    EXPECT_FALSE(room.DoorShut(0));
    EXPECT_TRUE(room.markers[0]->ActiveSelf());
    EXPECT_TRUE(room.markers[1]->ActiveSelf());
}

TEST(CowNChickenPuzzleControllerTest, AClosedCelebrationStillOpensItsDoorAtItsEnd) {
    CowRoom room;
    room.room->OpenPuzzle(0);
    room.Solve(0);
    room.world.StepSeconds(1.0f);
    room.rig.input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(room.Shown(0));
    EXPECT_FALSE(room.rig.Holds(Key));
    // 1.0 + 2.7 = 3.7 s after the solve: the celebration goes on counting while the board is
    // closed, so the door opens at its usual time.
    room.world.StepSeconds(2.7f);
    EXPECT_FALSE(room.DoorShut(0));
    EXPECT_FALSE(room.pedestals[0]->Enabled());
}

TEST(CowNChickenPuzzleControllerTest, BoardThreePaysOnceAndRefusesToCloseDuringItsRewardSequence) {
    CowRoom room;
    room.room->OpenPuzzle(2);
    room.Solve(2);
    room.Solve(2);
    // No time has passed since the solve. The record is written and the fanfare played at once, so
    // the result is saved even if the scene is left before the item appears.
    ASSERT_EQ(room.Records().size(), 1u);
    EXPECT_EQ(room.Records()[0].IsItDone, 1);
    EXPECT_EQ(room.rig.Played("LV_Fanfarria_8"), 1);
    EXPECT_FALSE(room.pedestals[2]->Enabled());
    EXPECT_TRUE(room.markers[2]->ActiveSelf());
    room.world.StepSeconds(1.0f);
    // Both ways of closing are tried, the player's input and a direct call, and neither may cut
    // the sequence short.
    room.rig.input->ActionClosePuzzle.Invoke();
    room.room->ClosePuzzle();
    EXPECT_TRUE(room.Shown(2)) << "closing is refused while the reward sequence runs";
    EXPECT_TRUE(room.rig.Holds(Key));
    EXPECT_FALSE(room.item->ActiveSelf());
    // 3.1 s after the solve, just past the end of the sequence, which now closes the board itself.
    room.world.StepSeconds(2.1f);
    EXPECT_FALSE(room.Shown(2));
    EXPECT_FALSE(room.rig.Holds(Key));
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.coin->ActiveSelf());
    EXPECT_TRUE(room.DoorShut(0)) << "board 3 opens no door";
    room.Solve(2);
    // Long enough for a second sequence to run to its end, so a coin that is still hidden means
    // that none was started.
    room.world.StepSeconds(3.5f);
    EXPECT_EQ(room.rig.Played("LV_Fanfarria_8"), 1) << "once per scene";
    EXPECT_FALSE(room.coin->ActiveSelf()) << "no second reward sequence";
}

TEST(CowNChickenPuzzleControllerTest, TheRoomsStartFollowsItsRecord) {
    const struct {
        const char* behaviour;
        // In these records the first of the last three numbers marks the room as solved and the
        // last one the reward as taken. 1, 0, 0 restores the solved room, while 1, 0, 1 starts
        // like a room without a record.
        std::vector<TowerQuestSaveData> records;
        bool itemShown;
        bool doorsOpen;
        bool pedestalsThere;
    } cases[] = {
        {"a new room: all closed, no item", {}, false, false, true},
        {"solved, reward still in the cage: doors open, item shown, no pedestal",
         {TowerRig::Record(CowRoom::RoomIndex, "CowChicken", 1, 0, 0)},
         true,
         true,
         false},
        {"solved, reward taken: plays as new",
         {TowerRig::Record(CowRoom::RoomIndex, "CowChicken", 1, 0, 1)},
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        CowRoom room(c.records);
        room.world.StepFrames(1);
        EXPECT_EQ(room.item->ActiveSelf(), c.itemShown) << c.behaviour;
        for (int d = 0; d < 2; ++d)
            EXPECT_EQ(room.DoorShut(d), !c.doorsOpen) << c.behaviour;
        for (int b = 0; b < 3; ++b) {
            // This is the Front child with the interaction, not the whole pedestal. The marker and
            // the lit sprite are its siblings and are not hidden with it, so they are checked
            // separately.
            EXPECT_EQ(room.pedestals[static_cast<std::size_t>(b)]->GetObject().ActiveSelf(), c.pedestalsThere)
                << c.behaviour;
            EXPECT_FALSE(room.markers[static_cast<std::size_t>(b)]->ActiveSelf()) << c.behaviour;
            EXPECT_FLOAT_EQ(room.lits[static_cast<std::size_t>(b)]->color.a, 0.0f) << c.behaviour;
        }
    }
}

TEST(CowNChickenPuzzleControllerTest, ARoomWhoseRewardWasTakenShowsTheCoinOnTheNextSolve) {
    // The record says solved and reward taken, so the boards can be played again, but the coin
    // appears in place of the item.
    CowRoom room({TowerRig::Record(CowRoom::RoomIndex, "CowChicken", 1, 0, 1)});
    room.room->OpenPuzzle(2);
    room.Solve(2);
    room.world.StepSeconds(3.1f);
    EXPECT_FALSE(room.item->ActiveSelf());
    EXPECT_TRUE(room.coin->ActiveSelf());
}

TEST(CowNChickenPuzzleControllerTest, WithoutItsSaveControllerTheRoomSaysSoAndDoesNothingAtStart) {
    // With this record a wired room would open its doors and show the item, so a shut door and a
    // hidden item prove that the start was skipped.
    CowRoom room({TowerRig::Record(CowRoom::RoomIndex, "CowChicken", 1, 0, 0)}, false);
    room.world.StepFrames(1);
    EXPECT_EQ(room.world.log.Count("savePuzzleController not assigned"), 1);
    EXPECT_TRUE(room.DoorShut(0));
    EXPECT_FALSE(room.item->ActiveSelf());
}

TEST(CowNChickenPuzzleControllerTest, TheBattlesFirstBoardIsNeverTheFirstAndNoBoardComesTwiceInARow) {
    CowRoom room;
    // The first opening turns down 0 twice, as if board 0 had been the last one, and takes 1. The
    // second turns down 1 twice and takes 2, and the third turns down 2 once and takes 0.
    room.Draws({0, 0, 1, 1, 1, 2, 2, 0});
    room.room->OpenRandomPuzzle();
    EXPECT_EQ(room.room->currentPuzzleOpened, 1);
    EXPECT_TRUE(room.Shown(1));
    room.room->ClosePuzzle();
    room.room->OpenRandomPuzzle();
    EXPECT_EQ(room.room->currentPuzzleOpened, 2);
    room.room->ClosePuzzle();
    room.room->OpenRandomPuzzle();
    EXPECT_EQ(room.room->currentPuzzleOpened, 0);
}

TEST(CowNChickenPuzzleControllerTest, TheBattlesBoardCannotBeClosedByThePlayerAndShowsNoPointer) {
    CowRoom room;
    room.Draws({2});
    room.rig.hub->glassActiveState = true; // no glass refusal in the battle
    room.room->OpenRandomPuzzle();
    EXPECT_TRUE(room.Shown(2));
    EXPECT_TRUE(room.rig.Holds(Key));
    // The battle leaves the room unsubscribed from the close input, so the Invoke below does not
    // reach it.
    EXPECT_EQ(room.CloseListeners(), 0);
    EXPECT_FALSE(room.pointers[2]->ActiveSelf());
    room.rig.input->ActionClosePuzzle.Invoke();
    EXPECT_TRUE(room.Shown(2));
}

TEST(CowNChickenPuzzleControllerTest, ASolvedBattleBoardTellsTheBattleOnceHalfASecondLaterThenCloses) {
    CowRoom room;
    int completed = 0;
    room.room->eventWhenRandomPuzzleCompleted.AddListener([&completed] { ++completed; });
    room.Draws({1});
    room.room->OpenRandomPuzzle();
    room.SolveRandom(1);
    room.world.StepSeconds(0.4f);
    // A second report at 0.4 s, inside the half-second wait. If it restarted the wait, nothing
    // would have completed at 0.6 s; if it started another, the count would be 2 after the extra
    // second.
    room.SolveRandom(1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(room.Shown(1));
    room.world.StepSeconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(room.Shown(1));
    EXPECT_FALSE(room.rig.Holds(Key));
    room.world.StepSeconds(1.0f);
    EXPECT_EQ(completed, 1);
    // Solving in the battle leaves the room's own progress alone, so the same board can still be
    // solved from its pedestal.
    EXPECT_FALSE(room.save->CheckPuzzleStatus()) << "no record, door or reward in the battle";
    EXPECT_TRUE(room.DoorShut(1));
    EXPECT_TRUE(room.pedestals[1]->Enabled());
    // The next opening may be solved again.
    room.Draws({2});
    room.room->OpenRandomPuzzle();
    // A waiting state kept from the previous board would swallow this report and leave the count
    // at 1; the new opening has to clear it.
    room.SolveRandom(2);
    room.world.StepSeconds(0.6f);
    EXPECT_EQ(completed, 2);
}

TEST(CowNChickenPuzzleControllerTest, TheRewardStartedDuringACelebrationLetsTheCelebrationOpenItsDoor) {
    CowRoom room;
    room.room->OpenPuzzle(0);
    room.Solve(0);
    room.world.StepSeconds(0.5f);
    room.room->ClosePuzzle();
    room.room->OpenPuzzle(2);
    room.Solve(2);
    // The celebration started at 0 s and ends at 3.0 s, the reward started at 0.5 s and ends at
    // 3.5 s, and this is 3.7 s. The two must run side by side: a reward that stopped the
    // celebration would leave door 0 shut for good.
    room.world.StepSeconds(3.2f);
    EXPECT_FALSE(room.DoorShut(0)) << "the first board's celebration ran to its end";
    EXPECT_FALSE(room.pedestals[0]->Enabled());
    EXPECT_TRUE(room.item->ActiveSelf());
}

TEST(CowNChickenPuzzleControllerTest, LeavingTheSceneWithABoardOpenGivesTheHeroBack) {
    CowRoom room;
    room.room->OpenPuzzle(0);
    // Disabling the room stands for leaving the scene. It has to release the hero and the close
    // input itself, since no close call follows.
    room.room->GetObject().SetActive(false);
    EXPECT_FALSE(room.rig.Holds(Key));
    EXPECT_EQ(room.CloseListeners(), 0);
}

namespace {

// One board played for real: a block on the board, a target zone two cells east that wants it for a
// second, and the room's check wired to the zone as the scene does.
struct PlayedBoard {
    PlayedBoard()
        : rig(world, [&](TowerRig& r) {
              engine::Object& roomObject = r.CreateHidden("CowRoom");
              SavePuzzleController& save = roomObject.AddComponent<SavePuzzleController>();
              save.RoomIndex = 71;
              room = &roomObject.AddComponent<CowNChickenPuzzleController>();
              room->savePuzzleController = engine::Ref<SavePuzzleController>(&save);
              board = &r.CreateHidden("Board");
              engine::Object& zoneObject = board->CreateChild("Zone");
              zoneObject.layer = 2;
              // Two steps of 0.58 to the right of the block's starting cell.
              zoneObject.transform.SetLocalPosition({1.16f, 0.0f, 0.0f});
              engine::BoxCollider2D& area = zoneObject.AddComponent<engine::BoxCollider2D>();
              area.size = {0.3f, 0.3f};
              area.isTrigger = true;
              zone = &zoneObject.AddComponent<TriggerEventCollisionStay>();
              zone->tagName = PieceCowNChicken::BlockTag;
              zone->secondsToActivate = 1.0f;
              // The zone's event runs the room's check of the first board, so the tests on this
              // fixture do not call the check themselves.
              zone->triggerEvent.Bind(engine::Ref<CowNChickenPuzzleController>(room),
                                      &CowNChickenPuzzleController::CheckPuzzle1Completed);
              detector = &zoneObject.AddComponent<DetectionCowNChicken>();
              // Both detectors sit on the same zone with the same one-second stay, which shows
              // their difference: the zone adds up the time of several visits, and this one starts
              // from zero when the block leaves.
              detector->timeToDetection = 1.0f;
              engine::Object& blockObject = board->CreateChild("Block");
              blockObject.tag = PieceCowNChicken::BlockTag;
              blockObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
              blockObject.AddComponent<engine::PolygonCollider2D>().SetPoints(
                  {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}});
              block = &blockObject.AddComponent<PieceCowNChicken>();
              // The ray starts at 0.3, just outside the block's own right edge at 0.25, so it does
              // not begin inside the block.
              block->rayOffsetRight = {{0.3f, 0.0f}};
              room->puzzles.emplace_back(board);
              room->puzzlesTiles.emplace_back(&r.CreateObject("Tiles"));
              // Just the first board is wired. The lists for doors, pedestals and pointers stay
              // empty, and the room has to open and complete the board without them.
              room->collidersDetectionPuzzle1.emplace_back(zone);
              roomObject.SetActive(true);
          }) {
        world.StepFrames(1);
    }
    // The direction is held for two frames, enough to start one step, and then released. The wait
    // of 0.4 s outlasts the 0.35 s of a step, so the block stands on its new cell and does not
    // begin another.
    void StepRight() {
        rig.hero->MovementDirection({1.0f, 0.0f});
        world.StepFrames(2);
        rig.hero->MovementDirection({0.0f, 0.0f});
        world.StepSeconds(0.4f);
    }
    // The block is carried for another half second before the press. That time does not count
    // toward a stay, as the zone does not see a carried block.
    void PutDown() {
        world.StepSeconds(0.5f);
        rig.input->ActionPerformed.Invoke();
    }

    TestWorld world;
    CowNChickenPuzzleController* room = nullptr;
    engine::Object* board = nullptr;
    TriggerEventCollisionStay* zone = nullptr;
    DetectionCowNChicken* detector = nullptr;
    PieceCowNChicken* block = nullptr;
    TowerRig rig;
};

} // namespace

TEST(CowNChickenPuzzleControllerTest, ABlockCarriedOverAZoneOrLeftThereTooBrieflyDoesNotSolveTheBoard) {
    PlayedBoard played;
    played.room->OpenPuzzle(0);
    played.world.StepFrames(2);
    played.block->ActivateToken();
    played.StepRight();
    played.StepRight();
    ASSERT_NEAR(played.block->GetTransform().LocalPosition().x, 1.16f, 1e-4f);
    EXPECT_FALSE(played.zone->isActive) << "a carried block is not seen by the zone";
    played.PutDown();
    // Leaves about half a second on the zone's clock, which the last part of this test relies on.
    played.world.StepSeconds(0.5f);
    EXPECT_FALSE(played.zone->isActive) << "half the stay time";
    played.block->ActivateToken();
    played.world.StepSeconds(1.0f);
    EXPECT_FALSE(played.zone->isActive);
    EXPECT_FALSE(played.detector->isActive);
    EXPECT_FLOAT_EQ(played.detector->timer, 0.0f) << "the plain detector starts again once the block leaves";
    EXPECT_EQ(played.world.log.Count("Cow and chicken board 1 completed"), 0);
    played.PutDown();
    // The zone now has 0.5 + 0.6 = 1.1 s over two visits and is active. The plain detector counts
    // just the 0.6 s of this visit and needs the further 0.5 s below to pass its one second.
    played.world.StepSeconds(0.6f);
    EXPECT_TRUE(played.zone->isActive) << "the target zone's stay time adds up over its visits";
    EXPECT_FALSE(played.detector->isActive) << "the plain detector wants a whole stay";
    EXPECT_EQ(played.world.log.Count("Cow and chicken board 1 completed"), 1);
    played.world.StepSeconds(0.5f);
    EXPECT_TRUE(played.detector->isActive);
    EXPECT_EQ(played.world.log.Count("Cow and chicken board 1 completed"), 1)
        << "solved once, however often reported";
}

TEST(CowNChickenPuzzleControllerTest, AReopenedBoardPlaysFromItsStartAndItsZonesStillSeeTheBlocks) {
    PlayedBoard played;
    played.room->OpenPuzzle(0);
    played.world.StepFrames(2);
    played.block->ActivateToken();
    // Leaves the block in hand at x = 0.58 when the board closes, so that reopening has both a
    // position and a carried state to reset.
    played.StepRight();
    played.room->ClosePuzzle();
    played.world.StepFrames(2);
    played.room->OpenPuzzle(0);
    played.world.StepFrames(2);
    EXPECT_NEAR(played.block->GetTransform().LocalPosition().x, 0.0f, 1e-4f) << "back on its starting cell";
    EXPECT_FALSE(played.block->isActivated);
    played.block->ActivateToken();
    // Two steps reach the zone at 1.16 only from the starting cell. From 0.58 they would end at
    // 1.74, with the block's left edge at 1.49, past the zone's right edge at 1.31.
    played.StepRight();
    played.StepRight();
    played.PutDown();
    // Just over the one-second stay, all within this visit, as the block had not been put down on
    // the zone before.
    played.world.StepSeconds(1.1f);
    EXPECT_TRUE(played.zone->isActive);
    EXPECT_EQ(played.world.log.Count("Cow and chicken board 1 completed"), 1);
}
