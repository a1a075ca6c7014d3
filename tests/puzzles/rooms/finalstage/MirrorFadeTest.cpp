/*
 * Runs the mirror's fade without a world, on a plain list of alphas, and counts frames. One amount
 * is shared by the renderers and kept between calls, so the speed depends on how many there are.
 */
#include "puzzles/rooms/finalstage/MirrorFade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The cap of 10000 frames ends the loop when a fade never finishes, so the test fails on the count
// instead of hanging.
int FramesToShow(MirrorFade& fade, std::vector<float>& alphas) {
    int frames = 0;
    while (!fade.Done() && frames < 10000) {
        fade.Frame(alphas);
        ++frames;
    }
    return frames;
}

TEST(MirrorFadeTest, TheFadeAdvancesOneStepPerRendererEachFrame) {
    struct Case {
        std::string behaviour;
        std::size_t renderers;
        int frames;
    };
    // The amount grows by 0.006 per renderer: one needs 167 frames (167 * 0.006 = 1.002, while 166
    // give 0.996), three need 56 (56 * 0.018 = 1.008).
    const Case cases[] = {
        {"one renderer takes 167 frames", 1, 167},
        {"three renderers take 56 frames", 3, 56},
        {"six renderers take 28 frames", 6, 28},
    };
    for (const Case& c : cases) {
        MirrorFade fade;
        std::vector<float> alphas(c.renderers, 0.0f);
        EXPECT_EQ(FramesToShow(fade, alphas), c.frames) << c.behaviour;
        EXPECT_GE(fade.lerpAmount, 1.0f) << c.behaviour;
    }
}

TEST(MirrorFadeTest, TheFirstRendererOfAFrameLagsBehindTheLast) {
    MirrorFade fade;
    std::vector<float> alphas(3, 0.0f);
    fade.Frame(alphas);
    fade.Frame(alphas);
    // A renderer gets the amount as it was before its own step. The first frame writes 0, 0.006
    // and 0.012, the second 0.018, 0.024 and 0.030.
    EXPECT_FLOAT_EQ(alphas[0], 0.018f);
    EXPECT_NEAR(alphas[2] - alphas[0], 0.012f, 1e-6f);
}

TEST(MirrorFadeTest, AMirrorAlreadyShownIsNotFadedAgain) {
    MirrorFade fade;
    std::vector<float> alphas(2, 0.0f);
    FramesToShow(fade, alphas);
    std::vector<float> again(2, 0.25f);
    fade.Frame(again);
    EXPECT_FLOAT_EQ(again[0], 0.25f) << "the amount is kept: a second reveal finds the mirror shown";
}

// With no renderer the amount would never grow, and the hero held by the reveal would stay held.
TEST(MirrorFadeTest, AMirrorWithoutRenderersIsShownAtOnce) {
    MirrorFade fade;
    std::vector<float> none;
    fade.Frame(none);
    EXPECT_TRUE(fade.Done());
}

} // namespace
