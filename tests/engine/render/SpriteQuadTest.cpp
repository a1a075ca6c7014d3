/*
 * Checks the parallelogram a sprite covers on the screen and the pixels a scan of it visits. The
 * fixture sets up a camera and a red plank, and the corner test compares the computed quad with
 * worked positions in pixels. The picture test then renders the same plank and counts red pixels,
 * which ties the geometry to what is drawn. The last two tests scan quads built by hand, without
 * the camera.
 */
#include "engine/render/SpriteQuad.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// 20 x 10 units on a 200 x 100 screen: 10 pixels per unit, world origin at the screen's centre.
class SpriteQuadTest : public ::testing::Test {
protected:
    SpriteQuadTest() {
        Object& o = world.CreateObject("Main Camera");
        o.transform.SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        camera->SetPixelSize(200, 100);
        camera->backgroundColor = Color::Black();
        camera->targetTexture = RenderTexture::GetTemporary(200, 100);
        renderer = &world.CreateObject("Plank").AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Create("plank", 400, 100); // 4 x 1 units
        renderer->color = Color::Red();
    }

    int CountRed() {
        // Renders first, so each count shows the plank's present state; the match is exact, so a
        // blended pixel would not count.
        camera->Render();
        int red = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (camera->targetTexture->GetPixel(x, y) == Color::Red()) ++red;
        return red;
    }

    TestWorld world;
    Camera* camera = nullptr;
    SpriteRenderer* renderer = nullptr;
};

bool Close(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

} // namespace

TEST_F(SpriteQuadTest, CornersFollowTurnsFlipsAndPivots) {
    struct Case {
        const char* name;
        float angle;
        bool flipX;
        Vector2 pivot;
        // In pixels: origin is one corner of the sprite, and across and up are the two edges that
        // leave it.
        Vector2 origin, across, up;
    };
    // The pivot sits at pixel (100, 50) and the plank is 40 x 10, so the plain case starts at (100
    // - 20, 50 - 5). A quarter turn takes the offset (-20, -5) to (5, -20), hence (105, 30). A
    // flip negates across; with a pivot at the left end the origin then stays where it was.
    const Case cases[] = {
        {"plain", 0.0f, false, {0.5f, 0.5f}, {80, 45}, {40, 0}, {0, 10}},
        {"quarter turn", 90.0f, false, {0.5f, 0.5f}, {105, 30}, {0, 40}, {-10, 0}},
        {"flipped about its pivot", 0.0f, true, {0.5f, 0.5f}, {120, 45}, {-40, 0}, {0, 10}},
        {"pivot at its left end", 0.0f, false, {0.0f, 0.5f}, {100, 45}, {40, 0}, {0, 10}},
        {"flipped on a left pivot", 0.0f, true, {0.0f, 0.5f}, {100, 45}, {-40, 0}, {0, 10}},
    };
    for (const Case& c : cases) {
        // The cases share one renderer, so all three settings are written each time.
        renderer->sprite->pivot = c.pivot;
        renderer->flipX = c.flipX;
        renderer->GetTransform().SetLocalEulerAngles({0, 0, c.angle});
        const SpriteQuad q = SpriteQuad::Of(*renderer, *camera);
        EXPECT_TRUE(Close(q.origin, c.origin)) << c.name << " origin " << q.origin.x << ", " << q.origin.y;
        EXPECT_TRUE(Close(q.across, c.across)) << c.name << " across " << q.across.x << ", " << q.across.y;
        EXPECT_TRUE(Close(q.up, c.up)) << c.name << " up " << q.up.x << ", " << q.up.y;
    }
}

TEST_F(SpriteQuadTest, HeadlessPicturesTurnTheSpritesToo) {
    EXPECT_EQ(CountRed(), 400) << "40 x 10 pixels";
    // Columns 80 to 119 and rows 45 to 54 are covered, so this is the last red column.
    EXPECT_EQ(camera->targetTexture->GetPixel(119, 50), Color::Red());
    EXPECT_EQ(camera->targetTexture->GetPixel(100, 60), Color::Black());

    renderer->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(CountRed(), 400);
    // Upright, the plank covers columns 95 to 104 and rows 30 to 69, so this is the last red row.
    EXPECT_EQ(camera->targetTexture->GetPixel(100, 69), Color::Red()) << "it now stands upright";
    EXPECT_EQ(camera->targetTexture->GetPixel(119, 50), Color::Black());

    // Turned by 45 degrees the plank lies across its box; it covers about its own area plus the
    // pixels its edges touch, far less than the 35 x 35 box around it.
    renderer->GetTransform().SetLocalEulerAngles({0, 0, 45});
    const int turned = CountRed();
    EXPECT_GT(turned, 400);
    EXPECT_LT(turned, 800);
}

TEST_F(SpriteQuadTest, TouchedCoverageKeepsSpecksThatCentresWouldLose) {
    // A tenth of a pixel wide, off the pixel centres.
    SpriteQuad speck{{10.2f, 10.2f}, {0.1f, 0.0f}, {0.0f, 0.1f}};
    // The speck spans 10.2 to 10.3 and misses the centre of pixel 10 at 10.5, yet it lies inside
    // that pixel.
    int centres = 0, touched = 0;
    speck.Scan(50, 50, [&](int, int, float, float) { ++centres; });
    speck.Scan(
        50, 50,
        [&](int x, int y, float, float) {
            ++touched;
            EXPECT_EQ(x, 10);
            EXPECT_EQ(y, 10);
        },
        SpriteQuad::Coverage::Touched);
    EXPECT_EQ(centres, 0);
    EXPECT_EQ(touched, 1);
}

TEST_F(SpriteQuadTest, DegenerateAndFarAwayQuadsCoverNothing) {
    const SpriteQuad quads[] = {
        {{10, 10}, {5, 0}, {10, 0}},              // folded flat
        {{10, 10}, {NAN, 0}, {0, 5}},             // broken scale
        {{1e30f, 1e30f}, {1e30f, 0}, {0, 1e30f}}, // far off the screen
        {{-500, -500}, {100, 0}, {0, 100}},       // beside it
    };
    for (const SpriteQuad& q : quads) {
        int covered = 0;
        // Touched is the wider of the two rules, so a quad that covers nothing here has no covered
        // centre either.
        q.Scan(
            100, 100, [&](int, int, float, float) { ++covered; }, SpriteQuad::Coverage::Touched);
        EXPECT_EQ(covered, 0);
    }
}
