/*
 * Runs the racoon room through whole visits: opening a tower, playing or leaving its ball puzzle,
 * winning three times, the breaking of the statue, and returning with saved records. Build makes a
 * fresh world with the given records and switches the room on last; Open and Win then act through
 * the controller's public methods, and the small queries read what the player would see. Much of
 * the room's behaviour is timed, so the seconds stepped between checks matter: set-up, leaving and
 * the statue each take their own time. Holds(Key) tells whether the room still holds Zad.
 */
#include "puzzles/rooms/racoon/RacoonPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "foundation/util/LineRendererDrawer.h"
#include "puzzles/rooms/racoon/BallPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The room with three towers (bowl, interactable, ball puzzle with its ball), four floor lines, the
// statue's pieces, the racoon and the door.
class RacoonRoomFixture : public ::testing::Test {
protected:
    static constexpr int Room = 18;
    static constexpr const char* Key = "racoonpuzzle";

    // Several tests call this in a loop, so each call replaces the world, the rig and the objects
    // that the raw pointers refer to. Pointers kept from an earlier Build are dangling.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The old rig was built on the old world, so it has to go before that world is replaced on
        // the next line.
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 50.0f);
        // The callback builds the room through its parameter r, because the rig member is still
        // empty until make_unique has returned.
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            // The records go in before the room is switched on, since it decides from them whether
            // the statue is already broken.
            r.Records() = records;
            engine::Object& roomObject = r.CreateHidden("RacoonRoom");
            room = &roomObject.AddComponent<RacoonPuzzleController>();
            room->RoomIndex = Room;
            auto object = [&](const char* name, bool shown) {
                engine::Object& o = r.CreateObject(name);
                o.SetActive(shown);
                return engine::Ref<engine::Object>(&o);
            };
            for (int i = 0; i < 3; ++i) {
                bowls[i] = &r.CreateObject("Bowl").AddComponent<Chalice>();
                room->PuzzleTowers.emplace_back(bowls[i]);
                room->PuzzleTowersInteractables.push_back(object("TowerUse", true));
                engine::Object& puzzleObject = r.CreateHidden("BallPuzzle");
                puzzles[i] = &puzzleObject.AddComponent<BallPuzzleController>();
                // Hidden and not a child of the puzzle, so it appears only when the set-up shows
                // it, not merely because the puzzle opens.
                puzzles[i]->ball = object("Ball", false);
                room->Puzzles.emplace_back(&puzzleObject);
            }
            for (int i = 0; i < 4; ++i) {
                engine::Object& lineObject = r.CreateObject("Line");
                lines[i] = &lineObject.AddComponent<engine::LineRenderer>();
                // Two points make a complete line. LineDrawn looks for this count, and a line not
                // yet drawn has to report another.
                lines[i]->SetPositions({{0, 0, 0}, {1, 0, 0}});
                LineRendererDrawer& drawer = lineObject.AddComponent<LineRendererDrawer>();
                drawer.lineRenderer = engine::Ref<engine::LineRenderer>(lines[i]);
                room->Lines.emplace_back(&drawer);
            }
            room->StatueAnimated = object("Statue", true);
            room->StaticStatue = object("BrokenStatue", false);
            room->masckedStatue = object("Seal", true);
            room->cameraShaking = object("CameraShaking", false);
            room->cameraStatic = object("CameraStatic", false);
            room->npcTrapped = object("Racoon", false);
            engine::Object& doorRoot = r.CreateObject("Door");
            engine::Object& shut = doorRoot.CreateChild("Shut");
            Door& door = doorRoot.AddComponent<Door>();
            door.doorObject = engine::Ref<engine::Object>(&shut);
            door.doorObjects = {engine::Ref<engine::Object>(&shut)};
            room->roomDoor = engine::Ref<Door>(&door);
            // Comes last, so the room starts with its lists, statue, cameras and door filled in.
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }
    // False for an empty reference too; otherwise it reads the object's own switch, not that of
    // its parents.
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }
    bool TowerShown(int i) const {
        return Shown(room->PuzzleTowersInteractables[static_cast<std::size_t>(i)]);
    }
    bool BowlLit(int i) const { return bowls[i]->currentState == Enums::OnOffStates::On; }
    bool LineDrawn(int i) const { return lines[i]->PositionCount() == 2; }
    // An index outside 0 to 2 opens nothing.
    void Open(int i) {
        if (i == 0) room->GoToPuzzleOne();
        if (i == 1) room->GoToPuzzleTwo();
        if (i == 2) room->GoToPuzzleThree();
    }
    // Opens the tower's ball puzzle, lets it set up and wins it.
    void Win(int i) {
        Open(i);
        // Set-up takes one second, so the win arrives in a puzzle that is ready.
        world->StepSeconds(1.1f);
        room->ExitPuzzleDone();
        // Long enough for a win before the last to light its bowl, draw its lines and free Zad,
        // which are complete about two seconds after the exit.
        world->StepSeconds(2.2f);
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    RacoonPuzzleController* room = nullptr;
    Chalice* bowls[3] = {};
    BallPuzzleController* puzzles[3] = {};
    engine::LineRenderer* lines[4] = {};
};

