/*
 * Drives a camera rig through whole frames of a small test world and checks where the main camera
 * ends up. The rig system picks one live virtual camera, and the brain on the main object cuts or
 * blends the real camera to it during a step. Most tests therefore place virtual cameras, step the
 * world, then read the main object's transform. Times are counted in frames of 0.1 s, so a changed
 * step length would break the blend expectations. The first virtual camera is usually given a step
 * of its own, so that the second one is a change and not a start.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraRigTest : public ::testing::Test {
protected:
    // Initialisation follows declaration order: the world must exist before MakeMain uses it, and
    // the main object before its components are looked up.
    TestWorld world{0.1f};
    Object& mainObject = MakeMain();
    CameraBrain& brain = *mainObject.GetComponent<CameraBrain>();
    Camera& camera = *mainObject.GetComponent<Camera>();

    Object& MakeMain() {
        Object& o = world.CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.AddComponent<Camera>();
        o.AddComponent<CameraBrain>();
        return o;
    }
    // The position is set before the component is added, while the priority is written afterwards,
    // so it is not yet in place while the component is being added.
    VirtualCamera& MakeVirtual(const char* name, Vector3 at, int priority = 10) {
        Object& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }
    Vector3 CameraAt() const { return mainObject.transform.Position(); }
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndLatestEnabledWinsATie) {
    VirtualCamera& room = MakeVirtual("Room", {0, 0, -10}, 10);
    VirtualCamera& quest = MakeVirtual("Quest", {5, 0, -10}, 10);
    VirtualCamera& low = MakeVirtual("Low", {9, 0, -10}, 1);
    CameraRigSystem& rig = world.runtime.GetSystem<CameraRigSystem>();
    EXPECT_EQ(rig.LiveCamera(), &quest);
    // Room and Quest tie at 10. Switching Room off and on makes it the latest enabled, which moves
    // it ahead of Quest.
    room.GetObject().SetActive(false);
    room.GetObject().SetActive(true);
    EXPECT_EQ(rig.LiveCamera(), &room);
    room.GetObject().SetActive(false); // back to the previous one
    EXPECT_EQ(rig.LiveCamera(), &quest);
    quest.SetEnabled(false);
    EXPECT_EQ(rig.LiveCamera(), &low);
    // Quest is now the latest enabled, but 20 beats 10: recency only settles ties.
    low.priority = 20;
    quest.SetEnabled(true);
    EXPECT_EQ(rig.LiveCamera(), &low);
}

TEST_F(CameraRigTest, FirstCameraCutsThenChangesBlendEaseInOut) {
    MakeVirtual("A", {0, 0, -10});
    world.StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{0, 0, -10}));
    MakeVirtual("B", {10, 0, -10});
    world.StepFrames(5); // 0.5 s of the default 2 s
    EXPECT_TRUE(brain.IsBlending());
    // Ease-in-out is slow at first: a quarter of the time covers less than a quarter of the way.
    EXPECT_GT(CameraAt().x, 0.5f);
    EXPECT_LT(CameraAt().x, 2.5f);
    // Ten frames make 1.0 s, half of the 2 s blend. The curve is symmetric, so the camera is
    // halfway between 0 and 10.
    world.StepFrames(5);
    EXPECT_NEAR(CameraAt().x, 5.0f, 1e-3f);
    // Twenty frames since the change use up the full 2 s, which ends the blend on B's place.
    world.StepFrames(10);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-4f);
}

TEST_F(CameraRigTest, ZeroBlendTimeCuts) {
    MakeVirtual("A", {0, 0, -10});
    world.StepFrames(1);
    // Set after A is live and before B appears, so the change to B is the first to use it.
    brain.defaultBlend.time = 0.0f;
    MakeVirtual("B", {10, 5, -15});
    world.StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{10, 5, -15}));
    EXPECT_FALSE(brain.IsBlending());
}

// A view that shares nothing with the one before it (a board laid out far from the room) is cut to,
// and back: a blend would show the empty space between them for its whole time.
TEST_F(CameraRigTest, AViewApartFromTheLastIsCutToAndFrom) {
    MakeVirtual("Room", {0, 0, -10});
    world.StepFrames(1);
    // Priority 20 beats Room's 10. At the default size of 5 a view is 10 units high, so 60 units
    // up leaves no overlap with the room.
    VirtualCamera& board = MakeVirtual("Board", {0, 60, -10}, 20);
    world.StepFrames(1);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(CameraAt(), (Vector3{0, 60, -10}));
    board.GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(CameraAt(), (Vector3{0, 0, -10}));
    // A neighbour in the same room still blends.
    MakeVirtual("Corner", {4, 2, -10}, 20);
    world.StepFrames(1);
    EXPECT_TRUE(brain.IsBlending());
}

TEST_F(CameraRigTest, BlendCarriesTheLensSize) {
    VirtualCamera& a = MakeVirtual("A", {0, 0, -10});
    a.orthographicSize = 4.0f;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.0f);
    // Both cameras stand in the same place, so only the lens size changes. Five frames are half of
    // the linear second: 4 + (8 - 4) * 0.5 = 6.
    brain.defaultBlend = {CameraBlendStyle::Linear, 1.0f};
    VirtualCamera& b = MakeVirtual("B", {0, 0, -10});
    b.orthographicSize = 8.0f;
    world.StepFrames(5);
    EXPECT_NEAR(camera.orthographicSize, 6.0f, 1e-3f);
}

TEST_F(CameraRigTest, FollowIsDampedPerAxis) {
    Object& hero = world.CreateObject("Hero");
    VirtualCamera& v = MakeVirtual("Follow", {0, 0, -10});
    v.SetFollow(&hero);
    v.damping = {0.0f, 1.0f, 0.0f};
    // Settles the camera on the hero at the origin, so the jump to (4, 4) is the only movement
    // being damped.
    world.StepFrames(1);
    hero.transform.SetPosition({4, 4, 0});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(v.GetTransform().Position().x, 4.0f); // no damping: at once
    float y = v.GetTransform().Position().y;
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 4.0f);
    // With the earlier frame this makes 1.1 s. The tolerance of 0.05 on a jump of 4 leaves at most
    // 1.25 % of the way to go.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(v.GetTransform().Position().y, 4.0f, 0.05f); // most of the way in the damping time
    EXPECT_FLOAT_EQ(v.GetTransform().Position().z, -10.0f);
    // The brain must read the virtual camera after follow has moved it, or the main camera would
    // trail by a frame.
    EXPECT_NEAR(CameraAt().y, v.GetTransform().Position().y, 1e-5f);
}

TEST_F(CameraRigTest, DestroyedFollowTargetLeavesTheCameraWhereItIs) {
    Object& hero = world.CreateObject("Hero");
    hero.transform.SetPosition({3, 0, 0});
    VirtualCamera& v = MakeVirtual("Follow", {0, 0, -10});
    v.SetFollow(&hero);
    v.damping = {};
    // Brings the camera from 0 to the hero's x of 3 first, so that staying there differs from
    // never having followed.
    world.StepFrames(1);
    world.runtime.Destroy(hero);
    world.StepFrames(3);
    EXPECT_FALSE(v.follow);
    EXPECT_NEAR(v.GetTransform().Position().x, 3.0f, 1e-4f);
}

TEST_F(CameraRigTest, DisabledBrainLetsAShakeMoveTheCameraThenTakesItBack) {
    MakeVirtual("A", {2, 2, -10});
    world.StepFrames(1);
    // A disabled brain stops writing the main transform, so a position set by hand survives the
    // three frames.
    brain.SetEnabled(false);
    mainObject.transform.SetPosition({2.3f, 1.8f, -10});
    world.StepFrames(3);
    EXPECT_EQ(CameraAt(), (Vector3{2.3f, 1.8f, -10}));
    brain.SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{2, 2, -10}));
}

TEST_F(CameraRigTest, NoiseShakesTheViewButNotTheVirtualCamera) {
    VirtualCamera& v = MakeVirtual("A", {0, 0, -10});
    v.amplitudeGain = 0.5f;
    world.StepFrames(3);
    EXPECT_EQ(v.GetTransform().Position(), (Vector3{0, 0, -10}));
    EXPECT_GT((CameraAt() - Vector3{0, 0, -10}).Magnitude(), 0.0f);
    // Bounds the shake at 0.75 units for a gain of 0.5.
    EXPECT_LE((CameraAt() - Vector3{0, 0, -10}).Magnitude(), 0.5f * 1.5f);
    // The shake must not accumulate: one frame without gain puts the view back exactly on the
    // virtual camera.
    v.amplitudeGain = 0.0f;
    world.StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{0, 0, -10}));
}

TEST_F(CameraRigTest, ActivationEventNamesBothCameras) {
    VirtualCamera& a = MakeVirtual("A", {0, 0, -10});
    world.StepFrames(1);
    VirtualCamera* in = nullptr;
    VirtualCamera* out = nullptr;
    // Subscribed only after A went live, so the recorded change is the one from A to B. The token
    // must stay in scope for the handler to be called, and it is destroyed before the two pointers
    // that the handler captures.
    Subscription s = brain.cameraActivated.Subscribe([&](VirtualCamera* i, VirtualCamera* o) {
        in = i;
        out = o;
    });
    VirtualCamera& b = MakeVirtual("B", {1, 0, -10});
    world.StepFrames(1);
    EXPECT_EQ(in, &b);
    EXPECT_EQ(out, &a);
}

} // namespace

// A 1920 x 1080 screen with size 5 sees 8.9 units each side and 5 up and down.
TEST_F(CameraRigTest, ConfinedViewStaysInsideItsBoxAndCentresWhatIsSmaller) {
    struct Case {
        const char* what;
        Vector2 min, max;
        Vector3 at, expected;
    };
    // At the corner, x stops at -20 + 8.89 = -11.11 and y at -20 + 5 = -15. The narrow box is 4
    // wide against a view of 17.8, so x goes to its middle, 2, while y has room and stays at 2.
    const Case cases[] = {
        {"inside the box it follows", {-20, -20}, {20, 20}, {3, 4, -10}, {3, 4, -10}},
        {"at a corner it stops at the walls", {-20, -20}, {20, 20}, {-19, -19, -10}, {-11.11f, -15, -10}},
        {"a box smaller than the view is centred", {-5, -3}, {5, 3}, {-6, -6, -10}, {0, 0, -10}},
        {"a narrow box centres one axis only", {0, -20}, {4, 20}, {-6, 2, -10}, {2, 2, -10}},
    };
    VirtualCamera& view = MakeVirtual("Room", {0, 0, -10});
    view.confined = true;
    // The same camera stays live through all cases and is only moved, so no blend starts and one
    // frame is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.confineMin = c.min;
        view.confineMax = c.max;
        view.GetTransform().SetPosition(c.at);
        world.StepFrames(1);
        EXPECT_NEAR(CameraAt().x, c.expected.x, 0.01f);
        EXPECT_NEAR(CameraAt().y, c.expected.y, 0.01f);
        EXPECT_FLOAT_EQ(CameraAt().z, c.expected.z);
    }
    view.confined = false; // unconfined, the view is the camera's own place again
    view.GetTransform().SetPosition({-19, -19, -10});
    world.StepFrames(1);
    EXPECT_EQ(CameraAt(), (Vector3{-19, -19, -10}));
}
