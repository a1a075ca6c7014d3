/*
 * Checks the effects laid over a finished picture and how particles reach the pixels. The wobble
 * is tested as plain arithmetic on rows and times. The rest uses a fixture whose camera maps one
 * unit to one pixel, so world positions can be read as pixel positions. Those tests draw either
 * through the render system, as the screen does, or through the camera into a texture, and read
 * single pixels back.
 */
#include "engine/render/ScreenEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

TEST(ScreenEffectsRows, TheWobbleIsAGentleBoundedWave) {
    ScreenEffects effects;
    EXPECT_FALSE(effects.Wobbles());
    EXPECT_EQ(effects.RowShift(10, 1000, 3.0), 0);

    effects.wobble = 0.01f; // 10 px on a 1000 px screen
    int lowest = 0, highest = 0;
    for (int row = 0; row < 200; ++row) {
        const int shift = effects.RowShift(row, 1000, 0.25);
        lowest = std::min(lowest, shift);
        highest = std::max(highest, shift);
    }
    // The 200 rows must hold a full crest and a full trough, as both extremes are expected
    // exactly.
    EXPECT_EQ(highest, 10);
    EXPECT_EQ(lowest, -10);
    EXPECT_NE(effects.RowShift(20, 1000, 0.0), effects.RowShift(20, 1000, 0.4)) << "the wave moves";
    // This time is 100,000 whole wave periods, so the phase must come back to that of time 0
    // without drifting.
    EXPECT_EQ(effects.RowShift(20, 1000, 1.0 / ScreenEffects::kWavesPerSecond * 1e5),
              effects.RowShift(20, 1000, 0.0))
        << "a long run keeps its wave";

    struct Case {
        float wobble;
        int mostPixels;
    };
    // A wobble of 10 would move rows by 10,000 pixels and is held to 250, a quarter of the width.
    // A negative one reaches as far as its positive twin, and values that are not finite give no
    // shift.
    const Case cases[] = {{10.0f, 250}, {-0.01f, 10}, {NAN, 0}, {INFINITY, 0}};
    for (const Case& c : cases) {
        effects.wobble = c.wobble;
        int most = 0;
        for (int row = 0; row < 200; ++row)
            most = std::max(most, std::abs(effects.RowShift(row, 1000, 0.1)));
        EXPECT_EQ(most, c.mostPixels) << c.wobble;
    }
}

namespace {

// A 20 x 20 screen seeing 20 x 20 units.
class HeadlessScreenTest : public ::testing::Test {
protected:
    HeadlessScreenTest() {
        Object& o = world.CreateObject("Main Camera");
        o.transform.SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        // Half the height in units: 10 gives 20 units on 20 pixels.
        camera->orthographicSize = 10.0f;
        camera->SetPixelSize(20, 20);
        camera->backgroundColor = Color::Black();
    }

    TestWorld world;
    RenderSystem& render = world.runtime.GetSystem<RenderSystem>();
    Camera* camera = nullptr;
};

} // namespace

TEST_F(HeadlessScreenTest, TheTintLaysOverTheScreenNotOverCameraPictures) {
    render.screenEffects.tint = {0.0f, 0.0f, 1.0f, 0.5f};
    RenderTexture screen(20, 20);
    render.Draw(*camera, screen); // no target: this is the screen's picture
    // Half-strength blue over black: 1.0 * 0.5 + 0.0 * 0.5 = 0.5.
    EXPECT_NEAR(screen.GetPixel(3, 3).b, 0.5f, 0.01f);

    camera->targetTexture = RenderTexture::GetTemporary(20, 20);
    camera->Render();
    EXPECT_EQ(camera->targetTexture->GetPixel(3, 3), Color::Black()) << "a photo is not tinted";
}

TEST_F(HeadlessScreenTest, LiveParticlesAreDrawnInTheirColour) {
    camera->targetTexture = RenderTexture::GetTemporary(20, 20);
    Object& o = world.CreateObject("Sparks");
    // The origin is at the middle, so 10 + 5.5 puts the particle in column 15 and, as rows count
    // upwards here, in row 15.
    o.transform.SetPosition({5.5f, 5.5f, 0.0f});
    ParticleSystem& sparks = o.AddComponent<ParticleSystem>();
    sparks.startSpeed = 0.0f;
    sparks.startSize = 1.0f;
    sparks.startColor = Color::Green();
    sparks.Emit(1);
    camera->Render();
    EXPECT_EQ(camera->targetTexture->GetPixel(15, 15), Color::Green());
    EXPECT_EQ(camera->targetTexture->GetPixel(5, 5), Color::Black());

    o.SetActive(false);
    camera->Render();
    EXPECT_EQ(camera->targetTexture->GetPixel(15, 15), Color::Black()) << "an inactive system shows nothing";
}

TEST_F(HeadlessScreenTest, ParticleMarksStaySmallAndStreakOnlyWhenFast) {
    Object& o = world.CreateObject("Snow");
    ParticleSystem& snow = o.AddComponent<ParticleSystem>();
    snow.startSpeed = 0.0f;
    snow.startSize = 50.0f; // far larger than the screen
    snow.Emit(1);
    std::vector<ParticleMark> marks = ParticleMark::Of(snow, *camera);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0].radius, 0.75f) << "held to a share of the screen, never below a speck";
    EXPECT_TRUE(marks[0].head == marks[0].tail);

    snow.Clear();
    snow.startSize = 0.1f;
    snow.startSpeed = 100.0f;
    snow.Emit(1);
    marks = ParticleMark::Of(snow, *camera);
    ASSERT_EQ(marks.size(), 1u);
    // At one pixel a unit the streak's length in pixels is simply the speed times kStreakSeconds.
    const Vector2 d = marks[0].head - marks[0].tail;
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 100.0f * ParticleMark::kStreakSeconds, 1e-3f);

    // The particle from before is still there, so the system now holds one good particle and one
    // with a broken speed.
    snow.startSpeed = NAN;
    snow.Emit(1);
    int covered = 0;
    for (const ParticleMark& m : ParticleMark::Of(snow, *camera))
        m.Scan(20, 20, [&](int, int) { ++covered; });
    EXPECT_GT(covered, 0) << "a broken particle is skipped, the good one still drawn";
}
