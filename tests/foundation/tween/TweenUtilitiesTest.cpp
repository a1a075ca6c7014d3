/*
 * Checks TweenUtilities, which plays a list of TweenSettings on its object, and TweenGroup, which
 * passes the same calls on to several tweeners. The tests start entries forward, in reverse or as
 * an immediate snap, advance a TestWorld and read back the transform or the sprite's alpha. Helper
 * entries use a linear ease, so half of the duration gives half of the way. The time scale is
 * shared beyond one test, so tests that set it to 0 put it back to 1 at their end.
 */
#include "foundation/tween/TweenUtilities.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenGroup.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using engine::Vector3;

namespace {

TweenSettings ScaleEntry(Vector3 from, Vector3 to, float duration) {
    TweenSettings entry;
    entry.tweenType = TweenType::Scale;
    entry.initialValue = from;
    entry.endValue = to;
    entry.tweenDuration = duration;
    entry.ease = engine::Ease::Linear;
    return entry;
}

// Alpha entries take their end and length from aplphaEndValue and aplphaTimer, where the other
// types use endValue and tweenDuration.
TweenSettings FadeInEntry(float endAlpha, float duration) {
    TweenSettings entry;
    entry.tweenType = TweenType::Alpha;
    entry.FateIn = true;
    entry.aplphaEndValue = endAlpha;
    entry.aplphaTimer = duration;
    entry.ease = engine::Ease::Linear;
    return entry;
}

class TweenUtilitiesTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    // The order of these members matters: the panel needs the world, and both components are added
    // to the panel.
    engine::Object& panel = world.CreateObject("Panel");
    engine::SpriteRenderer& sprite = panel.AddComponent<engine::SpriteRenderer>();
    TweenUtilities& tweener = panel.AddComponent<TweenUtilities>();

    Vector3 Scale() const { return panel.transform.LocalScale(); }
};

TEST_F(TweenUtilitiesTest, PanelGrowsAndFadesInForwardAndShrinksWithAlphaKeptBackward) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 1.0f));
    tweener.tweens.push_back(FadeInEntry(1.0f, 1.0f));
    sprite.color = engine::Color(1, 1, 1, 0.7f);

    tweener.TweenAll();
    // Checked before any step: starting a tween puts the start value in place at once, so the
    // panel does not show its old size first.
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Scale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
    // 0.5 + 0.6 seconds goes past the one-second length, so rounding in the steps cannot leave the
    // tween just short of its end.
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::One());
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);

    // 0.8 is neither end of the fade, so it would show if the reverse run touched the alpha.
    sprite.color = sprite.color.WithAlpha(0.8f);
    tweener.TweenAllReverse();
    EXPECT_EQ(Scale(), Vector3::One());
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Scale().x, 0.5f, 1e-4f);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
}

// The object has no sprite or other target to fade. The entry then starts no tween, and since
// nothing ran, no finish is raised either.
TEST_F(TweenUtilitiesTest, AlphaOnAnObjectWithoutTargetsStartsNothing) {
    engine::Object& bare = world.CreateObject("Bare");
    TweenUtilities& t = bare.AddComponent<TweenUtilities>();
    t.tweens.push_back(FadeInEntry(1.0f, 0.5f));
    int finished = 0;
    t.tweens[0].OnTweenFinish.AddListener([&] { ++finished; });
    t.TweenAll();
    EXPECT_FALSE(t.tweens[0].tween.IsActive());
    world.StepSeconds(1.0f);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenUtilitiesTest, RestartHalfwayContinuesFromTheCurrentValueWithTransformValuesAsInitial) {
    TweenSettings entry = ScaleEntry(Vector3::Zero(), Vector3::One(), 1.0f);
    entry.useTransformValuesAsInitial = true;
    tweener.tweens.push_back(std::move(entry));
    // The starting size has to be set by hand, because with this flag the tween starts from the
    // transform and not from initialValue.
    panel.transform.SetLocalScale(Vector3::Zero());

    tweener.TweenAll();
    world.StepSeconds(0.5f);
    const float halfway = Scale().x;
    ASSERT_NEAR(halfway, 0.5f, 1e-4f);

    tweener.TweenAll();
    // The restart must not cause a visible jump, so the scale is the same before and after the
    // call.
    EXPECT_FLOAT_EQ(Scale().x, halfway);
    world.StepSeconds(0.5f);
    // Over the whole second again, from 0.5 towards 1.
    EXPECT_NEAR(Scale().x, 0.75f, 1e-4f);
}

