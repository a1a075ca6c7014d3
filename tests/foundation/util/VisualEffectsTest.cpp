/*
 * Checks components that change how things look over time: shaking, fading sprites and lights,
 * drawing a line, showing a bubble, resetting doors and seeding particles. Each test builds the
 * component in a TestWorld, sets its public fields, starts the effect and steps a known number of
 * frames or seconds. Results are read from the transform, renderer, light or particle system that
 * the component drives. Many tests step one frame first, because several components take their
 * starting values then.
 */
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/DoorBackUtility.h"
#include "foundation/util/FadeRendererUtil.h"
#include "foundation/util/IndenticalParticles.h"
#include "foundation/util/KS_BubbleController.h"
#include "foundation/util/LineRendererDrawer.h"
#include "foundation/util/ShakeController.h"
#include "foundation/util/SpriteAlphaAnimation.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using engine::Color;
using engine::Vector3;

namespace {

TEST(ShakeControllerTest, ShakesWithinTheMagnitudeForDurationOverDampingThenRests) {
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("Shaker");
    object.transform.SetLocalPosition(Vector3(2, 3, 0));
    ShakeController& shake = object.AddComponent<ShakeController>();
    // A duration of 1 with damping 2 lasts 0.5 s, which is five frames of 0.1 s. The loop covers
    // those, and two more frames leave room for the return to rest.
    shake.Duration = 1.0f;
    shake.dampingSpeed = 2.0f;
    // The rest position is taken by this first frame, so the object has to be at (2, 3, 0) before
    // it.
    world.StepFrames(1);

    shake.TriggerShake();
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        world.StepFrames(1);
        const Vector3 offset = object.transform.LocalPosition() - Vector3(2, 3, 0);
        EXPECT_LE(offset.Magnitude(), shake.shakeMagnitude + 1e-5f);
        // A random offset may be tiny in one frame, so movement is required at least once in the
        // loop and not in each frame. The small slack above allows for float rounding.
        moved = moved || offset.Magnitude() > 0.0f;
    }
    EXPECT_TRUE(moved);
    world.StepFrames(2);
    EXPECT_EQ(object.transform.LocalPosition(), Vector3(2, 3, 0));
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
}

TEST(ShakeControllerTest, MovingTheTransformByOtherMeansIsUndoneNextFrame) {
    TestWorld world;
    ShakeController& shake = world.Spawn<ShakeController>();
    world.StepFrames(1);
    // The component writes its rest position back each frame even when no shake runs. Code that
    // wants to move such an object has to move a parent or change the rest position.
    shake.GetTransform().SetLocalPosition(Vector3(5, 5, 0));
    world.StepFrames(1);
    EXPECT_EQ(shake.GetTransform().LocalPosition(), Vector3::Zero());
}

TEST(ShakeControllerTest, DelayedShakeWaitsScaledSeconds) {
    TestWorld world{0.1f};
    ShakeController& shake = world.Spawn<ShakeController>();
    shake.timmerFloat = 1.0f;
    shake.Shake();
    // The delay is 1 s: at 0.9 s nothing has started, and at 1.1 s shakeDuration is above zero.
    world.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
    world.StepSeconds(0.2f);
    EXPECT_GT(shake.shakeDuration, 0.0f);
}

class SpriteAlphaAnimationTest : public ::testing::Test {
protected:
    // Members are built in the order written, so the world must come before the object and the
    // object before its components.
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("Circle");
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    SpriteAlphaAnimation& fader = object.AddComponent<SpriteAlphaAnimation>();
};

TEST_F(SpriteAlphaAnimationTest, FadeOutOfTintedSpritesEndsWhiteAndClear) {
    sprite.color = Color::Red();
    fader.sprites.emplace_back(sprite);
    fader.duration = 0.5f;
    fader.FadeOut();
    world.StepSeconds(0.7f);
    // The fade goes to white with alpha 0 and not to the sprite's own colour, so the red tint is
    // lost, and fading back in ends in plain white.
    EXPECT_EQ(sprite.color, Color(1, 1, 1, 0));
    fader.FadeIn();
    world.StepSeconds(0.7f);
    EXPECT_EQ(sprite.color, Color(1, 1, 1, 1));
}

