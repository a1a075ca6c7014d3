/*
 * Tests the jumps in Helena's room: how far and how long they carry the hero, what is ignored
 * meanwhile, and how he is handed back. JumpRoom builds the whole scene in its constructor, so a
 * test just creates one, calls the room and steps time. A jump takes control from the mover, hides
 * the ground shadow and scales the hero up; landing or leaving the room has to undo all three.
 * Resets put him at the checkpoint of the current section.
 */
#include "puzzles/rooms/helena/HelenaPuzzleController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/helena/JumpPlatform.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// Helena's room with one pad to the right at (3, 0), two checkpoints, and the hero with a body, a
// mover and a ground shadow, standing at the origin.
struct JumpRoom {
    JumpRoom()
        : rig(world, [&](TowerRig& r) {
              mover = &r.GiveHeroAMover(body);
              shadow = &r.hero->GetObject().CreateChild("Shadow");
              r.hero->groundShadow = engine::Ref<engine::Object>(shadow);
              engine::Object& roomObject = r.CreateObject("HelenaRoom");
              room = &roomObject.AddComponent<HelenaPuzzleController>();
              // Straight curves from 0 to 1 keep the flight easy to predict: the progress along
              // the path equals the share of time passed.
              room->positionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
              room->scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
              // The position in this list is the section number: section 0 resets to x = -5 and
              // section 1 to x = 20.
              room->playerPosToReset = {{-5.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
              engine::Object& padObject = r.CreateObject("Pad");
              padObject.transform.SetPosition({3.0f, 0.0f, 0.0f});
              padObject.AddComponent<engine::BoxCollider2D>().isTrigger = true;
              pad = &padObject.AddComponent<JumpPlatform>();
              pad->puzzleController = engine::Ref<HelenaPuzzleController>(room);
              // Connects the pad to the short jump, so touching the pad would really launch the
              // hero and a jump that crosses it puts this to the test.
              pad->dirEvent.AddListener([this](Enums::Direction d) { room->ShortJump(d); });
          }) {
        world.StepSeconds(0.6f);
    }

    engine::Vector3 Hero() const { return rig.hero->GetTransform().Position(); }

    TestWorld world;
    engine::Rigidbody2D* body = nullptr;
    Movement* mover = nullptr;
    engine::Object* shadow = nullptr;
    HelenaPuzzleController* room = nullptr;
    JumpPlatform* pad = nullptr;
    // Declared last on purpose. Members are initialised in this order and the rig's setup callback
    // assigns the pointers above; placed before them, their null initialisers would run afterwards
    // and wipe what it stored. It also needs the world to exist.
    TowerRig rig;
};

} // namespace

TEST(HelenaPuzzleControllerTest, ALongJumpRightLandsThirteenUnitsOnAfterOnePointSixSeconds) {
    JumpRoom room;
    room.room->LongJump(Enums::Direction::Right);
    // CanJump reads true while a jump is under way and false once the hero has landed, which is
    // the opposite of what the name suggests.
    EXPECT_TRUE(room.room->CanJump());
    EXPECT_FALSE(room.shadow->ActiveSelf());
    EXPECT_FALSE(room.mover->Enabled());
    room.world.StepSeconds(1.4f);
    EXPECT_TRUE(room.room->CanJump()) << "still flying at 1.4 s";
    EXPECT_GT(room.rig.hero->GetTransform().LocalScale().x, 1.2f) << "grown in the air";
    // 1.4 s and 0.4 s make 1.8 s, just past the landing at 1.6 s, so the short hold after it is
    // still on.
    room.world.StepSeconds(0.4f);
    EXPECT_FALSE(room.room->CanJump());
    // The flight passes the pad at x = 3 on its way. Arriving at 13 with the spring sound played
    // once shows that the pad did not start a jump of its own.
    EXPECT_NEAR(room.Hero().x, 13.0f, 0.05f);
    EXPECT_NEAR(room.Hero().y, 0.0f, 0.05f);
    EXPECT_TRUE(room.rig.Holds("helenapuzzle")) << "held a moment after landing";
    EXPECT_TRUE(room.shadow->ActiveSelf());
    EXPECT_FLOAT_EQ(room.rig.hero->GetTransform().LocalScale().x, 1.0f) << "his own size on the ground";
    room.world.StepSeconds(0.3f);
    EXPECT_FALSE(room.rig.Holds("helenapuzzle"));
    EXPECT_EQ(room.rig.Played("LV_03_TOWER_JUMP_SPRING_01"), 1);
}

TEST(HelenaPuzzleControllerTest, PadsAndResetsAreIgnoredInFlight) {
    JumpRoom room;
    room.room->ShortJump(Enums::Direction::Up);
    // Two frames in, the hero is in the air, and both calls that follow have to be dropped rather
    // than queued for the landing.
    room.world.StepFrames(2);
    room.room->LongJump(Enums::Direction::Right);
    room.room->ResetPlayerPos();
    EXPECT_EQ(room.rig.Played("LV_05_TOWER_TELEPORT_PLATE_01"), 0);
    room.world.StepSeconds(1.2f);
    EXPECT_NEAR(room.Hero().x, 0.0f, 0.05f);
    EXPECT_NEAR(room.Hero().y, 6.0f, 0.05f) << "the short jump up, nothing else";
    room.room->ResetPlayerPos();
    EXPECT_EQ(room.Hero(), (engine::Vector3{-5.0f, 0.0f, 0.0f})) << "after landing: the section's checkpoint";
}

TEST(HelenaPuzzleControllerTest, ASectionWithoutACheckpointLogsAndLeavesZadWhereHeIs) {
    JumpRoom room;
    // Any section number is accepted at this point; the missing checkpoint is noticed when the
    // reset asks for it.
    room.room->CheckPoint(5);
    room.room->ResetPlayerPos();
    EXPECT_EQ(room.Hero(), engine::Vector3{});
    EXPECT_TRUE(room.world.log.Contains("has no checkpoint for section 5"));
}

TEST(HelenaPuzzleControllerTest, AJumpFacingUpLeavesTheMoversDirectionAtAFifthUp) {
    JumpRoom room;
    room.mover->ExternalChangeDirection(Enums::Direction::Up);
    room.room->ShortJump(Enums::Direction::Up);
    // Checked without stepping a frame, so the direction is already set when the jump begins. Its
    // length is 0.2 instead of 1.
    EXPECT_EQ(room.mover->currentDirection, (engine::Vector2{0.0f, 0.2f}));
}

TEST(HelenaPuzzleControllerTest, LeavingTheRoomMidJumpGivesTheHeroBackAtHisOwnSize) {
    JumpRoom room;
    room.room->LongJump(Enums::Direction::Right);
    // Half of the 1.6 s flight, when the hero is enlarged, his mover is off and his shadow is
    // hidden.
    room.world.StepSeconds(0.8f);
    room.room->GetObject().SetActive(false);
    EXPECT_FLOAT_EQ(room.rig.hero->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(room.rig.hero->Enabled());
    EXPECT_TRUE(room.mover->Enabled());
    EXPECT_TRUE(room.shadow->ActiveSelf());
    // No hold of any kind may remain, not just the one the room takes under its own key.
    EXPECT_TRUE(room.rig.HeldKeys().empty());
}
