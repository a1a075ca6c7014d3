/*
 * Checks that a screen cover fades to black and clears again once, read from the alpha of the
 * fader's image. Uncover acts only while something is covered, so several ways out of a sequence
 * can call it.
 */
#include "foundation/ui/ScreenCover.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIFader.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class ScreenCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = &world.CreateObject("FadeImage").AddComponent<engine::ui::Image>();
        image->color.a = 0.0f;
        fader = &world.Spawn<UIFader>();
        fader->uiElement = image;
    }

    TestWorld world;
    engine::ui::Image* image = nullptr;
    UIFader* fader = nullptr;
    // Declared after world and so destroyed before it, while the fader it may still point to
    // exists.
    ScreenCover cover;
};

TEST_F(ScreenCoverTest, EveryPathOutUncoversOnce) {
    cover.Cover(fader);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    cover.Uncover();
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    cover.Uncover(); // the deactivation path after the sequence's own uncover
    // Read without stepping time, because a fade-out on a clear screen sets alpha to 1 within the
    // call.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "a second fade-out would flash the screen black";
}

TEST_F(ScreenCoverTest, NothingCoveredNothingUncovered) {
    cover.Cover(nullptr);
    EXPECT_FALSE(cover.IsCovered());
    cover.Uncover();
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(ScreenCoverTest, AHandedOverCoverStaysForTheNextSequence) {
    cover.Cover(fader);
    world.StepSeconds(1.1f);
    cover.HandOver();
    // After the hand-over this cover no longer owns the black screen, so the call starts no fade.
    cover.Uncover();
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(ScreenCoverTest, AFaderSwitchedOffIsLeftAlone) {
    cover.Cover(fader);
    fader->GetObject().SetActive(false);
    cover.Uncover();
    // The covered state ends even though no fade runs.
    EXPECT_FALSE(cover.IsCovered());
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 0) << "no fade asked of a switched-off fader";
}

} // namespace