TEST_F(TweenUtilitiesTest, RestartHalfwayJumpsBackWithoutTransformValuesAsInitial) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 1.0f));
    tweener.TweenAll();
    world.StepSeconds(0.5f);
    // Without the flag the restart writes initialValue again, so the scale drops from 0.5 to 0
    // before any step.
    tweener.TweenAll();
    EXPECT_EQ(Scale(), Vector3::Zero());
}

TEST_F(TweenUtilitiesTest, IgnoreTimeScaleAppliesToTweenAllButNotToTweenSingle) {
    tweener.ignoreTimeScale = true;
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.5f));
    engine::Time::SetTimeScale(0.0f);

    tweener.TweenAll();
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::One());

    // The scale is One before this call. Ending at Zero shows that TweenSingle put its start value
    // in place and then stood still at time scale 0, although ignoreTimeScale is set.
    tweener.TweenSingle(0);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::Zero());

    // The same in the other direction: the reverse run starts at One and does not move from there.
    tweener.TweenSingleReverse(0);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::One());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenUtilitiesTest, ScaledTweenAllStandsStillAtTimeScaleZero) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.5f));
    engine::Time::SetTimeScale(0.0f);
    tweener.TweenAll();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenUtilitiesTest, DeactivationHalfwayStopsWhereItIsWithoutFinish) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 1.0f));
    int finished = 0;
    tweener.tweens[0].OnTweenFinish.AddListener([&] { ++finished; });
    tweener.TweenAll();
    world.StepSeconds(0.5f);
    // Deactivating ends the tween instead of pausing or completing it: the scale stays near 0.5
    // and the listener is not called.
    panel.SetActive(false);
    const Vector3 stopped = Scale();
    EXPECT_NEAR(stopped.x, 0.5f, 1e-4f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Scale(), stopped);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenUtilitiesTest, StartTweenOnActivatePlaysOnEveryActivation) {
    tweener.startTweenOnActivate = true;
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.2f));
    // Switched off first so that the later SetActive(true) is a real activation. The scale of 3 is
    // neither end of the tween, so Zero right afterwards shows that it has started.
    panel.SetActive(false);
    panel.transform.SetLocalScale(Vector3(3, 3, 3));
    panel.SetActive(true);
    EXPECT_EQ(Scale(), Vector3::Zero());
    world.StepSeconds(0.3f);
    EXPECT_EQ(Scale(), Vector3::One());
}

// Zero loops means the same as one, a single run, and a delay of zero or less means no wait. The
// cases all expect one finish.
struct LoopCase {
    int loops;
    float delay;
    int expectedFinishes;
};

class TweenLoopsAndDelayTest : public TweenUtilitiesTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopsAndDelayTest, PlaysOnceAndStartsAtOnce) {
    const LoopCase c = GetParam();
    TweenSettings entry = ScaleEntry(Vector3::Zero(), Vector3::One(), 0.4f);
    entry.loops = c.loops;
    entry.delay = c.delay;
    tweener.tweens.push_back(std::move(entry));
    int finished = 0;
    tweener.tweens[0].OnTweenFinish.AddListener([&] { ++finished; });

    tweener.TweenAll();
    world.StepSeconds(0.2f);
    EXPECT_NEAR(Scale().x, 0.5f, 1e-4f) << "no start delay";
    world.StepSeconds(0.3f);
    EXPECT_EQ(Scale(), Vector3::One());
    // A tween that kept repeating would now be 1.5 seconds in, 0.3 into its fourth run of 0.4, and
    // would stand near 0.75 instead of One.
    world.StepSeconds(1.0f);
    EXPECT_EQ(Scale(), Vector3::One()) << "played once, not restarted";
    EXPECT_EQ(finished, c.expectedFinishes);
}

INSTANTIATE_TEST_SUITE_P(LoopsZeroAndOneDelayZeroOrNegative, TweenLoopsAndDelayTest,
                         ::testing::Values(LoopCase{0, 0.0f, 1}, LoopCase{1, 0.0f, 1}, LoopCase{0, -1.0f, 1},
                                           LoopCase{1, -0.5f, 1}));

