/*
 * Every ease listed in Easing::All is checked for its end values and for clamping, and then
 * selected eases are checked for their shape. The first part is parameterised, so an ease added to
 * that list is tested without any new code here.
 */
#include "engine/tween/Easing.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class EasingEnds : public ::testing::TestWithParam<Ease> {};

TEST_P(EasingEnds, StartsAtZeroAndEndsAtOne) {
    const Ease ease = GetParam();
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << Easing::Name(ease);
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << Easing::Name(ease);
    // Just inside the ends the curve must be close to them: no jump at either end.
    EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f) << Easing::Name(ease);
    // A curve may be slightly off at the ends: one like 2^(10(t - 1)), which fits the InExpo value
    // tabled below, gives about 0.001 at zero. That passes the tolerance of 0.01, while a visible
    // jump would not.
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << Easing::Name(ease);
}

// It is the time that is clamped, not the result: BackAndElasticOvershoot needs values outside 0
// to 1 while the time is within range.
TEST_P(EasingEnds, ClampsOutsideTheRound) {
    const Ease ease = GetParam();
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
}

// The generator makes Easing::Name part of each test's name, so GoogleTest needs those names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryEase, EasingEnds, ::testing::ValuesIn(Easing::All),
                         [](const ::testing::TestParamInfo<Ease>& info) {
                             return std::string(Easing::Name(info.param));
                         });

TEST(EasingShape, MidpointsMatchTheirFamilies) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, OutCubic
    // at 0.5 is 1 - 0.5^3 = 0.875, and OutSine at 0.5 is sin(45 degrees).
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << Easing::Name(c.ease);
}

TEST(EasingShape, BackAndElasticOvershoot) {
    float lowest = 0.0f;
    float highest = 0.0f;
    // The ends are left out, since they are fixed at 0 and 1 and cannot overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, t));
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, t));
        highest = std::max(highest, Easing::Evaluate(Ease::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

TEST(EasingShape, BounceStaysInsideTheRange) {
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
            // The small slack allows for float rounding where a bounce touches the edge of the
            // range.
            EXPECT_GE(Easing::Evaluate(e, t), -1e-5f);
            EXPECT_LE(Easing::Evaluate(e, t), 1.0f + 1e-5f);
        }
    }
}

} // namespace