TEST_F(SpriteAlphaAnimationTest, LightFadeStepsOncePerLightSoTwoLightsFadeTwiceAsFast) {
    engine::Light2D& a = world.CreateObject("A").AddComponent<engine::Light2D>();
    engine::Light2D& b = world.CreateObject("B").AddComponent<engine::Light2D>();
    fader.lights = {engine::Ref<engine::Light2D>(a), engine::Ref<engine::Light2D>(b)};
    fader.FadeIn();
    // The first pass runs inside FadeIn itself, before a frame is stepped. Light a is set at
    // progress 0, the progress then grows by 0.006, and light b gets 0.4 * 0.006 in the same pass.
    EXPECT_FLOAT_EQ(a.intensity, 0.0f);
    EXPECT_NEAR(b.intensity, 0.4f * 0.006f, 1e-6f) << "the second light is one step ahead";
    // 1 / 0.012 is about 84 frames.
    world.StepFrames(82);
    EXPECT_LT(b.intensity, 0.4f);
    world.StepFrames(3);
    // Progress grows by 0.012 a frame with two lights, so the routine ends after about 84 frames.
    // The last value written may lie a little under 0.4, which is why the check asks for more than
    // 0.39.
    const float last = b.intensity;
    EXPECT_GT(last, 0.39f);
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(b.intensity, last) << "the routine has ended";
}

TEST_F(SpriteAlphaAnimationTest,
       FadeOutImmediatelyKeepsRunningSpriteAnimationsAndFadeInImmediatelyKillsThem) {
    fader.sprites.emplace_back(sprite);
    fader.duration = 1.0f;
    sprite.color = Color(1, 1, 1, 0);
    fader.FadeIn();
    world.StepSeconds(0.3f);
    // This sets alpha to 0 at once but leaves the fade-in running, which then overwrites it and
    // carries on to 1.
    fader.FadeOutImmediately();
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f) << "the fade-in went on";

    fader.FadeOut();
    world.StepSeconds(0.3f);
    // Here the running fade-out is killed. If it were not, the second stepped next would be long
    // enough for it to bring the alpha down to 0.
    fader.FadeInImmediately();
    world.StepSeconds(1.0f);
    EXPECT_EQ(sprite.color, Color::White());
}

