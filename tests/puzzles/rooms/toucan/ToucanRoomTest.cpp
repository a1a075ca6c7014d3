/*
 * Exercises the toucan room's lever, its bridge and its star reward, each in a fresh tower scene.
 * A test creates the TestWorld, fills the scene in the callback handed to TowerRig, then invokes
 * input events or controller methods by hand and steps world time. What is checked comes from the
 * components, from the sounds and holds the rig reports, and from the current save.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/toucan/BrideTucanController.h"
#include "puzzles/rooms/toucan/LeverToucanPuzzle.h"
#include "puzzles/rooms/toucan/TucanPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>

namespace {

// The lever's trigger round the origin, where the hero stands with a body and a mover; the mask
// starts one unit wide.
struct LeverRoom {
    // The objects are made inside the rig's callback, which writes the pointers the tests use
    // later.
    LeverRoom()
        : rig(world, [&](TowerRig& r) {
              engine::Rigidbody2D* body = nullptr;
              mover = &r.GiveHeroAMover(body);
              r.hero->iniSpeed = 4.0f;
              mask = &r.CreateObject("Mask");
              engine::Object& leverObject = r.CreateObject("Lever");
              engine::BoxCollider2D& area = leverObject.AddComponent<engine::BoxCollider2D>();
              area.size = {2.0f, 2.0f};
              area.isTrigger = true;
              lever = &leverObject.AddComponent<LeverToucanPuzzle>();
              lever->mask = engine::Ref<engine::Object>(mask);
              lever->speedToReveal = 2.0f;
          }) {
        // Gives the trigger time to notice the hero; the first test asserts isPlayerOnRange
        // straight after construction.
        world.StepSeconds(0.6f);
    }

    float MaskWidth() const { return mask->transform.LocalScale().x; }

    // Members are initialised in this order. The world must exist before the rig, and the three
    // pointers must come before it too: the rig's constructor runs the callback that sets them,
    // and a later nullptr initialiser would wipe them out.
    TestWorld world;
    Movement* mover = nullptr;
    engine::Object* mask = nullptr;
    LeverToucanPuzzle* lever = nullptr;
    TowerRig rig;
};

} // namespace

TEST(ToucanRoomTest, AQuickTapAtTheLeverDoesNotLeaveZadGrabbing) {
    LeverRoom room;
    ASSERT_TRUE(room.lever->isPlayerOnRange());
    room.rig.input->ActionPressed.Invoke();
    room.rig.input->ActionReleased.Invoke();
    // Sent after the release on purpose, so the lever has to remember that the button is no longer
    // down.
    room.rig.input->ActionHolded.Invoke(); // a quarter second after the press, the button long up
    EXPECT_FALSE(room.lever->isGrabbingLever());
    room.world.StepFrames(2);
    EXPECT_FLOAT_EQ(room.mover->Velocity(), 4.0f) << "he walks on";
}

TEST(ToucanRoomTest, HoldingAtTheLeverRevealsByTheStickAndTheReleaseGivesTheWalkBack) {
    LeverRoom room;
    room.rig.input->ActionPressed.Invoke();
    room.rig.input->ActionHolded.Invoke();
    ASSERT_TRUE(room.lever->isGrabbingLever());
    EXPECT_TRUE(room.world.log.Contains("LeverGrabbed"));
    // The lever is already grabbed here, so an unchanged width shows that vertical input is
    // ignored, not that the grab failed.
    room.rig.hero->MovementDirection({0.0f, 1.0f});
    room.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(room.MaskWidth(), 1.0f) << "up or down changes nothing";
    EXPECT_FLOAT_EQ(room.mover->Velocity(), 0.0f) << "Zad stands still";
    room.rig.hero->MovementDirection({-1.0f, 0.0f});
    // The mask starts at 1 and speedToReveal is 2, so one second is enough to cross zero. The
    // width is not clamped there.
    room.world.StepSeconds(1.0f);
    EXPECT_LT(room.MaskWidth(), 0.0f) << "left long enough narrows it past zero";
    room.rig.input->ActionReleased.Invoke();
    room.world.StepFrames(1);
    EXPECT_FALSE(room.lever->isGrabbingLever());
    EXPECT_FLOAT_EQ(room.mover->Velocity(), 4.0f);
}

TEST(ToucanRoomTest, ABridgeOpenedWithinASecondOfClosingStaysAndTheFirstCallIsSilent) {
    TestWorld world;
    BrideTucanController* bridge = nullptr;
    engine::Object* deck = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        deck = &r.CreateObject("Deck");
        bridge = &r.CreateObject("Bridge").AddComponent<BrideTucanController>();
        bridge->bridgeObject = engine::Ref<engine::Object>(deck);
    });
    world.StepFrames(1);
    bridge->CloseBridge();
    EXPECT_EQ(rig.Played("LV_00_TOWER_LEVER_DOWN"), 0) << "the levers' first state is silent";
    world.StepSeconds(0.5f);
    bridge->OpenBridge();
    EXPECT_EQ(rig.Played("LV_00_TOWER_LEVER_UP"), 1);
    // This reaches 1.5 seconds after the close, past the one-second hide delay. A hide left
    // pending would have switched the deck off by now.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(deck->ActiveSelf()) << "the pending hide was cancelled";
    bridge->CloseBridge();
    // Just over the delay, this time with no opening in between, so the hide goes through.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(deck->ActiveSelf());
}

TEST(ToucanRoomTest, TakingTheStarSetsTheBeachStarAndMarksTheRoom) {
    TestWorld world;
    TucanPuzzleController* room = nullptr;
    engine::Object* star = nullptr;
    engine::Object* coin = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        engine::Object& roomObject = r.CreateObject("ToucanRoom");
        SavePuzzleController& save = roomObject.AddComponent<SavePuzzleController>();
        save.RoomIndex = 23;
        save.questName = "ToucanPuzzle";
        room = &roomObject.AddComponent<TucanPuzzleController>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(&save);
        star = &r.CreateObject("Star");
        coin = &r.CreateObject("Coin");
        room->Star = engine::Ref<engine::Object>(star);
        room->Coin = engine::Ref<engine::Object>(coin);
    });
    world.StepFrames(1);
    EXPECT_TRUE(star->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    room->EndPuzzleAndTeleport();
    EXPECT_TRUE(rig.Holds("tucanpuzzle"));
    EXPECT_EQ(SaveData::current().mapSaveData.starBeachCollected, 1);
    // Stops the test on an empty list, since the next lines read the first record.
    ASSERT_EQ(rig.Records().size(), 1u);
    EXPECT_EQ(rig.Records()[0].IsItDone, 1);
    EXPECT_EQ(rig.Records()[0].ItemColected, 1);
    // The hold must last beyond the call itself but be gone after about four seconds.
    world.StepSeconds(4.1f);
    EXPECT_FALSE(rig.Holds("tucanpuzzle"));
    EXPECT_EQ(rig.Played("LV_Fanfarria_8"), 1);
}
