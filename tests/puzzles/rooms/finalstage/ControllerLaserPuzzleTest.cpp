/*
 * Tests the laser room from opening its window to the final beam. Goals report to the room's
 * check, which waits a short settle time, looks at both emitter chains, and then either starts the
 * success sequence or re-arms the goal of the dark chain. The sequence closes the window, lights
 * the pedestal and shows the beam through a camera, holding Zad for most of the way. As it runs on
 * time, the tests step to moments just before and after each change.
 */
#include "puzzles/rooms/finalstage/ControllerLaserPuzzle.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The laser room with two emitters a chain, whose lit state the test sets (their objects stay
// inactive, so no beam of theirs changes it), both goals wired to the check, and the beam.
class ControllerLaserPuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        rig = std::make_unique<TowerRig>(*world, [this](TowerRig& r) {
            engine::Object& roomObject = r.CreateObject("LaserRoom");
            room = &roomObject.AddComponent<ControllerLaserPuzzle>();
            // Board, tiles and camera start hidden, so finding them active later proves that the
            // room showed them.
            board = &r.CreateHidden("Board");
            tiles = &r.CreateHidden("Tiles");
            pedestal = &r.CreateObject("Pedestal");
            room->puzzleGo = engine::Ref<engine::Object>(board);
            room->puzzleTiles = engine::Ref<engine::Object>(tiles);
            room->pedestal = engine::Ref<engine::Object>(pedestal);
            for (int i = 0; i < 2; ++i) {
                blue.push_back(Emitter(r, "Blue"));
                red.push_back(Emitter(r, "Red"));
                room->blueLasers.emplace_back(blue.back());
                room->redLasers.emplace_back(red.back());
            }
            blueGoal = Goal(r, "BlueGoal");
            redGoal = Goal(r, "RedGoal");
            room->blueGoal = engine::Ref<GoalLaserUnicornPuzzle>(blueGoal);
            room->redGoal = engine::Ref<GoalLaserUnicornPuzzle>(redGoal);
            lit = &r.CreateObject("Lit").AddComponent<engine::SpriteRenderer>();
            // The pedestal's glow starts fully transparent, which makes the later alpha of 1 proof
            // of the fade.
            lit->color.a = 0.0f;
            room->PedestalComplete = engine::Ref<engine::SpriteRenderer>(lit);
            engine::Object& beamObject = r.CreateObject("Beam");
            // A position away from the origin shows whether the camera is really moved to the
            // beam, since a camera left in place would read 0.
            beamObject.transform.SetPosition({3.0f, 2.0f, 0.0f});
            beam = &beamObject.AddComponent<engine::LineRenderer>();
            beam->SetEnabled(false);
            room->laser = engine::Ref<engine::LineRenderer>(beam);
            camera = &r.CreateHidden("BeamCamera");
            room->mirrorHighlightCam = engine::Ref<engine::Object>(camera);
        });
        world->StepFrames(1);
    }

    static LaserEmitterUnicornPuzzle* Emitter(TowerRig& r, const std::string& name) {
        engine::Object& object = r.CreateHidden(name);
        return &object.AddComponent<LaserEmitterUnicornPuzzle>();
    }
    GoalLaserUnicornPuzzle* Goal(TowerRig& r, const std::string& name) {
        GoalLaserUnicornPuzzle* goal = &r.CreateObject(name).AddComponent<GoalLaserUnicornPuzzle>();
        // The listener reads the room member when the goal reports, not when it is wired, so room
        // has to be set before any goal fires.
        goal->checkFinishEvent.AddListener([this] { room->CheckLasers(); });
        return goal;
    }
    // Switches a whole chain on or off by its links, which stands in for the player turning the
    // pieces on the board.
    static void Light(const std::vector<LaserEmitterUnicornPuzzle*>& chain, bool on) {
        for (LaserEmitterUnicornPuzzle* emitter : chain)
            emitter->link.enabled = on;
    }
    // Counts the success by its log line, so the text here must match the room's message exactly,
    // or checks for zero successes would pass without testing anything.
    int Successes() const { return world->log.Count("Laser room: both beams reach their goals"); }

    std::unique_ptr<TestWorld> world;
    // Declared after the world it was built on, so it is destroyed first.
    std::unique_ptr<TowerRig> rig;
    ControllerLaserPuzzle* room = nullptr;
    engine::Object* board = nullptr;
    engine::Object* tiles = nullptr;
    engine::Object* pedestal = nullptr;
    std::vector<LaserEmitterUnicornPuzzle*> blue;
    std::vector<LaserEmitterUnicornPuzzle*> red;
    GoalLaserUnicornPuzzle* blueGoal = nullptr;
    GoalLaserUnicornPuzzle* redGoal = nullptr;
    engine::SpriteRenderer* lit = nullptr;
    engine::LineRenderer* beam = nullptr;
    engine::Object* camera = nullptr;
};