TEST(FadeRendererUtilTest, FadeInAfterPopOutReachesStartAlphaExactlyAtTheEnd) {
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("Fade");
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    FadeRendererUtil& fade = object.AddComponent<FadeRendererUtil>();
    fade.rend = sprite;
    // The start colour is taken on this frame, so the tint and the alpha of 0.8 must be set before
    // it. PopOut then clears only the alpha.
    world.StepFrames(1);
    EXPECT_EQ(fade.startColor, sprite.color);

    fade.PopOut();
    EXPECT_EQ(sprite.color, Color(0.2f, 0.4f, 0.6f, 0.0f));
    fade.FadeIn(1.0f);
    world.StepSeconds(0.5f);
    EXPECT_GT(sprite.color.a, 0.0f);
    EXPECT_LT(sprite.color.a, 0.8f);
    world.StepSeconds(0.55f);
    // The comparison has no tolerance, so the fade has to finish by writing the target itself, and
    // that target is the start alpha of 0.8 and not 1.
    EXPECT_EQ(sprite.color, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(FadeRendererUtilTest, FadeOutIsLinearAndEndsClearWithTheStartTint) {
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("Fade");
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    FadeRendererUtil& fade = object.AddComponent<FadeRendererUtil>();
    // The tint is in place before SetTarget, so that it is there to be taken as the start colour;
    // the fade then changes only its alpha.
    sprite.color = Color(1, 0, 0, 1);
    fade.SetTarget(&sprite);
    fade.FadeOut(1.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
    world.StepSeconds(0.6f);
    EXPECT_EQ(sprite.color, Color(1, 0, 0, 0));
}

TEST(FadeRendererUtilTest, ZeroDurationSetsTheEndAtOnceAndNoSpriteDoesNothing) {
    TestWorld world;
    engine::Object& object = world.CreateObject("Fade");
    FadeRendererUtil& fade = object.AddComponent<FadeRendererUtil>();
    fade.PopIn();
    fade.FadeOut(1.0f);
    // Without a sprite both calls return quietly and no routine is left running.
    EXPECT_EQ(fade.RunningRoutineCount(), 0);
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    fade.SetTarget(&sprite);
    // No frame is stepped after this call, so a zero duration must apply the end value inside it.
    fade.FadeOut(0.0f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
}

TEST(LineRendererDrawerTest, DrawTakesTheSegmentsPlusAFramePerPointThenFinishes) {
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("Line");
    engine::LineRenderer& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)});
    LineRendererDrawer& drawer = object.AddComponent<LineRendererDrawer>();
    drawer.lineRenderer = line;
    int finished = 0;
    drawer.DrawingFinished.AddListener([&] { ++finished; });
    world.StepFrames(1);
    // The first frame copies the line's points into the drawer and cuts the line down to one
    // point, ready to be drawn.
    ASSERT_EQ(drawer.points.size(), 4u);
    EXPECT_EQ(line.PositionCount(), 1);

    drawer.Draw();
    EXPECT_EQ(line.PositionCount(), 2);
    world.StepFrames(1);
    // Three segments share 0.6 s, so each takes 0.2 s or two frames, and one frame brings the tip
    // halfway along the first.
    EXPECT_NEAR(line.GetPosition(1).x, 0.5f, 1e-4f);
    // 0.6 s of segments (6 frames) and one frame per point.
    world.StepFrames(7);
    // Eight frames have passed since Draw; the event comes on the ninth.
    EXPECT_EQ(finished, 0);
    world.StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(line.GetPositions(), drawer.points);

    // Clear goes back to the single point the line had before Draw. The stored points are kept,
    // which lets Fill restore the full line without animation.
    drawer.Clear();
    EXPECT_EQ(line.PositionCount(), 1);
    drawer.Fill();
    EXPECT_EQ(line.GetPositions(), drawer.points);
}

TEST(LineRendererDrawerTest, DrawWithoutPointsFinishesAtOnce) {
    TestWorld world;
    LineRendererDrawer& drawer = world.Spawn<LineRendererDrawer>();
    int finished = 0;
    drawer.DrawingFinished.AddListener([&] { ++finished; });
    // Neither points nor a line renderer are set, and the event is raised within the call, so
    // whoever waits for the end is not left hanging.
    drawer.Draw();
    EXPECT_EQ(finished, 1);
}

TEST(BubbleControllerTest, SecondShowWithinTwoSecondsDoesNotPushBackTheFirstHide) {
    TestWorld world{0.1f};
    KS_BubbleController& bubble = world.Spawn<KS_BubbleController>();
    engine::Object& shown = world.CreateObject("Bubble");
    shown.SetActive(false);
    bubble.buble = shown;
    bubble.ShowBubble();
    EXPECT_TRUE(shown.ActiveSelf());
    world.StepSeconds(1.0f);
    bubble.ShowBubble();
    // This is 2.05 s after the first show and 1.05 s after the second. The bubble hides on the
    // first one's two seconds; a restarted wait would have kept it up until 3 s.
    world.StepSeconds(1.05f);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST(DoorBackUtilityTest, DeactivationSnapsDoorsToTheirInitialValues) {
    TestWorld world;
    engine::Object& door = world.CreateObject("Door");
    TweenUtilities& tween = door.AddComponent<TweenUtilities>();
    TweenSettings entry;
    entry.tweenType = TweenType::Position;
    entry.initialValue = Vector3(1, 1, 0);
    entry.endValue = Vector3(3, 1, 0);
    tween.tweens.push_back(std::move(entry));
    tween.TweenImmediately();
    DoorBackUtility& back = world.Spawn<DoorBackUtility>();
    back.tweenDoors.emplace_back(tween);
    // No frame is stepped before the check, so the door must reach its initial value during the
    // deactivation itself.
    back.GetObject().SetActive(false);
    EXPECT_EQ(door.transform.LocalPosition(), Vector3(1, 1, 0));
}

TEST(IndenticalParticlesTest, StartGivesEverySystemTheSharedSeedAndPlaysIt) {
    TestWorld world;
    engine::ParticleSystem& a = world.CreateObject("A").AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem& b = world.CreateObject("B").AddComponent<engine::ParticleSystem>();
    // System a is already playing when the component starts and b is not, so both states have to
    // end up playing with the shared seed.
    a.Play();
    IndenticalParticles& same = world.Spawn<IndenticalParticles>();
    same.setSeedParticles = {engine::Ref<engine::ParticleSystem>(a), engine::Ref<engine::ParticleSystem>(b)};
    world.StepFrames(1);
    // The seed is a signed int handed over as an unsigned one, so it has to be zero or more for
    // the cast to keep its value.
    EXPECT_GE(same.ParticleSeed, 0);
    EXPECT_EQ(a.RandomSeed(), static_cast<std::uint32_t>(same.ParticleSeed));
    EXPECT_EQ(b.RandomSeed(), a.RandomSeed());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
}

TEST(IndenticalParticlesTest, ForcedNewSeedIsDrawnOnceAndGivenToStoppedSystems) {
    TestWorld world;
    engine::ParticleSystem& a = world.CreateObject("A").AddComponent<engine::ParticleSystem>();
    IndenticalParticles& same = world.Spawn<IndenticalParticles>();
    same.setSeedParticles = {engine::Ref<engine::ParticleSystem>(a)};
    world.StepFrames(1);
    a.Stop();
    const int first = same.ParticleSeed;
    // The flag is a request for one new seed: the component clears it after drawing, so the seed
    // does not change again each frame. Unlike at the start, the stopped system gets the seed
    // without being played.
    same.forceNewSeed = true;
    world.StepFrames(1);
    EXPECT_FALSE(same.forceNewSeed);
    EXPECT_NE(same.ParticleSeed, first);
    EXPECT_EQ(a.RandomSeed(), static_cast<std::uint32_t>(same.ParticleSeed));
    EXPECT_FALSE(a.IsPlaying());
}

} // namespace
