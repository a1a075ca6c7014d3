/*
 * Checks the engine's basic value helpers: random ranges, number and text conversion, decibels and
 * curves. Each test calls them directly and needs no running world. Most expectations sit at the
 * edges, such as range ends, malformed text, silence and times outside a curve.
 */
#include "engine/core/AnimationCurve.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include <clocale>
#include <gtest/gtest.h>

using namespace engine;

TEST(RandomTest, RangesKeepTheirInclusivityRules) {
    Rng rng(7);
    bool sawMin = false, sawMaxInclusive = false;
    // The fixed seed makes the run repeatable. With six possible values, this many draws leave
    // practically no chance of missing 4 or 9.
    for (int i = 0; i < 20000; ++i) {
        int r = rng.Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        int ri = rng.RangeInclusive(4, 9);
        ASSERT_GE(ri, 4);
        ASSERT_LE(ri, 9);
        sawMin |= ri == 4;
        sawMaxInclusive |= ri == 9;
        float f = rng.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        ASSERT_LE(rng.InsideUnitSphere().SqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxInclusive);
    // An empty range gives its lower bound.
    EXPECT_EQ(rng.Range(5, 5), 5);
}

TEST(RandomTest, SameSeedSameSequence) {
    Rng a(99), b(99);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.NextUInt(), b.NextUInt());
}

TEST(TextTest, NumbersAreCultureInvariant) {
    // A decimal comma locale must not change how numbers read or write.
    const char* old = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Text::FromFloat(0.5f), "0.5");
    EXPECT_EQ(Text::FromFloatFixed(3.14159, 2), "3.14");
    EXPECT_EQ(Text::ParseFloat("2.25"), 2.25f);
    EXPECT_FALSE(Text::ParseFloat("2,25").has_value());
    EXPECT_EQ(Text::ParseInt(" 42 "), 42);
    EXPECT_FALSE(Text::ParseInt("4x").has_value());
    // A null result means the locale is not installed; nothing was changed, so nothing has to be
    // put back.
    if (old) std::setlocale(LC_ALL, "C");
}

TEST(TextTest, FormatAndSplit) {
    EXPECT_EQ(Text::Format("LV_S0{0}.{1}", {"3", "save"}), "LV_S03.save");
    // A placeholder without an argument stays in the text as written.
    EXPECT_EQ(Text::Format("{0}{2}", {"a"}), "a{2}");
    // The separator at the end yields a last, empty piece.
    EXPECT_EQ(Text::Split("a\tb\t", '\t'), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Text::RemoveWhitespace(" a b\tc "), "abc");
}

TEST(TextTest, Utf8Validation) {
    EXPECT_TRUE(Text::IsValidUtf8("plain"));
    EXPECT_TRUE(Text::IsValidUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
    // The sequence is cut short after its first byte.
    EXPECT_FALSE(Text::IsValidUtf8("bad \xc3"));
    EXPECT_FALSE(Text::IsValidUtf8("\xff\xfe"));
    EXPECT_FALSE(Text::IsValidUtf8("\xed\xa0\x80")); // a lone surrogate
    // Five bytes, but the accented letter counts once.
    EXPECT_EQ(Text::CodePointCount("caf\xc3\xa9"), 4);
}

TEST(MathTest, DecibelsRoundTripAndSilence) {
    EXPECT_FLOAT_EQ(Mathf::LinearToDecibels(1.0f), 0.0f);
    // 20 * log10(0.5) is about -6.0206.
    EXPECT_NEAR(Mathf::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_TRUE(std::isinf(Mathf::LinearToDecibels(0.0f)));
    EXPECT_FLOAT_EQ(Mathf::DecibelsToLinear(-Mathf::Infinity), 0.0f);
    EXPECT_NEAR(Mathf::DecibelsToLinear(Mathf::LinearToDecibels(0.3f)), 0.3f, 1e-5f);
}

TEST(MathTest, CurvesEvaluateBetweenAndClampOutsideTheirKeys) {
    // Runs from (0, 0) to (2, 4), so time 1 gives 2, and times outside the keys give the end
    // values 0 and 4.
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(1.0f), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 4.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