TEST_F(TweenUtilitiesTest, PositiveDelayHoldsTheStart) {
    TweenSettings entry = ScaleEntry(Vector3::Zero(), Vector3::One(), 0.4f);
    entry.delay = 0.5f;
    tweener.tweens.push_back(std::move(entry));
    tweener.TweenAll();
    // 0.4 seconds is still within the delay of 0.5, and the object already shows its start value
    // while it waits. After 1.0 second in total, delay and run, 0.9 together, are over.
    world.StepSeconds(0.4f);
    EXPECT_EQ(Scale(), Vector3::Zero());
    world.StepSeconds(0.6f);
    EXPECT_EQ(Scale(), Vector3::One());
}

TEST_F(TweenUtilitiesTest, ImmediateSnapsSetEndsKillRunningAndLeaveAlpha) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3(2, 2, 2), 1.0f));
    TweenSettings move;
    move.tweenType = TweenType::Position;
    move.initialValue = Vector3(1, 2, 3);
    move.endValue = Vector3(4, 5, 6);
    move.tweenDuration = 1.0f;
    tweener.tweens.push_back(std::move(move));
    TweenSettings turn;
    turn.tweenType = TweenType::Rotation;
    turn.initialValue = Vector3(0, 0, 10);
    turn.endValue = Vector3(0, 0, 90);
    turn.tweenDuration = 1.0f;
    tweener.tweens.push_back(std::move(turn));
    tweener.tweens.push_back(FadeInEntry(1.0f, 1.0f));
    sprite.color = sprite.color.WithAlpha(0.3f);
    int finished = 0;
    for (TweenSettings& e : tweener.tweens)
        e.OnTweenFinish.AddListener([&] { ++finished; });

    tweener.TweenAll();
    world.StepSeconds(0.2f);
    const float alphaBefore = sprite.color.a;
    // Called 0.2 seconds into runs of one second. Scale, position and rotation jump to their end
    // values, while the alpha entry is only stopped.
    tweener.TweenImmediately();
    EXPECT_EQ(Scale(), Vector3(2, 2, 2));
    EXPECT_EQ(panel.transform.LocalPosition(), Vector3(4, 5, 6));
    // Compared with a tolerance because the angle is read back from the object's rotation.
    EXPECT_NEAR(panel.transform.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite.color.a, alphaBefore);
    // Long enough for a surviving tween to reach its end, where it would raise a finish or move
    // the alpha.
    world.StepSeconds(1.5f);
    EXPECT_EQ(Scale(), Vector3(2, 2, 2)) << "the running tweens were killed";
    EXPECT_FLOAT_EQ(sprite.color.a, alphaBefore) << "the alpha entry is killed where it is";
    EXPECT_EQ(finished, 0);

    tweener.TweenImmediatelyReversed();
    EXPECT_EQ(Scale(), Vector3::Zero());
    EXPECT_EQ(panel.transform.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(panel.transform.LocalEulerAngles().z, 10.0f, 1e-3f);
}

// From 350 to 10 degrees the short way is 20 degrees through 0, so halfway lies at 0. The long way
// would be near 180 at that point. Rounding may put the angle on either side of the wrap, so
// values just above 0 and just below 360 both pass.
TEST_F(TweenUtilitiesTest, RotationTakesTheShortestWay) {
    TweenSettings turn;
    turn.tweenType = TweenType::Rotation;
    turn.initialValue = Vector3(0, 0, 350);
    turn.endValue = Vector3(0, 0, 10);
    turn.tweenDuration = 1.0f;
    turn.ease = engine::Ease::Linear;
    tweener.tweens.push_back(std::move(turn));
    tweener.TweenAll();
    world.StepSeconds(0.5f);
    const float z = panel.transform.LocalEulerAngles().z;
    EXPECT_TRUE(z < 1.0f || z > 359.0f) << z;
}

