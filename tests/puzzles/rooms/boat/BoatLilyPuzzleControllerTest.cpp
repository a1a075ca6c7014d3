/*
 * Builds the pond room in a small test world and checks what boarding, steering, arrival, a crash
 * and leaving the room do to the boat, the hero Zad, the two cameras, the save record and the keys
 * that hold the hero. Pond wires the controller to its scene; the tests then call the controller's
 * event methods by hand and step frames so that stick input takes effect. Boarding comes before
 * the push that starts a trip, and the reveal on the far bank comes between the trip out and the
 * trip back.
 */
#include "puzzles/rooms/boat/BoatLilyPuzzleController.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>

namespace {

constexpr engine::Vector3 BoatStart{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 FarBankPoint{20.0f, 0.0f, 0.0f};

// The pond with its boat, the two cameras and the reward objects, on floor 16.
struct Pond {
    // The setup callback runs while rig is being constructed and fills the raw pointers declared
    // further down, so they are all set before the body steps the first frame.
    Pond()
        : rig(world, [&](TowerRig& r) {
              engine::Object& boatObject = r.CreateObject("Boat");
              boatObject.transform.SetPosition(BoatStart);
              boatBody = &boatObject.AddComponent<engine::Rigidbody2D>();
              boatBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
              cameraOut = &r.CreateObject("CameraBoat");
              cameraBack = &r.CreateObject("CameraBoatBack");
              // Cameras and rewards start hidden, so finding one active later shows that the
              // controller turned it on.
              cameraOut->SetActive(false);
              cameraBack->SetActive(false);
              item = &r.CreateObject("Item");
              coin = &r.CreateObject("Coin");
              item->SetActive(false);
              coin->SetActive(false);
              engine::Object& room = r.CreateObject("Room");
              save = &TowerRig::AddSaveKeeper(room, 16, "BoatPuzzle");
              boat = &room.AddComponent<BoatLilyPuzzleController>();
              boat->boat = engine::Ref<engine::Object>(&boatObject);
              boat->boatRb2D = engine::Ref<engine::Rigidbody2D>(boatBody);
              boat->boatSpeed = 3.0f;
              boat->cameraBoat = engine::Ref<engine::Object>(cameraOut);
              boat->cameraBoatBack = engine::Ref<engine::Object>(cameraBack);
              // These two points are where a crash puts the boat: the start on the way out, the
              // far bank's point once the boat is on its way back.
              boat->initialPosBoat = BoatStart;
              boat->posWhenBoatArrived = FarBankPoint;
              boat->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              boat->item = engine::Ref<engine::Object>(item);
              boat->coin = engine::Ref<engine::Object>(coin);
          }) {
        world.StepFrames(1);
    }

    engine::Vector3 Hero() const { return rig.hero->GetTransform().Position(); }
    engine::Vector3 BoatAt() const { return boat->boat->transform.Position(); }
    void Stick(float x, float y) { rig.hero->MovementDirection({x, y}); }

    TestWorld world;
    engine::Rigidbody2D* boatBody = nullptr;
    engine::Object* cameraOut = nullptr;
    engine::Object* cameraBack = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    SavePuzzleController* save = nullptr;
    BoatLilyPuzzleController* boat = nullptr;
    // Has to stay the last member. Members initialise in declaration order, so a pointer declared
    // after rig would be reset to nullptr after the callback had filled it, and world must already
    // exist when rig takes it.
    TowerRig rig;
};

} // namespace

TEST(BoatLilyPuzzleControllerTest, BoardingHoldsZadInTheBoatUntilTheFirstSidewaysPush) {
    Pond pond;
    pond.boat->GetInBoat();
    EXPECT_TRUE(pond.rig.Holds("Boat"));
    EXPECT_TRUE(pond.cameraOut->ActiveSelf());
    EXPECT_EQ(pond.rig.Played("LV_03_TOWER_BOAT_IN"), 1);
    pond.Stick(0.0f, 1.0f);
    pond.world.StepFrames(5);
    EXPECT_FALSE(pond.boat->Trip().IsMoving()) << "up alone does not start the trip";
    pond.Stick(1.0f, 0.0f);
    // The base speed of 3 plus 2 gives 5 units per second, so half a second covers roughly 2.5
    // units; the bound of 0.5 leaves room for frames spent starting.
    pond.world.StepSeconds(0.5f);
    EXPECT_TRUE(pond.boat->Trip().IsMoving());
    EXPECT_GT(pond.BoatAt().x, 0.5f) << "faster by 2 with the stick hard right";
    EXPECT_NEAR(pond.Hero().x, pond.BoatAt().x, 0.2f) << "Zad rides along";
}

TEST(BoatLilyPuzzleControllerTest, TheCloseInputGetsZadOutOnlyWhileTheBoatWaits) {
    Pond pond;
    pond.boat->GetInBoat();
    pond.rig.input->ClosePuzzle();
    EXPECT_FALSE(pond.rig.Holds("Boat"));
    EXPECT_FALSE(pond.boat->Trip().IsOnBoat());
    EXPECT_NEAR(pond.Hero().x, BoatStart.x - 2.0f, 1e-4f) << "two units left of the boat";
    EXPECT_FALSE(pond.cameraOut->ActiveSelf());

    // Boards a second time to show that getting out by the close input leaves the boat ready for a
    // normal trip.
    pond.boat->GetInBoat();
    pond.Stick(1.0f, 0.0f);
    pond.world.StepFrames(2);
    ASSERT_TRUE(pond.boat->Trip().IsMoving());
    pond.rig.input->ClosePuzzle();
    EXPECT_TRUE(pond.boat->Trip().IsOnBoat()) << "once under way the input does nothing";
    EXPECT_TRUE(pond.rig.Holds("Boat"));
}

TEST(BoatLilyPuzzleControllerTest, TheTripOutTheRevealAndTheTripBack) {
    Pond pond;
    pond.boat->GetInBoat();
    pond.Stick(1.0f, 0.0f);
    pond.world.StepFrames(2);
    // Moves the boat by hand instead of sailing the whole way. Arrival puts Zad 2 units to the
    // right of where the boat is, 18 + 2 = 20, whereas leaving an unturned boat by the close input
    // puts him 2 to the left.
    pond.boat->boat->transform.SetPosition({18.0f, 0.0f, 0.0f});
    pond.boat->BoatArrived();
    EXPECT_FALSE(pond.rig.Holds("Boat"));
    EXPECT_NEAR(pond.Hero().x, 20.0f, 1e-4f) << "out on the far bank, right of the boat";
    EXPECT_TRUE(pond.cameraOut->ActiveSelf()) << "the far bank keeps the trip's camera";

    // The reveal holds Zad under its own key, apart from the "Boat" key that arrival has just
    // released. After 2.1 s the save and the item are done and the trip is flipped; after about
    // 2.1 s more the return camera is on and the key is gone.
    pond.boat->RevealItem();
    EXPECT_TRUE(pond.rig.Holds("boatlilypuzzle"));
    EXPECT_FALSE(pond.cameraOut->ActiveSelf());
    pond.world.StepSeconds(2.1f);
    EXPECT_EQ(pond.rig.Records().at(0).IsItDone, 1);
    EXPECT_TRUE(pond.item->ActiveSelf());
    EXPECT_TRUE(pond.boat->Trip().Flipped());
    pond.world.StepFrames(3);
    EXPECT_TRUE(pond.boat->boat->transform.IsMirrored()) << "the boat is turned for the trip back";
    pond.world.StepSeconds(2.1f);
    EXPECT_TRUE(pond.cameraBack->ActiveSelf());
    EXPECT_FALSE(pond.rig.Holds("boatlilypuzzle"));

    pond.boat->GetInBoat();
    pond.Stick(-1.0f, 0.0f);
    pond.world.StepFrames(2);
    // The trip remembers that the far bank was reached, so this crash uses posWhenBoatArrived. The
    // boat lands at 20 and Zad at 20 + 2 = 22.
    pond.boat->Restart();
    EXPECT_EQ(pond.BoatAt(), FarBankPoint) << "a crash on the way back goes to the far bank's point";
    EXPECT_NEAR(pond.Hero().x, FarBankPoint.x + 2.0f, 1e-4f) << "out right of the turned boat";
    EXPECT_EQ(pond.rig.Played("LV_03_TOWER_BOAT_CRASH"), 1);

    // The crash has not undone the turn: boarding again still shows the return camera.
    pond.boat->GetInBoat();
    EXPECT_TRUE(pond.cameraBack->ActiveSelf());
    pond.Stick(-1.0f, 0.0f);
    pond.world.StepFrames(2);
    // Stops the boat 1 unit short of the start, so the exit is measured from the boat and not from
    // the bank: 1 - 2 = -1.
    pond.boat->boat->transform.SetPosition({1.0f, 0.0f, 0.0f});
    pond.boat->BoatArrivedToStart();
    EXPECT_FALSE(pond.cameraBack->ActiveSelf());
    EXPECT_NEAR(pond.Hero().x, -1.0f, 1e-4f) << "two units left of the boat at the start bank";
    EXPECT_TRUE(pond.rig.HeldKeys().empty());
}

TEST(BoatLilyPuzzleControllerTest, ACrashOnTheWayOutGoesBackToTheStart) {
    Pond pond;
    pond.boat->GetInBoat();
    pond.Stick(1.0f, 0.0f);
    pond.world.StepSeconds(0.5f);
    pond.boat->Restart();
    EXPECT_EQ(pond.BoatAt(), BoatStart);
    EXPECT_FALSE(pond.boat->Trip().IsMoving());
    EXPECT_TRUE(pond.rig.HeldKeys().empty());
}

TEST(BoatLilyPuzzleControllerTest, LeavingTheRoomInTheBoatGivesZadBack) {
    Pond pond;
    pond.boat->GetInBoat();
    // Zad is still held under "Boat" here, and neither an arrival nor the close input will free
    // him, so the release has to come from the controller's own teardown.
    engine::Destroy(pond.boat->GetObject());
    pond.world.StepFrames(1);
    EXPECT_TRUE(pond.rig.HeldKeys().empty());
}
