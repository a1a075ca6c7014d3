/*
 * The general tween engine is tested here on plain values, through getters and setters, without
 * the component helpers. Most tests build a tween with FloatTo, adjust it by chained calls on the
 * returned handle, step the world and compare the value with one worked out by hand. Step plays
 * one frame of the given length, while StepSeconds plays the time out in short frames. Linear
 * easing is set where a value is checked in mid-flight, so that progress equals elapsed time over
 * duration. The rest covers callbacks, loops, kills, lifetimes, bad input, rotations and the
 * shake, punch and jump paths.
 */
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    float value = 0.0f;
    std::vector<std::string> calls;

    // The lambdas capture the fixture and not a copy of the number, so a test may change value
    // after making the tween and the getter will see it.
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadOnGameTime) {
    FloatTo(10.0f, 1.0f);
    world.Step(0.5f);
    // OutQuad at half time is 1 - 0.5^2 = 0.75, and 0.75 * 10 = 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    world.Step(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 4.0f; // placed after the tween was made, before it starts
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    world.Step(0.5f);
    // Half of the way from 4 to 10 is 7; a start value read when the tween was made would give 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, CompletionFiresOnceAfterTheLastValue) {
    // Starting from -1 tells a callback that never ran apart from one that ran too early and saw a
    // lower value.
    float seenAtCompletion = -1.0f;
    int completions = 0;
    FloatTo(1.0f, 0.3f).OnComplete([&] {
        ++completions;
        seenAtCompletion = value;
    });
    world.StepSeconds(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(seenAtCompletion, 1.0f);
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    int updates = 0;
    FloatTo(1.0f, 0.2f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { calls.push_back("complete"); });
    // Making the tween calls nothing; even OnStart waits for the first step.
    EXPECT_TRUE(calls.empty());
    world.StepSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    // At 0.1 seconds a frame, a 0.2 second tween is updated twice, and the frames after its end
    // add no more.
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, DelayAppliesOnlyAboveZero) {
    struct Case {
        float delay;
        float afterFirstStep;
    };
    // A negative delay acts as none and does not skip ahead, so it gives the same 0.25 as a delay
    // of zero. The 0.3 delay outlasts the 0.25 step, so the value has not moved.
    for (Case c : {Case{0.0f, 0.25f}, Case{-1.0f, 0.25f}, Case{0.3f, 0.0f}}) {
        value = 0.0f;
        FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(c.delay);
        world.Step(0.25f);
        EXPECT_NEAR(value, c.afterFirstStep, 1e-4f) << "delay " << c.delay;
        // A tween left over would go on writing to the shared value during the next case.
        Tweens::KillAll();
    }
}

// One frame of 0.5 seconds spans the end of the delay. The 0.25 seconds left after it must be
// played, or timing would drift with the frame length.
TEST_F(TweenTest, LeftoverOfTheDelayFrameIsPlayed) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    world.Step(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTest, KillLeavesTheValueAndCallsNothing) {
    bool completed = false;
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    world.Step(0.4f);
    t.Kill();
    world.StepSeconds(2.0f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int completions = 0;
    Tween t = FloatTo(1.0f, 1.0f).OnComplete([&] { ++completions; });
    world.Step(0.1f);
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The tween has already ended here, so completing it again must not call back a second time.
    t.Complete();
    world.StepSeconds(2.0f);
    EXPECT_EQ(completions, 1);
}

// Completing during the delay still goes through the start: OnStart runs once and sees the
// untouched 0 before the end value is written.
TEST_F(TweenTest, CompleteBeforeTheDelayStillStartsFromTheCurrentValue) {
    std::vector<float> seen;
    FloatTo(2.0f, 1.0f).SetDelay(5.0f).OnStart([&] { seen.push_back(value); }).Complete();
    EXPECT_EQ(seen, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(value, 2.0f);
}

// Both tweens get the same frames, and only the one with SetUpdate(true) moves.
TEST_F(TweenTest, UnscaledTweenPlaysAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    float scaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    FloatTo(1.0f, 0.5f).SetUpdate(true);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, LoopsZeroAndOnePlayOnce) {
    for (int loops : {0, 1}) {
        int completions = 0;
        value = 0.0f;
        FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(loops).OnComplete([&] { ++completions; });
        world.Step(0.5f);
        EXPECT_FLOAT_EQ(value, 1.0f) << loops;
        // The extra quarter second would expose a second round: restarting would put the value at
        // 0.25 / 0.5 = 0.5.
        world.Step(0.25f);
        EXPECT_FLOAT_EQ(value, 1.0f) << loops;
        EXPECT_EQ(completions, 1) << loops;
    }
}

TEST_F(TweenTest, LoopTypesShapeEachRound) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter; // a quarter into the second round
        float atEnd;            // after three rounds
    };
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.0f},
        {LoopType::Yoyo, 0.75f, 1.0f},
        {LoopType::Incremental, 1.25f, 3.0f},
    };
    // After 1.25 seconds Restart is at 0.25, Yoyo is on its way back at 1 - 0.25, and Incremental
    // has added a full round, 1 + 0.25. All three rounds are over after 3.25 seconds, so each case
    // leaves nothing running for the next.
    for (const Case& c : cases) {
        value = 0.0f;
        int completions = 0;
        FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        world.Step(1.25f);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f) << static_cast<int>(c.type);
        world.StepSeconds(2.0f);
        EXPECT_NEAR(value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(completions, 1);
    }
}

