/*
 * Exercises two board pointers moved by the hero's input: one roams around its start and carries
 * pieces, the other stays inside the camera view and clicks what it touches. Targets are matched
 * by tag and by overlapping trigger areas, which the helpers add. The scene is built in the rig's
 * callback; tests that press the action button first let more than half a second pass so the press
 * is heard, then read positions or event counts.
 */
#include "puzzles/boards/common/PointerBSPuzzles.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

engine::BoxCollider2D& AddArea(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    // A trigger reports overlaps without pushing, so the pointer can lie over a piece.
    area.isTrigger = true;
    return area;
}

void MakePointer(engine::Object& object) {
    // Kinematic, so the body is moved by code and not by gravity or collisions.
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddArea(object, {0.2f, 0.2f});
}

} // namespace

TEST(PointerBSPuzzlesTest, APointerWithoutAParentRoamsWithinItsLimitOfItsStart) {
    TestWorld world;
    PointerBSPuzzles* pointer = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        engine::Object& object = r.CreateObject("Pointer");
        object.transform.SetPosition({2, 3, 0});
        pointer = &object.AddComponent<PointerBSPuzzles>();
        // The limit is the reach to either side of the start: from (2, 3) the pointer may go from
        // 1 to 3 in x and from 2.5 to 3.5 in y. The pushes below last long enough to reach the
        // corners, so exact positions can be expected.
        pointer->limit = {1, 0.5f};
    });
    world.StepFrames(1);
    rig.hero->MovementDirection({1, 1});
    world.StepSeconds(2.0f);
    EXPECT_EQ(pointer->GetTransform().Position(), (engine::Vector3{3, 3.5f, 0}));
    rig.hero->MovementDirection({-1, -1});
    world.StepSeconds(3.0f);
    EXPECT_EQ(pointer->GetTransform().Position(), (engine::Vector3{1, 2.5f, 0}));
}

TEST(PointerBSPuzzlesTest, GrabsWhatIsUnderItAndReportsTheDropASecondLater) {
    TestWorld world;
    PointerBSPuzzles* pointer = nullptr;
    engine::Object* piece = nullptr;
    int grabs = 0, drops = 0;
    TowerRig rig(world, [&](TowerRig& r) {
        engine::Object& board = r.CreateObject("Board");
        piece = &board.CreateChild("Disk");
        piece->tag = "Token";
        AddArea(*piece, {0.6f, 0.6f});
        engine::Object& object = board.CreateChild("Pointer");
        MakePointer(object);
        pointer = &object.AddComponent<PointerBSPuzzles>();
        pointer->limit = {3, 3};
        pointer->tagObjToCollide = "Token";
        pointer->eventToInvokeWhenGrab.AddListener([&] { ++grabs; });
        pointer->eventToInvokeWhenReleased.AddListener([&] { ++drops; });
    });
    world.StepSeconds(0.6f);
    rig.input->ActionPerformed.Invoke();
    EXPECT_EQ(grabs, 1);
    EXPECT_EQ(&piece->Parent()->transform, &pointer->GetTransform()) << "it moves with the pointer";
    rig.hero->MovementDirection({1, 0});
    // Half a second carries the piece about 1 unit, the local x it keeps after release. The same
    // action button grabs and drops.
    world.StepSeconds(0.5f);
    rig.hero->MovementDirection({});
    rig.input->ActionPerformed.Invoke();
    EXPECT_NE(&piece->Parent()->transform, &pointer->GetTransform());
    EXPECT_NEAR(piece->transform.LocalPosition().x, 1.0f, 0.05f) << "put down where it was carried";
    // Looking at 0.9 s and again at 1.1 s after the release brackets the one-second delay.
    world.StepSeconds(0.9f);
    EXPECT_EQ(drops, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(drops, 1);
}

namespace {

// A camera looking at the origin, eight units high, and a click pointer with one tappable ring.
struct ClickBoard {
    ClickBoard()
        : rig(world, [&](TowerRig& r) {
              engine::Object& cameraObject = r.CreateObject("Camera");
              cameraObject.tag = "MainCamera";
              cameraObject.transform.SetPosition({0, 0, -10});
              // orthographicSize is half the view's height, so y spans -4 to 4. At 0.9 of the
              // height y is -4 + 0.9 x 8 = 3.2, where the ring stands, so the pointer overlaps it
              // without being moved.
              cameraObject.AddComponent<engine::Camera>().orthographicSize = 4.0f;
              ring = &r.CreateObject("Ring");
              ring->tag = "Ring";
              ring->transform.SetPosition({0, 3.2f, 0});
              AddArea(*ring, {1, 1});
              tappable = &ring->AddComponent<PointerInteractuable>();
              tappable->eventWhenPointerClicks.AddListener([this] { ++clicks; });
              engine::Object& object = r.CreateObject("Pointer");
              MakePointer(object);
              pointer = &object.AddComponent<PointerBSPuzzleOnlyClick>();
              pointer->tagObjToCollide = "Ring";
          }) {
        world.StepSeconds(0.6f);
    }

    TestWorld world;
    engine::Object* ring = nullptr;
    PointerInteractuable* tappable = nullptr;
    PointerBSPuzzleOnlyClick* pointer = nullptr;
    int clicks = 0;
    // Declared last because its callback fills the pointers above and it is built on the world.
    TowerRig rig;
};

} // namespace

TEST(PointerBSPuzzleOnlyClickTest, StartsNearTheTopOfTheViewAndClicksTheObjectUnderIt) {
    ClickBoard b;
    EXPECT_NEAR(b.pointer->GetTransform().Position().y, 3.2f, 0.01f) << "at 0.9 of the view's height";
    b.rig.input->ActionPerformed.Invoke();
    EXPECT_EQ(b.clicks, 1);
    b.tappable->canInteract = false;
    b.rig.input->ActionPerformed.Invoke();
    EXPECT_EQ(b.clicks, 1) << "an object that cannot interact ignores the click";
}

TEST(PointerBSPuzzleOnlyClickTest, NeverLeavesTheInnerBandOfTheView) {
    ClickBoard b;
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Pushes towards three corners: upper right, lower left and lower right. The 1e-4 in the
    // checks allows for rounding when world positions are converted to view fractions.
    for (engine::Vector2 push : {engine::Vector2{1, 1}, engine::Vector2{-1, -1}, engine::Vector2{1, -1}}) {
        b.rig.hero->MovementDirection(push);
        b.world.StepSeconds(6.0f);
        const engine::Vector3 view = camera->WorldToViewportPoint(b.pointer->GetTransform().Position());
        EXPECT_GE(view.x, 0.1f - 1e-4f);
        EXPECT_LE(view.x, 0.9f + 1e-4f);
        EXPECT_GE(view.y, 0.1f - 1e-4f);
        EXPECT_LE(view.y, 0.9f + 1e-4f);
    }
}
