/*
 * Runs the horse room's controller in a stepped test world and checks what a run does to the hero
 * and, above all, that each way of ending it undoes this. StartRunning takes the mover's current
 * direction, raises the speed from 4 to 6 and switches the interaction off; the touch controls are
 * hidden while he gallops without input. The run ends by its timer, by Restart or by the room
 * being switched off. The tests drive the controller and then read the mover, the interaction and
 * the touch object, which the fixture keeps as plain pointers.
 */
#include "puzzles/rooms/horse/HorsePuzzleController.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// The horse room's controller, the hub's touch controls, and the hero with a body, a mover and his
// interaction, standing at the origin.
struct Paddock {
    Paddock()
        : rig(world, [&](TowerRig& r) {
              mover = &r.GiveHeroAMover(body);
              // The walking speed is 4, so the gallop of 6 expected below is 1.5 times it, and 4
              // is what must come back after the run.
              mover->velocity = 4.0f;
              interaction = &r.hero->GetObject().AddComponent<PlayerInteraction>();
              r.hero->playerInteraction = engine::Ref<PlayerInteraction>(interaction);
              r.hero->iniSpeed = 4.0f;
              touch = &r.CreateObject("JoystickCanvas");
              r.hub->JoystickCanvas = engine::Ref<engine::Object>(touch);
              horse = &r.CreateObject("HorseRoom").AddComponent<HorsePuzzleController>();
              horse->timerToStopRunning = 3.0f;
              horse->initialPos = {-10.0f, 0.0f};
          }) {
        world.StepSeconds(0.6f);
    }

    engine::Vector3 Hero() const { return rig.hero->GetTransform().Position(); }

    TestWorld world;
    engine::Rigidbody2D* body = nullptr;
    Movement* mover = nullptr;
    PlayerInteraction* interaction = nullptr;
    engine::Object* touch = nullptr;
    HorsePuzzleController* horse = nullptr;
    // Declared last on purpose: members are built in declaration order, so the world exists when
    // the rig takes it, and the pointers already hold nullptr when the set-up function fills them.
    // Placed earlier, the rig's results would be overwritten by those nullptr initialisers.
    TowerRig rig;
};

} // namespace

TEST(HorsePuzzleControllerTest, WithNoInputZadGallopsOnForTheRunsTimeThenIsBackToNormal) {
    Paddock paddock;
    // Must be set before StartRunning, as the run keeps the direction he has at that moment.
    paddock.mover->currentDirection = {1.0f, 0.0f}; // walking right as the run begins
    paddock.horse->StartRunning();
    EXPECT_FALSE(paddock.interaction->Enabled());
    EXPECT_FLOAT_EQ(paddock.mover->Velocity(), 6.0f);
    paddock.world.StepSeconds(1.0f);
    EXPECT_FALSE(paddock.touch->ActiveSelf()) << "hidden while he gallops on his own";
    // One second at walking speed would give only about 4 units, so passing 4.5 shows that the
    // gallop speed moves him.
    EXPECT_GT(paddock.Hero().x, 4.5f) << "about six units a second";
    // Brings the total to 3.2 s, just past the 3 s of timerToStopRunning.
    paddock.world.StepSeconds(2.2f);
    EXPECT_FALSE(paddock.horse->isRunning());
    EXPECT_TRUE(paddock.touch->ActiveSelf());
    EXPECT_TRUE(paddock.interaction->Enabled());
    EXPECT_FLOAT_EQ(paddock.mover->Velocity(), 4.0f);
}

TEST(HorsePuzzleControllerTest, AHazardMidRunPutsZadBackWithTheTouchControlsShown) {
    Paddock paddock;
    paddock.mover->currentDirection = {-1.0f, 0.0f};
    paddock.horse->StartRunning();
    paddock.world.StepSeconds(0.5f);
    // Makes sure the controls really were hidden, or finding them shown after the restart would
    // prove nothing.
    ASSERT_FALSE(paddock.touch->ActiveSelf());
    paddock.horse->Restart();
    EXPECT_EQ(paddock.Hero(), (engine::Vector3{-10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(paddock.horse->isRunning());
    EXPECT_TRUE(paddock.touch->ActiveSelf()) << "a touch player could not move without them";
    EXPECT_TRUE(paddock.interaction->Enabled());
}

TEST(HorsePuzzleControllerTest, LeavingTheRoomMidRunShowsTheTouchControlsAgain) {
    Paddock paddock;
    paddock.mover->currentDirection = {1.0f, 0.0f};
    paddock.horse->StartRunning();
    paddock.world.StepSeconds(0.5f);
    // No frame is stepped after this, so the restoring has to happen in the switching off itself;
    // an inactive room could not be relied on to do it later.
    paddock.horse->GetObject().SetActive(false);
    EXPECT_TRUE(paddock.touch->ActiveSelf());
    EXPECT_FLOAT_EQ(paddock.mover->Velocity(), 4.0f);
    EXPECT_TRUE(paddock.interaction->Enabled());
}

TEST(HorsePuzzleControllerTest, ARunStartedStandingStillOnTheFirstRunLeavesZadWhereHeIs) {
    Paddock paddock;
    // No direction was set on the mover, so the run has none to keep and the hero must not drift.
    paddock.horse->StartRunning();
    paddock.world.StepSeconds(1.0f);
    EXPECT_NEAR(paddock.Hero().x, 0.0f, 1e-3f);
    EXPECT_TRUE(paddock.touch->ActiveSelf()) << "nothing to gallop on: the player steers";
}