// The second round runs backwards, so an even number of rounds ends at the start value, while the
// three rounds above end at 1.
TEST_F(TweenTest, YoyoWithEvenRoundsEndsAtTheStart) {
    FloatTo(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = FloatTo(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });
    world.StepSeconds(10.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    // Ten seconds hold 10 / 0.2 = 50 rounds; accepting 49 allows for rounding in the summed frame
    // times.
    EXPECT_GE(t.CompletedLoops(), 49);
    t.Kill(true); // ends the round in play
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CurveEaseAndItsEmptyFallback) {
    AnimationCurve steep = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f); // reaches the end halfway
    FloatTo(10.0f, 1.0f).SetEase(steep);
    world.Step(0.5f);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // The first tween has half its time left and would overwrite the reset value, so it is killed
    // before the value is cleared.
    Tweens::KillAll();
    value = 0.0f;
    FloatTo(10.0f, 1.0f).SetEase(AnimationCurve{});
    world.Step(0.5f);
    // An empty curve falls back to linear, 5 at half time, and not to the default ease, which
    // would give 7.5.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTarget) {
    // The integers only lend their addresses as group keys; their values play no part.
    int a = 0;
    int b = 0;
    float other = 0.0f;
    FloatTo(1.0f, 1.0f).SetTarget(&a);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&b);
    world.Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 1);
    const float held = value;
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(&a));
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsAtOnce) {
    // The handle is declared before the tween is made so that the callback can capture it by
    // reference. It is assigned well before the first update runs.
    Tween t;
    int updates = 0;
    t = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        t.Kill();
    });
    world.StepFrames(5);
    EXPECT_EQ(updates, 1);
}