TEST_F(RacoonRoomFixture, OnlyTheFirstTowerOpensAtFirstAndItsPuzzleSetsUpASecondAfterZadIsHeld) {
    Build();
    EXPECT_TRUE(TowerShown(0));
    EXPECT_FALSE(TowerShown(1));
    EXPECT_FALSE(TowerShown(2));
    // The second tower is still hidden, so the call must be refused without holding Zad.
    room->GoToPuzzleTwo();
    world->StepFrames(1);
    EXPECT_FALSE(rig->Holds(Key)) << "a hidden tower opens nothing";
    EXPECT_FALSE(room->OpenPuzzle());

    room->GoToPuzzleOne();
    world->StepFrames(1);
    EXPECT_TRUE(rig->Holds(Key));
    EXPECT_TRUE(puzzles[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(Shown(puzzles[0]->ball)) << "the ball comes with the set-up, a second later";
    // Together with the frame above this passes the one-second mark of the set-up.
    world->StepSeconds(1.0f);
    EXPECT_TRUE(Shown(puzzles[0]->ball));
    room->GoToPuzzleOne(); // a second opening while one is open
    world->StepFrames(1);
    // The answer is an index, so 0 names the first tower, whose puzzle is still the open one.
    EXPECT_EQ(room->OpenPuzzle(), 0);
}

TEST_F(RacoonRoomFixture, TheActionButtonOrTheWindowsCancelLeaveAPuzzleUnsolvedAndItsTowerStaysUsable) {
    struct Case {
        std::string behaviour;
        bool cancel;
    };
    for (const Case& c : {Case{"the action button", false}, Case{"the window's cancel", true}}) {
        // Rebuilt per way of leaving, so the second does not inherit the state left by the first.
        Build();
        room->GoToPuzzleOne();
        world->StepSeconds(1.5f); // the ball rolling
        if (c.cancel)
            rig->input->ActionCloseWindow.Invoke();
        else
            rig->input->ActionPerformed.Invoke();
        // One frame is enough to hide the puzzle, while Zad stays held for another second; the two
        // are checked separately.
        world->StepFrames(1);
        EXPECT_FALSE(puzzles[0]->GetObject().ActiveSelf()) << c.behaviour;
        EXPECT_TRUE(rig->Holds(Key)) << c.behaviour << ": Zad is freed a second later";
        world->StepSeconds(1.1f);
        EXPECT_FALSE(rig->Holds(Key)) << c.behaviour;
        EXPECT_FALSE(puzzles[0]->isThePuzzleDone) << c.behaviour;
        EXPECT_FALSE(BowlLit(0)) << c.behaviour;
        EXPECT_TRUE(TowerShown(0)) << c.behaviour;
        // Zad is free and nothing is open here. If this press were still handled as an exit, the
        // reopening below could be disturbed.
        rig->input->ActionPerformed.Invoke(); // no puzzle open: nothing to leave
        room->GoToPuzzleOne();
        world->StepFrames(1);
        EXPECT_EQ(room->OpenPuzzle(), 0) << c.behaviour << ": the tower can be used again";
    }
}

TEST_F(RacoonRoomFixture, TheFirstWinLightsItsBowlDrawsTwoLinesAndOpensTheOtherTowers) {
    Build();
    Open(0);
    world->StepSeconds(1.1f);
    room->ExitPuzzleDone();
    // At this point the bowl and the towers have changed but Zad is still held; one more second,
    // 2.05 s after the win, brings his release and the two lines.
    world->StepSeconds(1.05f);
    EXPECT_TRUE(BowlLit(0));
    EXPECT_FALSE(TowerShown(0));
    EXPECT_TRUE(TowerShown(1));
    EXPECT_TRUE(TowerShown(2));
    EXPECT_TRUE(rig->Holds(Key));
    world->StepSeconds(1.0f);
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_TRUE(LineDrawn(0));
    EXPECT_TRUE(LineDrawn(1));
    EXPECT_FALSE(LineDrawn(2));
    EXPECT_FALSE(LineDrawn(3));
    // The record was appended when the visit began and one win out of three does not mark it done.
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].IsItDone, 0);
}

