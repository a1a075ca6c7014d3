/*
 * Checks how a fader moves an image's alpha: in to 1, or out to 0 with the image's object switched
 * off at the end. Tests step the world's clock and compare alpha at chosen moments.
 */
#include "foundation/ui/UIFader.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class UIFaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = &world.CreateObject("FadeImage").AddComponent<engine::ui::Image>();
        // Distinct channels make any overwritten colour visible.
        image->color = engine::Color(0.2f, 0.3f, 0.4f, 0.0f);
        fader = &world.Spawn<UIFader>();
        fader->uiElement = image;
    }

    TestWorld world;
    engine::ui::Image* image = nullptr;
    UIFader* fader = nullptr;
};

TEST_F(UIFaderTest, FadeInFromHalfReachesCoverAfterTheFullDurationKeepingTheColour) {
    image->color.a = 0.5f;
    fader->FadeIn(2.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(image->color.a, 0.75f, 0.02f); // slope (1 - 0.5) / 2
    // Now 2.1 s have passed, and alpha must stop at exactly 1.
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_FLOAT_EQ(image->color.b, 0.4f);
    EXPECT_TRUE(image->GetObject().ActiveSelf());
}

TEST_F(UIFaderTest, FadeOutOnAClearScreenSnapsToBlackThenClearsAndHides) {
    fader->FadeOut();
    // No time has passed yet, so the snap happens inside the call.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.03f);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->GetObject().ActiveSelf());
}

TEST_F(UIFaderTest, StandsStillAtTimeScaleZeroUntilTimeReturns) {
    world.runtime.GetTime().timeScale = 0.0f;
    fader->FadeIn();
    world.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    world.runtime.GetTime().timeScale = 1.0f;
    // The frozen three seconds count for nothing; the fade still needs its whole second.
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(UIFaderTest, ZeroLengthFadeEndsOnItsFirstStep) {
    fader->FadeIn(0.0f);
    // Holds without a world step, so the fade's first step runs inside the call.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

// Starting a fade does not cancel an earlier one: the fade-out ends at 0.5 s and hides the image,
// though the fade-in begun at 0.2 s would run until 2.2 s.
TEST_F(UIFaderTest, AnEndingFadeOutHidesTheImageEvenWhileALaterFadeInRuns) {
    fader->FadeOut(0.5f);
    world.StepSeconds(0.2f);
    fader->FadeIn(2.0f);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(image->GetObject().ActiveSelf());
}

TEST_F(UIFaderTest, MissingImageLogsAndDoesNothing) {
    fader->uiElement = nullptr;
    fader->FadeIn();
    fader->FadeOut();
    EXPECT_TRUE(world.log.Contains("UIFader has no uiElement"));
}

} // namespace
