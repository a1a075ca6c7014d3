/*
 * Tests the rune room, whose controller reacts to three outside signals: the golden glass shows
 * and hides the clues, the close input ends the window, and the opened lock starts the beam
 * sequence. The sequence keeps the board for a second, closes the window, then holds Zad again
 * while a camera shows the beam. The tests raise these signals themselves instead of solving the
 * board. The last one destroys the room midway to check that its listeners and its hold go with
 * it.
 */
#include "puzzles/rooms/finalstage/ControllerRoomB.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The rune room with its board, pointer and window view hidden, the clues, the lock, the pedestal's
// glow and the beam.
class ControllerRoomBTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        rig = std::make_unique<TowerRig>(*world, [this](TowerRig& r) {
            engine::Object& roomObject = r.CreateObject("RuneRoom");
            room = &roomObject.AddComponent<ControllerRoomB>();
            puzzle = Hidden(r, "Board");
            pointer = Hidden(r, "Pointer");
            canvas = Hidden(r, "Canvas");
            clues = Hidden(r, "Clues");
            camera = Hidden(r, "BeamCamera");
            room->puzzle = engine::Ref<engine::Object>(puzzle);
            room->pointer = engine::Ref<engine::Object>(pointer);
            room->canvasPuzzle = engine::Ref<engine::Object>(canvas);
            room->clues = engine::Ref<engine::Object>(clues);
            room->vCamHighlight = engine::Ref<engine::Object>(camera);
            // The lock is an object of its own, so a test can raise its completion event directly,
            // even after the room is gone.
            logic = &r.CreateObject("Lock").AddComponent<PuzzleCombinationsLogic>();
            room->puzzleLogic = engine::Ref<PuzzleCombinationsLogic>(logic);
            lit = &r.CreateObject("Lit").AddComponent<engine::SpriteRenderer>();
            // Starts transparent, so a lit pedestal later can only be the sequence's work.
            lit->color.a = 0.0f;
            room->PedestalComplete = engine::Ref<engine::SpriteRenderer>(lit);
            engine::Object& beamObject = r.CreateObject("Beam");
            // An x and y other than 0 tell a camera placed at the beam from one that was never
            // moved.
            beamObject.transform.SetPosition({-2.0f, 5.0f, 0.0f});
            beam = &beamObject.AddComponent<engine::LineRenderer>();
            beam->SetEnabled(false);
            room->laser = engine::Ref<engine::LineRenderer>(beam);
        });
        world->StepFrames(1);
    }
    // Makes an object that starts inactive, so a later active state shows that the room turned it
    // on.
    static engine::Object* Hidden(TowerRig& r, const std::string& name) {
        engine::Object* object = &r.CreateHidden(name);
        return object;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    ControllerRoomB* room = nullptr;
    engine::Object* puzzle = nullptr;
    engine::Object* pointer = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* clues = nullptr;
    engine::Object* camera = nullptr;
    PuzzleCombinationsLogic* logic = nullptr;
    engine::SpriteRenderer* lit = nullptr;
    engine::LineRenderer* beam = nullptr;
};

TEST_F(ControllerRoomBTest, TheGoldenGlassShowsTheCluesWhileInUseWindowOpenOrNot) {
    struct Case {
        std::string behaviour;
        bool windowOpen;
    };
    const Case cases[] = {{"in the room", false}, {"over the open board", true}};
    for (const Case& c : cases) {
        // The glass is used once with the window closed and once over the open board, since the
        // clues must not depend on the window's state.
        if (c.windowOpen) room->OpenPuzzle();
        rig->hub->goldenGlassOpened.Invoke();
        EXPECT_TRUE(clues->ActiveSelf()) << c.behaviour;
        rig->hub->goldenGlassClosed.Invoke();
        EXPECT_FALSE(clues->ActiveSelf()) << c.behaviour;
        if (c.windowOpen) room->ClosePuzzle();
    }
}

TEST_F(ControllerRoomBTest, TheWindowShowsBoardPointerAndViewAndTheCloseInputEndsIt) {
    room->OpenPuzzle();
    EXPECT_TRUE(puzzle->ActiveSelf());
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(rig->Holds("controllerroomb"));
    // The window answers the shared close input, and all three objects and the hold must go
    // together; a hold left behind would leave Zad unable to move.
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(puzzle->ActiveSelf());
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerroomb"));
}

TEST_F(ControllerRoomBTest, TheOpenedLockClosesTheWindowAndShowsTheBeamHoldingZadThroughout) {
    room->OpenPuzzle();
    // Raised by hand in place of a solved board; the steps below are counted from here.
    logic->PuzzleCompleted.Invoke();
    EXPECT_TRUE(world->log.Contains("Puzzle Completed"));
    world->StepSeconds(0.9f);
    EXPECT_TRUE(room->IsOpen()) << "the board stays 1 s";
    // 1.1 s in total, just past the second for which the board stays. Closing the window lets Zad
    // go, so the sequence must take its own hold, or he could walk off during the beam.
    world->StepSeconds(0.2f);
    EXPECT_FALSE(room->IsOpen());
    EXPECT_FALSE(puzzle->ActiveSelf());
    EXPECT_TRUE(rig->Holds("controllerroomb")) << "held again after the window's own release";
    EXPECT_GE(lit->color.a, 1.0f);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().x, -2.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().y, 5.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().z, ControllerRoomB::CameraDepth);
    EXPECT_FALSE(beam->Enabled());
    // 3.1 s in total: the beam comes on 2 s after the window closes, at about 3 s.
    world->StepSeconds(2.0f);
    EXPECT_TRUE(beam->Enabled());
    EXPECT_TRUE(rig->Holds("controllerroomb"));
    // 5.2 s in total, past the end of the 2 s view at about 5 s, when the camera goes and Zad is
    // released.
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerroomb"));
}

// A room gone no longer hears the lock or the glass, and the hero it held goes free.
TEST_F(ControllerRoomBTest, ARoomGoneMidSequenceLetsZadGoAndHearsNothingMore) {
    room->OpenPuzzle();
    logic->PuzzleCompleted.Invoke();
    // 1.5 s lies between the close at 1 s and the end at about 5 s, so the room goes while it
    // holds Zad for the beam.
    world->StepSeconds(1.5f);
    ASSERT_TRUE(rig->Holds("controllerroomb"));
    // From here on room must not be used. The lock, the clues and the rig's hub are separate from
    // it, which is why they can still be tried below.
    world->runtime.Destroy(room->GetObject());
    world->StepFrames(1);
    EXPECT_FALSE(rig->Holds("controllerroomb"));
    // The first solve has already logged this line, so the count before and after is compared;
    // asking whether the log contains it would be true either way.
    const int before = world->log.Count("Puzzle Completed");
    logic->PuzzleCompleted.Invoke();
    rig->hub->goldenGlassOpened.Invoke();
    EXPECT_EQ(world->log.Count("Puzzle Completed"), before);
    EXPECT_FALSE(clues->ActiveSelf());
}

} // namespace