TEST_F(ControllerLaserPuzzleTest, TheWindowShowsTheBoardHoldsZadAndClosesOnTheCloseInput) {
    room->OpenPuzzle();
    EXPECT_TRUE(board->ActiveSelf());
    EXPECT_TRUE(tiles->ActiveSelf());
    EXPECT_FALSE(pedestal->ActiveSelf()) << "the pedestal's interactable hides while the board is open";
    EXPECT_TRUE(rig->Holds("controllerlaser"));
    // The close comes through the shared input event rather than a call on the room, so this also
    // covers the room listening to it while open.
    rig->input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(board->ActiveSelf());
    EXPECT_TRUE(pedestal->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerlaser")) << "released at once";
    EXPECT_FALSE(room->IsOpen());
}

TEST_F(ControllerLaserPuzzleTest, BothGoalsWithinTheSettleTimeRunTheSuccessOnce) {
    room->OpenPuzzle();
    Light(blue, true);
    Light(red, true);
    blueGoal->CheckPuzzleFinished();
    // 0.1 s lies within the 0.15 s settle time, so the second report restarts the wait: one check
    // at about 0.25 s instead of two successes, at 0.15 and 0.25 s.
    world->StepSeconds(0.1f);
    redGoal->CheckPuzzleFinished();
    world->StepSeconds(3.0f);
    EXPECT_EQ(Successes(), 1);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
}

TEST_F(ControllerLaserPuzzleTest, AGoalReachedWhileAChainIsDarkReArmsThatChainsGoalOnly) {
    struct Case {
        std::string behaviour;
        bool blueLit;
        bool redLit;
        bool redReached; // else the blue goal is reached
        bool blueActive;
        bool redActive;
    };
    const Case cases[] = {
        {"red reached, blue dark: blue re-armed, red stays reached", false, true, true, false, true},
        {"blue reached, red dark: red re-armed, blue stays reached", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Both goals are cleared first, because the case before leaves one of them reached.
        blueGoal->Rearm();
        redGoal->Rearm();
        Light(blue, c.blueLit);
        Light(red, c.redLit);
        // The other goal reached just before: the second report restarts the check.
        GoalLaserUnicornPuzzle* reached = c.redReached ? redGoal : blueGoal;
        GoalLaserUnicornPuzzle* other = c.redReached ? blueGoal : redGoal;
        other->CheckPuzzleFinished();
        reached->CheckPuzzleFinished();
        // Long enough for the restarted 0.15 s wait to end. In the first case both goals have
        // reported, the check finds the blue chain dark, and so blue goes back to not reached
        // while red stays.
        world->StepSeconds(0.3f);
        EXPECT_EQ(blueGoal->Active(), c.blueActive) << c.behaviour;
        EXPECT_EQ(redGoal->Active(), c.redActive) << c.behaviour;
        EXPECT_EQ(Successes(), 0) << c.behaviour;
    }
}

TEST_F(ControllerLaserPuzzleTest, TheSuccessClosesTheWindowLightsThePedestalAndShowsTheBeam) {
    room->OpenPuzzle();
    Light(blue, true);
    Light(red, true);
    // A single report is enough here: the check goes by the two chains, and both are lit.
    redGoal->CheckPuzzleFinished();
    world->StepSeconds(2.0f); // 0.15 s, 1 s, the fanfare, 1 s
    EXPECT_TRUE(room->IsOpen());
    // Now at 2.3 s, past the close due at about 2.15 s.
    world->StepSeconds(0.3f);
    EXPECT_FALSE(room->IsOpen());
    EXPECT_TRUE(rig->Holds("controllerlaser")) << "held again for the beam";
    // At 3.5 s the fade, begun at about 2.15 s, has had its full second, while the beam is not due
    // until about 4.15 s.
    world->StepSeconds(1.2f);
    EXPECT_GE(lit->color.a, 1.0f) << "the pedestal faded in over 1 s";
    EXPECT_FALSE(beam->Enabled()) << "the beam waits 2 s";
    // 4.2 s in total, just after the beam comes on.
    world->StepSeconds(0.7f);
    EXPECT_TRUE(beam->Enabled());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().x, 3.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().y, 2.0f);
    // x and y follow the beam, but z is the camera's own depth and not the beam's 0.
    EXPECT_FLOAT_EQ(camera->transform.Position().z, ControllerLaserPuzzle::CameraDepth);
    // The camera view lasts about 2 s from the beam, to about 6.15 s; at 6.3 s it has ended and
    // Zad is free.
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerlaser"));
}

// The hero is persistent: a room that goes in the middle of its beam sequence must let him go.
TEST_F(ControllerLaserPuzzleTest, TheRoomGoingMidSequenceReleasesZad) {
    room->OpenPuzzle();
    Light(blue, true);
    Light(red, true);
    redGoal->CheckPuzzleFinished();
    // 3 s falls between the window's close and the end of the beam, so the hold found here is the
    // sequence's own.
    world->StepSeconds(3.0f);
    // Without a hold at this point the release checked below would prove nothing, so the test
    // stops.
    ASSERT_TRUE(rig->Holds("controllerlaser"));
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->Holds("controllerlaser"));
    EXPECT_FALSE(camera->ActiveSelf());
}

} // namespace