TEST_F(TweenUtilitiesTest, FinishIsRaisedOnceAndFollowsTheEntryWhenTheListGrows) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.3f));
    int finished = 0;
    tweener.tweens[0].OnTweenFinish.AddListener([&] { ++finished; });
    tweener.TweenAll();
    // Growing the list can move its entries to new storage while the first one is playing. The
    // finish must still find that entry, so a running tween cannot rely on the address it had at
    // the start.
    for (int i = 0; i < 20; ++i)
        tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 1.0f));
    world.StepSeconds(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenUtilitiesTest, RemovedEntryIsNeverCalledBack) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.3f));
    tweener.TweenAll();
    // The tween outlives its entry: it still brings the scale to One, but must not reach for the
    // listeners of an entry that is gone.
    tweener.tweens.clear();
    world.StepSeconds(0.5f);
    EXPECT_EQ(Scale(), Vector3::One());
}

TEST_F(TweenUtilitiesTest, SingleWithAnIndexOutsideTheListWarnsAndDoesNothing) {
    tweener.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3::One(), 0.3f));
    panel.transform.SetLocalScale(Vector3(5, 5, 5));
    // With one entry in the list only index 0 is valid. The values try below the range, just past
    // its end and far beyond it, and the forward and reverse calls give one warning each.
    for (int index : {-1, 1, 7}) {
        world.log.Clear();
        tweener.TweenSingle(index);
        tweener.TweenSingleReverse(index);
        EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 2) << index;
    }
    world.StepSeconds(0.5f);
    EXPECT_EQ(Scale(), Vector3(5, 5, 5));
}

// An entry that asks for the layout rectangle must not fall back on the plain transform when there
// is none, so the position stays at zero for both the played and the immediate call.
TEST_F(TweenUtilitiesTest, LayoutEntryOnAnObjectWithoutLayoutRectangleIsReportedAndSkipped) {
    TweenSettings move;
    move.tweenType = TweenType::Position;
    move.useLayoutRect = true;
    move.endValue = Vector3(4, 5, 0);
    tweener.tweens.push_back(std::move(move));
    tweener.TweenAll();
    tweener.TweenImmediately();
    world.StepSeconds(0.5f);
    EXPECT_EQ(panel.transform.LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "layout rectangle"));
}

TEST(TweenGroupTest, PlaysEveryMemberAndSkipsEmptySlots) {
    TestWorld world{0.1f};
    engine::Object& root = world.CreateObject("Root");
    TweenGroup& group = root.AddComponent<TweenGroup>();
    engine::Object& a = world.CreateObject("A");
    TweenUtilities& ta = a.AddComponent<TweenUtilities>();
    ta.tweens.push_back(ScaleEntry(Vector3::Zero(), Vector3(2, 2, 2), 0.1f));
    // The first slot is an empty reference, so each group call below has to get past it to reach
    // the second.
    group.tweeners = {engine::Ref<TweenUtilities>(), engine::Ref<TweenUtilities>(ta)};

    group.TweenImmediately();
    EXPECT_EQ(a.transform.LocalScale(), Vector3(2, 2, 2));
    group.TweenReveresImmediately();
    EXPECT_EQ(a.transform.LocalScale(), Vector3::Zero());
    group.Tween();
    world.StepSeconds(0.2f);
    EXPECT_EQ(a.transform.LocalScale(), Vector3(2, 2, 2));
    group.TweenReversed();
    world.StepSeconds(0.2f);
    EXPECT_EQ(a.transform.LocalScale(), Vector3::Zero());
}

TEST(TweenGroupTest, UseChildrenTakesItselfAndActiveDescendantsOnCreation) {
    TestWorld world;
    engine::Runtime& runtime = world.runtime;
    // The build bracket lets the flag and the children be in place before the group gathers its
    // tweeners. The inactive child is switched off before EndBuild for the same reason.
    runtime.BeginBuild(&world.TestScene());
    engine::Object& root = runtime.CreateObject("Root");
    root.AddComponent<TweenUtilities>();
    TweenGroup& group = root.AddComponent<TweenGroup>();
    group.useChildren = true;
    engine::Object& on = root.CreateChild("On");
    on.AddComponent<TweenUtilities>();
    engine::Object& off = root.CreateChild("Off");
    off.AddComponent<TweenUtilities>();
    off.SetActive(false);
    runtime.EndBuild();

    // The group's own object comes first, then the active child. The inactive one is left out
    // although it has a tweener.
    ASSERT_EQ(group.tweeners.size(), 2u);
    EXPECT_EQ(&group.tweeners[0]->GetObject(), &root);
    EXPECT_EQ(&group.tweeners[1]->GetObject(), &on);
}

} // namespace
