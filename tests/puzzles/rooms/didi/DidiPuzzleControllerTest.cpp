/*
 * Runs the room's controller in a stepped world and watches its effect on the scene: which floors
 * and chambers are active, where the hero stands and whether he is held. The fixture wires the
 * controller in the rig's callback and steps one frame before a test acts. Falls and toggles show
 * at once, while a chamber change takes time, so its tests step seconds between checks.
 */
#include "puzzles/rooms/didi/DidiPuzzleController.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

constexpr engine::Vector3 StartRoom1{1, 0, 0}, StartRoom2{20, 0, 0}, GoBackRoom2{25, 0, 0};

// The room with one red and one blue floor and three chambers, the first shown.
struct DidiRoom {
    DidiRoom()
        : rig(world, [&](TowerRig& r) {
              red = &r.CreateObject("Red");
              blue = &r.CreateObject("Blue");
              red->SetActive(false);
              didi = &r.CreateObject("DidiRoom").AddComponent<DidiPuzzleController>();
              didi->redFloorsAndColliders = {engine::Ref<engine::Object>(red)};
              didi->blueFloorsAndColliders = {engine::Ref<engine::Object>(blue)};
              // The order of insertion sets the chamber's index, and only index 0 starts active,
              // to match the first chamber being the current one.
              for (int i = 0; i < 3; ++i) {
                  chambers[i] = &r.CreateObject("Chamber");
                  chambers[i]->SetActive(i == 0);
                  didi->rooms.emplace_back(chambers[i]);
              }
              didi->posWhenStartRoom1 = StartRoom1;
              didi->posWhenStartRoom2 = StartRoom2;
              didi->posGoBackRoom2 = GoBackRoom2;
          }) {
        world.StepFrames(1);
    }

    engine::Vector3 Hero() const { return rig.hero->GetTransform().Position(); }

    TestWorld world;
    engine::Object* red = nullptr;
    engine::Object* blue = nullptr;
    engine::Object* chambers[3] = {};
    DidiPuzzleController* didi = nullptr;
    // Declared last because members are initialised in this order: the callback fills the pointers
    // above, and their nullptr initialisers would wipe them if they ran later.
    TowerRig rig;
};

} // namespace

TEST(DidiPuzzleControllerTest, TogglesSwapTheFloorsAndAFallBringsBlueBackAtTheChambersEntry) {
    DidiRoom room;
    room.didi->ToggleFloors();
    EXPECT_TRUE(room.red->ActiveSelf());
    EXPECT_FALSE(room.blue->ActiveSelf());
    room.didi->ZadFalls();
    EXPECT_EQ(room.Hero(), StartRoom1) << "before any change, the first chamber's start";
    EXPECT_FALSE(room.red->ActiveSelf());
    EXPECT_TRUE(room.blue->ActiveSelf());
}

TEST(DidiPuzzleControllerTest, AChamberChangeHoldsZadThreeAndAHalfSecondsAndSwitchesUnderTheCover) {
    DidiRoom room;
    room.didi->ChangeToRoom2();
    // Toggling after the request means that the blue floor expected after the switch cannot rest
    // on a reset made at the request alone.
    room.didi->ToggleFloors();
    EXPECT_TRUE(room.rig.Holds("didipuzzlecontroller"));
    // The checks fall at 1.9, 2.1, 3.4 and 3.7 s, on either side of the switch at about 2 s and of
    // the release at 3.5 s.
    room.world.StepSeconds(1.9f);
    EXPECT_TRUE(room.chambers[0]->ActiveSelf()) << "still covering";
    room.world.StepSeconds(0.2f);
    EXPECT_TRUE(room.chambers[1]->ActiveSelf());
    EXPECT_FALSE(room.chambers[0]->ActiveSelf());
    EXPECT_EQ(room.Hero(), StartRoom2);
    EXPECT_TRUE(room.blue->ActiveSelf()) << "the change brings blue back";
    room.world.StepSeconds(1.3f);
    EXPECT_TRUE(room.rig.Holds("didipuzzlecontroller"));
    room.world.StepSeconds(0.3f);
    EXPECT_TRUE(room.rig.HeldKeys().empty());
}

TEST(DidiPuzzleControllerTest, AFallInAChamberEnteredBackwardsPutsZadAtItsReturnPoint) {
    DidiRoom room;
    room.didi->GoBackRoom2();
    room.world.StepSeconds(3.6f);
    // Zad is moved off the return point where the change left him, otherwise a fall that did
    // nothing would pass too.
    room.rig.hero->GetTransform().SetPosition({30, 5, 0});
    room.didi->ZadFalls();
    EXPECT_EQ(room.Hero(), GoBackRoom2);
}
