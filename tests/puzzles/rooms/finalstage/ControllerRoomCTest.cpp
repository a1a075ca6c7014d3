/*
 * Checks the torch room by lighting bowls in a chosen sequence and stepping a simulated world at
 * 60 frames per second. Build wires a new room from the given orders, and Light both lights a bowl
 * and reports its number, so a test can compare the room's judgement with what the bowls show. A
 * wrong number clears the sequence and the bowls, while the full order starts a timed reveal of
 * the mirror with the hero held. Build has to run first in a test, because the fixture's pointers
 * are null until then.
 */
#include "puzzles/rooms/finalstage/ControllerRoomC.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Chalice.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The torch-order room with four bowls that change at once, the fireflies, one drawing per order
// and a mirror of two renderers.
class ControllerRoomCTest : public ::testing::Test {
protected:
    void Build(std::vector<std::vector<int>> orders) {
        // The old rig has to go before its world is replaced, since it was built on a reference to
        // that world.
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        rig = std::make_unique<TowerRig>(*world, [this, orders](TowerRig& r) {
            // The room object stays hidden until the last step of the setup, so its references are
            // filled in by the time it becomes active.
            engine::Object& roomObject = r.CreateHidden("TorchRoom");
            room = &roomObject.AddComponent<ControllerRoomC>();
            bowls.clear();
            clues.clear();
            for (int i = 0; i < 4; ++i) {
                engine::Object& bowl = r.CreateObject("Bowl" + std::to_string(i + 1));
                // Bowls stand 3 units apart, so bowl n is at x = (n - 1) * 3 and the x of the
                // fireflies tells which bowl they are over.
                bowl.transform.SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
                Chalice& chalice = bowl.AddComponent<Chalice>();
                room->torches.emplace_back(&chalice);
                bowls.push_back(&chalice);
            }
            flies = &r.CreateObject("Flies");
            room->clueFliesObject = engine::Ref<engine::Object>(flies);
            for (const std::vector<int>& order : orders) {
                engine::Object& clue = r.CreateHidden("Clue");
                clues.push_back(&clue);
                room->combinations.push_back({order, engine::Ref<engine::Object>(&clue)});
            }
            mirror = &r.CreateHidden("Mirror");
            for (int i = 0; i < 2; ++i) {
                engine::SpriteRenderer& look =
                    mirror->CreateChild("Look").AddComponent<engine::SpriteRenderer>();
                look.color.a = 0.0f;
                room->mirrorSpriteRenderers.emplace_back(&look);
            }
            room->mirror = engine::Ref<engine::Object>(mirror);
            passage = &r.CreateHidden("Passage");
            room->mirrorCollider = engine::Ref<engine::Object>(passage);
            camera = &r.CreateHidden("MirrorCamera");
            room->mirrorHighlightCam = engine::Ref<engine::Object>(camera);
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }

    // Bowl numbers count from 1 and the list from 0, so number must lie between 1 and 4. Both
    // calls are needed: Burning reads the bowl's own state, while the room judges the number it is
    // told.
    void Light(int number) {
        bowls[static_cast<std::size_t>(number - 1)]->TurnOnImmediately();
        room->AddTorchOrder(number);
    }
    int Burning() const {
        int lit = 0;
        for (const Chalice* bowl : bowls)
            lit += bowl->currentState == Enums::OnOffStates::On ? 1 : 0;
        return lit;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    ControllerRoomC* room = nullptr;
    std::vector<Chalice*> bowls;
    std::vector<engine::Object*> clues;
    engine::Object* flies = nullptr;
    engine::Object* mirror = nullptr;
    engine::Object* passage = nullptr;
    engine::Object* camera = nullptr;
};

TEST_F(ControllerRoomCTest, AWrongBowlPutsAllOutAndSendsTheFirefliesToTheNewFirstBowl) {
    Build({{3, 1, 4, 2}});
    // Leaves the fireflies time to reach the first bowl of the order; bowl 3 is at index 2, so x =
    // 2 * 3 = 6.
    world->StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(flies->transform.Position().x, 6.0f) << "over bowl 3";
    EXPECT_FLOAT_EQ(flies->transform.Position().y, ControllerRoomC::FlightHeight);
    Light(3);
    Light(1);
    world->StepFrames(2);
    EXPECT_EQ(Burning(), 2);
    // The order wants 4 in third place, so 2 breaks it after two right bowls, and those two go out
    // as well.
    Light(2);
    world->StepFrames(2);
    EXPECT_EQ(Burning(), 0);
    EXPECT_TRUE(world->log.Contains("No es right combination"));
    EXPECT_TRUE(room->Order().torchesCurrentOrder.empty());
    EXPECT_FALSE(room->AlreadyDone());
}

TEST_F(ControllerRoomCTest, TheRightFourRevealTheMirrorHoldingZadUntilItIsPassable) {
    Build({{3, 1, 4, 2}});
    for (int number : {3, 1, 4, 2})
        Light(number);
    EXPECT_TRUE(room->AlreadyDone());
    // No frame has been stepped since the fourth bowl: the hold begins within the call that solves
    // the room.
    EXPECT_TRUE(rig->Holds("controllerroomc"));
    world->StepSeconds(1.9f);
    EXPECT_FALSE(mirror->ActiveSelf()) << "the mirror comes after 2 s";
    world->StepSeconds(0.2f);
    EXPECT_TRUE(mirror->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().z, ControllerRoomC::MirrorCameraDepth);
    EXPECT_FALSE(passage->ActiveSelf()) << "not passable while it fades in";
    // At 60 frames per second 84 frames last 1.4 s. The fade began about 0.1 s ago, so it is over
    // within this step.
    world->StepSeconds(1.5f); // 84 frames of two renderers
    EXPECT_TRUE(passage->ActiveSelf());
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerroomc"));
    Light(1);
    EXPECT_TRUE(room->AlreadyDone()) << "a lighting after the solve changes nothing";
    EXPECT_FALSE(world->log.Contains("No es right combination"));
}

TEST_F(ControllerRoomCTest, TheGoldenGlassShowsTheDrawnOrdersDrawingOnly) {
    Build({{1, 2, 3, 4}, {4, 3, 2, 1}});
    // The room makes the draw itself, so the test reads it back from the first bowl, which differs
    // between the two orders, and works for either outcome.
    const int drawn = room->DrawnOrder().front() == 1 ? 0 : 1;
    rig->hub->goldenGlassOpened.Invoke();
    EXPECT_TRUE(clues[static_cast<std::size_t>(drawn)]->ActiveSelf());
    EXPECT_FALSE(clues[static_cast<std::size_t>(1 - drawn)]->ActiveSelf());
    rig->hub->goldenGlassClosed.Invoke();
    EXPECT_FALSE(clues[static_cast<std::size_t>(drawn)]->ActiveSelf());
}

// A room authored without orders has nothing to draw: it says so and stays playable, never reading
// an order that is not there.
TEST_F(ControllerRoomCTest, ARoomWithoutOrdersLogsAnErrorAndNeverSolves) {
    Build({});
    EXPECT_TRUE(world->log.Contains(engine::LogLevel::Error, "no order"));
    Light(1);
    world->StepFrames(2);
    EXPECT_EQ(Burning(), 0);
    EXPECT_FALSE(room->AlreadyDone());
    // There is no drawing to show here, so the point is just that opening the glass gets through
    // an empty list.
    rig->hub->goldenGlassOpened.Invoke();
}

} // namespace
