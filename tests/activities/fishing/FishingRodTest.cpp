#include "activities/fishing/FishingRod.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// A rig with only its line: the tip at the origin, the head where a case puts it.
class FishingLine : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& root = world.CreateObject("Rig");
    FishingRod& rig = root.AddComponent<FishingRod>();
    engine::Object& tip = root.CreateChild("Tip");
    engine::Object& head = root.CreateChild("Head");
    engine::LineRenderer& line = root.CreateChild("Line").AddComponent<engine::LineRenderer>();

    void SetUp() override {
        rig.tip = &tip.transform;
        world.StepFrames(1); // the rig's start points the line at its hook, which this rig lacks
        rig.headTarget = &head.transform;
        rig.fishingLine = engine::Ref<engine::LineRenderer>(&line);
        rig.curveSegments = 4;
        rig.upCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        rig.downCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    }
};

TEST_F(FishingLine, AHeadLevelWithTheTipHangsTheLineOnTheDownCurve) {
    struct Case {
        float headY;
        bool up;
    };
    for (const Case c : {Case{0.5f, true}, Case{0.0f, false}, Case{-0.5f, false}}) {
        head.transform.SetPosition({2.0f, c.headY, 0.0f});
        EXPECT_EQ(&rig.CurrentCurve(), c.up ? &rig.upCurve : &rig.downCurve) << "head at " << c.headY;
    }
}

TEST_F(FishingLine, TheLineHasASegmentMoreThanItsCurveAndTheAmplitudeScalesEveryHeight) {
    tip.transform.SetPosition({0.0f, 1.0f, 0.0f});
    head.transform.SetPosition({4.0f, 3.0f, 0.0f});
    rig.amplitude = 2.0f;
    world.StepFrames(1);
    ASSERT_EQ(line.PositionCount(), 5);
    // The up curve is 1 everywhere: every point sits at the head's height, doubled.
    EXPECT_FLOAT_EQ(line.GetPosition(0).x, 0.0f);
    EXPECT_FLOAT_EQ(line.GetPosition(0).y, 6.0f);
    EXPECT_FLOAT_EQ(line.GetPosition(2).x, 2.0f);
    EXPECT_FLOAT_EQ(line.GetPosition(4).x, 4.0f);
    EXPECT_FLOAT_EQ(line.GetPosition(4).y, 6.0f);
    // The tip's own height is scaled too when the curve starts at 0.
    EXPECT_FLOAT_EQ(FishingRod::LinePoint({0.0f, 1.0f, 0.0f}, {4.0f, 3.0f, 0.0f}, 0.0f, 0.0f, 2.0f).y, 2.0f);
}

} // namespace