TEST_F(RacoonRoomFixture, TheThirdWinInEitherOrderBreaksTheStatueOnceAndFreesZadOnlyWhenTheRacoonHasTalked) {
    // The first tower must be won first, as the other two are hidden until then; these are the two
    // orders that remain.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 2, 1}}) {
        Build();
        for (int i : order)
            Win(i);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(LineDrawn(i)) << "line " << i;
        EXPECT_TRUE(room->RacconStatueDestroyed());
        ASSERT_EQ(rig->Records().size(), 1u);
        EXPECT_EQ(rig->Records()[0].IsItDone, 1);
        EXPECT_EQ(rig->Records()[0].ItemColected, 0);
        EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
        EXPECT_FALSE(Shown(room->masckedStatue));
        EXPECT_TRUE(rig->Holds(Key)) << "the leaving of the last puzzle does not free Zad mid-statue";
        EXPECT_TRUE(Shown(room->npcTrapped));
        // With the 2.2 s from Win this is 8.2 s after the last win, and the following 2.5 s bring
        // it to 10.7 s, by which time the racoon has finished.
        world->StepSeconds(6.0f);
        EXPECT_TRUE(rig->Holds(Key)) << "the racoon still talks";
        world->StepSeconds(2.5f);
        EXPECT_FALSE(rig->Holds(Key));
        EXPECT_FALSE(room->roomDoor->doorObject->ActiveSelf());
        EXPECT_FALSE(Shown(room->cameraStatic));
        // Each Build has a new world and so a new log, which makes the expected count one per
        // order.
        EXPECT_EQ(world->log.Count("Racoon room: the statue breaks"), 1);
    }
}

TEST_F(RacoonRoomFixture, TheRoomKeepsItsOwnRecordAndAVisitAfterTheStatueShowsEverythingDone) {
    struct Case {
        std::string behaviour;
        std::vector<TowerQuestSaveData> records;
        std::size_t recordsAfter;
        bool done;
    };
    // Records are matched by floor: 17 is ignored and the room appends its own, making two, while
    // two records of floor 18 are enough as they are. One of those being done settles it, even
    // though the first is not.
    const Case cases[] = {
        {"a first visit appends the room's record", {}, 1, false},
        {"an unsolved record is kept as it is", {TowerRig::Record(Room, "RacoonPuzzle", 0, 0, 0)}, 1, false},
        {"a record of another floor does not count", {TowerRig::Record(17, "Other", 1, 0, 0)}, 2, false},
        {"any done record of the floor means the statue broke",
         {TowerRig::Record(Room, "A", 0, 0, 0), TowerRig::Record(Room, "B", 1, 0, 0)},
         2,
         true},
    };
    for (const Case& c : cases) {
        Build(c.records);
        EXPECT_EQ(rig->Records().size(), c.recordsAfter) << c.behaviour;
        // Growth means that the room appended a record, which is then the last one and must be a
        // fresh, unsolved entry.
        if (c.recordsAfter > c.records.size()) {
            EXPECT_EQ(rig->Records().back().ID, Room) << c.behaviour;
            EXPECT_EQ(rig->Records().back().IsItDone, 0) << c.behaviour;
        }
        EXPECT_EQ(room->RacconStatueDestroyed(), c.done) << c.behaviour;
        EXPECT_EQ(TowerShown(0), !c.done) << c.behaviour;
        // Towers are checked right after the build, but the bowls, lines and statue get a second
        // to reach the state of the visit.
        world->StepSeconds(1.0f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(BowlLit(i), c.done) << c.behaviour << ", bowl " << i;
        EXPECT_EQ(LineDrawn(3), c.done) << c.behaviour;
        EXPECT_EQ(Shown(room->StaticStatue), c.done) << c.behaviour;
        EXPECT_EQ(Shown(room->StatueAnimated), !c.done) << c.behaviour;
        EXPECT_EQ(!room->roomDoor->doorObject->ActiveSelf(), c.done) << c.behaviour;
        // Doubles as a test that a finished room refuses to open: its tower is hidden, so Zad must
        // not be held.
        room->GoToPuzzleOne();
        world->StepFrames(1);
        EXPECT_EQ(rig->Holds(Key), !c.done) << c.behaviour;
    }
}

TEST_F(RacoonRoomFixture, LeavingTheRoomWithABallPuzzleOpenLetsZadGoAndStopsListening) {
    Build();
    // Taken before opening, because others may already listen; opening adds one listener and
    // leaving has to bring the count back to this value.
    const int before = rig->input->ActionPerformed.ListenerCount();
    room->GoToPuzzleOne();
    world->StepSeconds(1.2f);
    ASSERT_TRUE(rig->Holds(Key));
    EXPECT_EQ(rig->input->ActionPerformed.ListenerCount(), before + 1);
    // Nothing is stepped afterwards, so the release and the unsubscribing must both happen during
    // the deactivation, not after the usual second.
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_EQ(rig->input->ActionPerformed.ListenerCount(), before);
}

} // namespace