// The new tween must not be advanced in the frame that made it, or it would already have moved at
// the first check. The next step then plays 0.05 of its 0.1 seconds, which is half.
TEST_F(TweenTest, TweenMadeInACompletionStartsNextFrame) {
    float second = 0.0f;
    FloatTo(1.0f, 0.1f).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
    });
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    world.Step(0.05f);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DestroyedLinkEndsTheTweenSilently) {
    Object& owner = world.CreateObject("Owner");
    bool completed = false;
    Tween t = FloatTo(1.0f, 1.0f).SetLink(owner).OnComplete([&] { completed = true; });
    world.Step(0.2f);
    world.runtime.Destroy(owner);
    world.Step(0.1f); // destruction happens at the end of this frame
    // The value is noted only after the frame in which the owner goes, since the tween may still
    // move it until then.
    const float held = value;
    world.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

// Passing a Ref makes the object the group key without a call to SetTarget. An empty Ref gives an
// inactive tween from the start.
TEST_F(TweenTest, RefTargetTweenGroupsAndLinks) {
    Object& owner = world.CreateObject("Owner");
    Tween t = Tweens::To(
        Ref<Object>(owner), [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    owner.SetActive(false); // deactivation does not stop it
    world.Step(0.5f);
    EXPECT_GT(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(Tweens::To(
                     Ref<Object>(), [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
                     .IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsItsValue) {
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25f);
    t.Pause();
    // The paused second must not be counted: after Play a further 0.25 seconds brings the value to
    // 0.5, not to the end.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    world.Step(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, BadInputGivesAnInactiveTweenOrEndsAtOnce) {
    // An empty std::function throws when called, so the missing getter has to be caught when the
    // tween is made.
    EXPECT_FALSE(Tweens::To(
                     std::function<float()>{}, [](float) {}, 1.0f, 1.0f)
                     .IsActive());
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "getter and a setter"));
    int completions = 0;
    // A negative duration is treated differently from a missing getter: the tween exists, jumps to
    // its end on the first frame, completes once and logs a warning.
    FloatTo(3.0f, -1.0f).OnComplete([&] { ++completions; });
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "negative or invalid duration"));
}

// A default-made handle refers to no tween. The setters must still return a usable handle, or the
// chain would break at its first link.
TEST_F(TweenTest, EmptyHandleIgnoresEveryCall) {
    Tween t;
    t.SetEase(Ease::InBack).SetLoops(3).SetDelay(1.0f).OnComplete([] {});
    t.Kill(true);
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, ColourAndVectorTweensBlendEveryChannel) {
    Color colour = Color::White();
    Vector2 point{0.0f, 0.0f};
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2{4.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    // Halfway from white to clear every channel is at 0.5, alpha included, and the point is
    // halfway to (4, -2).
    world.Step(0.5f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(point.y, -1.0f, 1e-4f);
}

TEST_F(TweenTest, EulerRotationTakesTheShortestWayUnlessAskedNotTo) {
    struct Case {
        RotateMode mode;
        float start;
        float end;
        float halfway; // z at half time, 0..360
    };
    // Fast turns from 350 to 10 by +20, passing 360, which is 0. FastBeyond360 blends the plain
    // numbers: (350 + 10) / 2 = 180, 720 / 2 = 360, which reads as 0, and 540 / 2 = 270.
    const Case cases[] = {
        {RotateMode::Fast, 350.0f, 10.0f, 0.0f},
        {RotateMode::Fast, 10.0f, 350.0f, 0.0f},
        {RotateMode::FastBeyond360, 350.0f, 10.0f, 180.0f},
        {RotateMode::FastBeyond360, 0.0f, 720.0f, 0.0f},
        {RotateMode::FastBeyond360, 0.0f, 540.0f, 270.0f},
    };
    for (const Case& c : cases) {
        Quaternion rotation = Quaternion::Euler(0.0f, 0.0f, c.start);
        Tweens::ToEuler([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, {0.0f, 0.0f, c.end},
                        1.0f, c.mode)
            .SetEase(Ease::Linear);
        world.Step(0.5f);
        // DeltaAngle is used since an angle near zero may be read back as almost 360.
        EXPECT_NEAR(Mathf::DeltaAngle(rotation.EulerAngles().z, c.halfway), 0.0f, 0.01f)
            << c.start << "->" << c.end;
        world.Step(0.5f);
        EXPECT_NEAR(Mathf::DeltaAngle(rotation.EulerAngles().z, c.end), 0.0f, 0.01f);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, ShakeStaysInsideItsStrengthAndReturnsHome) {
    Vector3 position{5.0f, 5.0f, 0.0f};
    bool moved = false;
    Tweens::Shake([&] { return position; }, [&](Vector3 v) { position = v; }, 1.0f, Vector3{2.0f, 2.0f, 0.0f},
                  10, 90.0f, false, true)
        .OnUpdate([&] {
            const Vector3 d = position - Vector3{5.0f, 5.0f, 0.0f};
            // The bound applies to each axis, with a little slack for rounding. The z strength is
            // 0, so that axis must not move.
            EXPECT_LE(std::fabs(d.x), 2.0001f);
            EXPECT_LE(std::fabs(d.y), 2.0001f);
            EXPECT_FLOAT_EQ(position.z, 0.0f);
            moved = moved || d.Magnitude() > 0.1f;
        });
    world.StepSeconds(1.0f);
    // Without this check a shake that did nothing would pass all the bounds.
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(position.x, 5.0f);
    EXPECT_FLOAT_EQ(position.y, 5.0f);
}

// The strength of 20 is large enough for whole-unit steps to show. This shake does not fade, so
// the return to zero cannot come from the swings dying out.
TEST_F(TweenTest, SnappedShakeUsesWholeUnits) {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Tweens::Shake([&] { return position; }, [&](Vector3 v) { position = v; }, 1.0f,
                  Vector3{20.0f, 20.0f, 0.0f}, 10, 90.0f, true, false)
        .OnUpdate([&] {
            EXPECT_FLOAT_EQ(position.x, std::round(position.x));
            EXPECT_FLOAT_EQ(position.y, std::round(position.y));
        });
    world.StepSeconds(1.0f);
    EXPECT_EQ(position, Vector3::Zero());
}

TEST_F(TweenTest, FadingShakeDiesDown) {
    Vector3 position{};
    float early = 0.0f;
    float late = 0.0f;
    Tweens::Shake([&] { return position; }, [&](Vector3 v) { position = v; }, 2.0f, Vector3{1.0f, 1.0f, 0.0f},
                  10, 90.0f, false, true)
        .OnUpdate([&] {
            const float m = position.Magnitude();
            // The strongest offset of the first half second is compared with that of the last 0.3
            // of the 2 seconds. Peaks are used because a single frame may fall near a zero
            // crossing.
            if (Time::GameTime() < 0.5f)
                early = std::max(early, m);
            else if (Time::GameTime() > 1.7f)
                late = std::max(late, m);
        });
    world.StepSeconds(2.0f);
    EXPECT_GT(early, late);
}

TEST_F(TweenTest, PunchSwingsAndSettles) {
    Vector3 scale = Vector3::One();
    float highest = 1.0f;
    // The punch is negative, so the scale shrinks first, and a value above 1 can only come from
    // the swing back. The 60 short frames cover 0.6 seconds, twice the duration, so the settled
    // value is checked too.
    Tweens::Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3{-0.3f, -0.3f, -0.3f}, 0.3f,
                  10, 1.0f)
        .OnUpdate([&] { highest = std::max(highest, scale.x); });
    // Short frames, to see the swings.
    for (int i = 0; i < 60; ++i)
        world.Step(0.01f);
    EXPECT_GT(highest, 1.0f); // swings past the rest scale with full elasticity
    EXPECT_EQ(scale, Vector3::One());
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    Vector3 position{};
    int landings = 0;
    bool wasUp = false;
    Tweens::Jump([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4.0f, 0.0f, 0.0f}, 1.0f,
                 2, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            const bool up = position.y > 0.05f;
            // A landing is the change from above 0.05 to at or below it, so staying low over
            // several frames counts once. The second landing only counts if an update arrives as
            // the jump ends.
            if (wasUp && !up) ++landings;
            wasUp = up;
        });
    for (int i = 0; i < 100; ++i)
        world.Step(0.01f);
    EXPECT_EQ(landings, 2);
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(position.y, 0.0f, 1e-4f);
}

} // namespace
