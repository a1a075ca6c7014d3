/*
 * Checks the camera's coordinate conversions, its drawing of sprites into render textures and the
 * passes queued on it. Some tests call Render directly and read pixels back from the target
 * texture; others step the test world's frames, in which the render system raises its begin and
 * end events around each camera and runs the queued passes. A queued pass lasts for one frame, so
 * work wanted every frame is queued again from the begin event.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    TestWorld world;
    // The order of these members matters: MakeCamera uses the world, and the reference below is
    // taken from the object it returns.
    Object& cameraObject = MakeCamera();
    Camera& camera = *cameraObject.GetComponent<Camera>();

    // Gives every test the same numbers to work from: 200 x 100 pixels is an aspect of 2, and the
    // camera at z = -10 sees the plane z = 0 at depth 10.
    Object& MakeCamera() {
        Object& o = world.CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.transform.SetPosition({10, 20, -10});
        Camera& c = o.AddComponent<Camera>();
        c.orthographicSize = 5.0f;
        c.SetPixelSize(200, 100);
        return o;
    }
};

TEST_F(CameraTest, MainIsTheEnabledTaggedCamera) {
    world.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    // The other camera is still enabled but has no tag, so it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ScreenToWorldAndBack) {
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // Half height 5, half width 10 at aspect 2.
    for (const Case& c : {Case{{100, 50, 10}, {10, 20, 0}}, Case{{0, 0, 10}, {0, 15, 0}},
                          Case{{200, 100, 7}, {20, 25, -3}}, Case{{150, 25, 10}, {15, 17.5f, 0}}}) {
        // The screen's z is the distance in front of the camera. For {150, 25, 10}: x is three
        // quarters across, half of the half width 10 right of centre, so 15; y is a quarter up,
        // half of the half height 5 below centre, so 17.5; z is -10 + 10 = 0.
        Vector3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 s = camera.WorldToScreenPoint(w);
        // The tolerance is ten times wider here because one world unit covers 10 pixels, which
        // magnifies the error by as much.
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    EXPECT_NEAR(camera.WorldToViewportPoint({10, 20, 0}).x, 0.5f, 1e-5f);
}

TEST_F(CameraTest, BadPixelSizeIsKept) {
    camera.SetPixelSize(0, -4);
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "pixel size"));
}

TEST_F(CameraTest, RenderIntoATextureAndReadItsPixels) {
    camera.backgroundColor = Color::Black();
    // At 32 pixels for 10 units the box is about 3 pixels wide around the centre (32, 16), which
    // leaves the corner pixel read below to the background.
    camera.targetTexture = RenderTexture::GetTemporary(64, 32, 16);
    SpriteRenderer& r = world.CreateObject("Box").AddComponent<SpriteRenderer>();
    r.sprite = Sprite::Create("white", 100, 100); // 1 x 1 unit
    r.color = Color::Red();
    r.GetTransform().SetPosition({10, 20, 0});
    camera.Render();

    Texture2D image(64, 32, TextureFormat::RGB24);
    image.ReadPixels(*camera.targetTexture, Rect(0, 0, 64, 32), 0, 0);
    EXPECT_EQ(image.Width(), 64);
    EXPECT_EQ(image.Height(), 32);
    EXPECT_EQ(image.GetPixel(32, 16), Color::Red());
    EXPECT_EQ(image.GetPixel(1, 1), Color::Black());
    // Pixel 64 is now the right edge, 10 + 10 = 20. Measured against the old width of 200 it would
    // come out as 6.4.
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({64, 32, 10}).x, 20.0f); // the target is the screen now
}

TEST_F(CameraTest, HigherSortingDrawsOnTop) {
    camera.targetTexture = RenderTexture::GetTemporary(20, 10);
    auto sprite = Sprite::Create("s", 100, 100);
    SpriteRenderer& top = world.CreateObject("Top").AddComponent<SpriteRenderer>();
    SpriteRenderer& under = world.CreateObject("Under").AddComponent<SpriteRenderer>();
    for (SpriteRenderer* r : {&top, &under}) {
        r->sprite = sprite;
        // Both sprites lie in the same place, so only the sorting values decide which one is seen.
        r->GetTransform().SetPosition({10, 20, 0});
    }
    top.color = Color::Green();
    top.sortingOrder = 2;
    under.color = Color::Blue();
    camera.Render();
    EXPECT_EQ(camera.targetTexture->GetPixel(10, 5), Color::Green());
    // The layer is compared before the order: top still has the higher order, 2, yet now falls
    // behind.
    top.sortingLayerName = "Background";
    camera.Render();
    EXPECT_EQ(camera.targetTexture->GetPixel(10, 5), Color::Blue());
}

TEST_F(CameraTest, RenderWithoutTargetWarns) {
    camera.Render();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "target texture"));
}

TEST_F(CameraTest, QueuedPassRunsOnceInTheNextCameraFrameInPointOrder) {
    std::vector<std::string> ran;
    RenderSystem& render = world.runtime.GetSystem<RenderSystem>();
    // Queued in the reverse of the expected order, so the result can only come from sorting by
    // event.
    camera.EnqueuePass({"late", RenderPassEvent::AfterRendering,
                        [&](Camera&, RenderTexture&, RenderTexture&) { ran.push_back("late"); }});
    camera.EnqueuePass({"early", RenderPassEvent::BeforeRenderingPostProcessing,
                        [&](Camera& c, RenderTexture& source, RenderTexture& destination) {
                            EXPECT_EQ(&c, &camera);
                            EXPECT_EQ(source.Width(), 200);
                            EXPECT_EQ(destination.Height(), 100);
                            ran.push_back("early");
                        }});
    int ended = 0;
    Subscription s = render.endCameraRendering.Subscribe([&](Camera&) { ++ended; });
    world.StepFrames(3);
    // Two entries after three frames: the first frame used up both passes, while the end event
    // came in each of the three.
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(ended, 3);
}

TEST_F(CameraTest, PassQueuedAtEveryBeginRunsEveryFrame) {
    RenderSystem& render = world.runtime.GetSystem<RenderSystem>();
    int runs = 0;
    camera.targetTexture = RenderTexture::GetTemporary(8, 8);
    Subscription s = render.beginCameraRendering.Subscribe([&](Camera& c) {
        // Queuing from inside the begin event is early enough for the pass to run in that same
        // frame, hence two runs in two frames.
        c.EnqueuePass({"fog", RenderPassEvent::BeforeRenderingPostProcessing,
                       [&](Camera&, RenderTexture& source, RenderTexture& destination) {
                           destination.Fill(Color::Yellow());
                           RenderSystem::Blit(destination, source); // through and back
                           ++runs;
                       }});
    });
    world.StepFrames(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(camera.targetTexture->GetPixel(3, 3), Color::Yellow().WithAlpha(1.0f));
}

// A run that shows no frame leaves the screen's picture out, passes and all; the camera's events
// still go out every frame, its passes do not pile up, and a camera drawing into a texture (which
// the game may read, as photos do) still draws and runs its passes.
TEST_F(CameraTest, WithoutTheScreensPictureOnlyTexturesAreDrawn) {
    RenderSystem& render = world.runtime.GetSystem<RenderSystem>();
    render.SetDrawsScreen(false);
    int begun = 0, ended = 0, screenRuns = 0, textureRuns = 0;
    Subscription b = render.beginCameraRendering.Subscribe([&](Camera& c) {
        ++begun;
        c.EnqueuePass({"screen", RenderPassEvent::AfterRendering,
                       [&](Camera& at, RenderTexture&, RenderTexture&) { screenRuns += &at == &camera; }});
    });
    Subscription e = render.endCameraRendering.Subscribe([&](Camera&) { ++ended; });
    world.StepFrames(3);
    EXPECT_EQ(begun, 3);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(screenRuns, 0);
    EXPECT_TRUE(camera.TakeQueuedPasses().empty()) << "taken each frame, though not run";

    Object& lens = world.CreateObject("Lens");
    Camera& photo = lens.AddComponent<Camera>();
    photo.targetTexture = RenderTexture::GetTemporary(8, 8);
    photo.backgroundColor = Color::Green();
    // Queued on a camera with a texture target, this pass runs although the screen is not drawn.
    photo.EnqueuePass({"develop", RenderPassEvent::AfterRendering,
                       [&](Camera&, RenderTexture&, RenderTexture&) { ++textureRuns; }});
    world.StepFrames(1);
    EXPECT_EQ(textureRuns, 1);
    EXPECT_EQ(photo.targetTexture->GetPixel(3, 3), Color::Green());

    render.SetDrawsScreen(true);
    world.StepFrames(1);
    // The four frames without a picture each queued this pass too. A count of 1 and not 5 shows
    // that those were dropped, not saved up.
    EXPECT_EQ(screenRuns, 1) << "once the picture is wanted again";
}

TEST(RenderTextureTest, BadSizesGiveEmptyTextures) {
    LogCapture log;
    RenderTexture t(-5, 10);
    t.Create();
    EXPECT_EQ(t.Width(), 0);
    EXPECT_TRUE(t.Pixels().empty());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
    // The constructor and Create both meet the bad size, but only one warning may come of it, and
    // reading a pixel of the empty texture adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

} // namespace
