/*
 * Checks that an Animator puts the right sprite on a SpriteRenderer as its state's time moves on.
 * The fixture builds one walker whose controller has picture tracks, and the tests drive it by
 * stepping the world, setting parameters or calling Play. They read the result back by the
 * sprite's name, so the numbered names from Frames are what ties a picture to its place in a
 * track. Two tests bring their own objects or controller for renderer choice and uneven keys.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Names count from 0, so the frame at index 2 of "front" is "front2".
std::vector<std::shared_ptr<Sprite>> Frames(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(Sprite::Create(prefix + std::to_string(i), 8, 8));
    return frames;
}

// A walker: a looping walk of four frames per view (side when "facing" is 2, else front), a
// one-shot wave of three frames, and a still state without pictures.
class AnimatorSpritesTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared. AddAnimator reads the sprite lists
    // and the object, so animator has to stay below them.
    TestWorld world{0.05f};
    std::vector<std::shared_ptr<Sprite>> front = Frames("front", 4);
    std::vector<std::shared_ptr<Sprite>> side = Frames("side", 4);
    std::vector<std::shared_ptr<Sprite>> wave = Frames("wave", 3);
    Object& object = world.CreateObject("Walker");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    Animator& animator = AddAnimator();

    Animator& AddAnimator() {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("facing", AnimatorParameterType::Int)
            .AddParameter("Wave", AnimatorParameterType::Trigger);
        c->AddParameter("Freeze", AnimatorParameterType::Trigger);
        AnimatorState& walk = c->AddState("Walk", 1.0f, true);
        // Tracks are tried in order, so the side view with its condition comes before the front
        // view, which has none and would otherwise hide it.
        walk.sprites = {SpriteTrack::Evenly(side, {{"facing", AnimatorConditionMode::Equals, 2.0f}}),
                        SpriteTrack::Evenly(front)};
        // Three frames over 0.6 s give each 0.2 s.
        c->AddState("Wave", 0.6f).sprites = {SpriteTrack::Evenly(wave)};
        c->AddState("Still", 1.0f, true);
        c->AddAnyStateTransition("Wave").conditions.push_back({"Wave", AnimatorConditionMode::If, 0.0f});
        c->AddAnyStateTransition("Still").conditions.push_back({"Freeze", AnimatorConditionMode::If, 0.0f});
        // No renderer is set on the animator, so it has to find the one on its own object.
        Animator& a = object.AddComponent<Animator>();
        a.controller = c;
        return a;
    }
    std::string Shown() const { return renderer.sprite ? renderer.sprite->name : std::string("none"); }
    // Steps until this far into the current state (frames of 0.05 s).
    void StepTo(float seconds) {
        for (int guard = 0; guard < 1000 && animator.CurrentStateTime() + 1e-4f < seconds; ++guard)
            world.StepFrames(1);
    }
};

TEST_F(AnimatorSpritesTest, FramesAdvanceWithTheClipAndLoopWithIt) {
    world.StepFrames(1);
    EXPECT_EQ(Shown(), "front0");
    const char* expected[] = {"front0", "front1", "front2", "front3", "front0", "front1"};
    for (int i = 0; i < 6; ++i) {
        // Each walk frame lasts 0.25 s, and the stops at 0.1, 0.35, 0.6 s and so on fall well
        // inside a frame, away from its edges.
        StepTo(0.25f * static_cast<float>(i) + 0.1f);
        EXPECT_EQ(Shown(), expected[i]) << "at " << animator.CurrentStateTime() << " s";
    }
}

TEST_F(AnimatorSpritesTest, TheFirstTrackWhoseConditionsHoldIsShownAndSwitchesMidClip) {
    // At 0.6 s the walk is on frame 2, which lasts from 0.5 s to 0.75 s. The two steps that follow
    // reach only 0.7 s, so the number must stay while the view changes.
    StepTo(0.6f);
    EXPECT_EQ(Shown(), "front2");
    animator.SetInteger("facing", 2);
    world.StepFrames(1);
    EXPECT_EQ(Shown(), "side2") << "the same moment of the cycle, in the other view";
    animator.SetInteger("facing", 1);
    world.StepFrames(1);
    EXPECT_EQ(Shown(), "front2");
}

TEST_F(AnimatorSpritesTest, AOneShotHoldsItsLastFrameWhenItEnds) {
    world.StepFrames(1);
    animator.SetTrigger("Wave");
    world.StepFrames(1);
    ASSERT_TRUE(animator.IsInState("Wave"));
    EXPECT_EQ(Shown(), "wave0");
    StepTo(0.45f);
    EXPECT_EQ(Shown(), "wave2");
    world.StepFrames(20); // well past its length, with nowhere to go
    EXPECT_EQ(Shown(), "wave2");
}

TEST_F(AnimatorSpritesTest, AStateWithoutPicturesLeavesTheSpriteAlone) {
    world.StepFrames(1);
    auto own = Sprite::Create("set by game code", 8, 8);
    animator.SetTrigger("Freeze");
    world.StepFrames(1);
    ASSERT_TRUE(animator.IsInState("Still"));
    // Set only once Still is entered, because the walk state before it was still writing its own
    // frames.
    renderer.sprite = own;
    world.StepFrames(10);
    EXPECT_EQ(renderer.sprite, own);
}

TEST_F(AnimatorSpritesTest, PlayShowsTheFrameOfTheTimeItJumpsTo) {
    animator.Play("Walk", 0.8f);
    EXPECT_EQ(Shown(), "front3") << "at once, before the next step";
    // The second argument is a fraction of the clip, not seconds: 0.5 of 0.6 s is 0.3 s, inside
    // wave1. Half a second would have shown wave2.
    animator.Play("Wave", 0.5f);
    EXPECT_EQ(Shown(), "wave1");
}

TEST_F(AnimatorSpritesTest, FramesGoToTheSetRendererElseToOneBelowTheObject) {
    Object& holder = world.CreateObject("Holder");
    Object& picture = holder.CreateChild("Picture");
    SpriteRenderer& below = picture.AddComponent<SpriteRenderer>();
    Animator& a = holder.AddComponent<Animator>();
    // Both animators share one controller asset, while each shows its frames on its own renderer.
    a.controller = animator.controller;
    world.StepFrames(1);
    ASSERT_TRUE(below.sprite);
    EXPECT_EQ(below.sprite->name, "front0");

    Object& other = world.CreateObject("Other");
    SpriteRenderer& elsewhere = other.AddComponent<SpriteRenderer>();
    // An explicit renderer goes before the search below the object. Play then writes to it at
    // once, and the child keeps its last picture.
    a.spriteRenderer = Ref<SpriteRenderer>(&elsewhere);
    a.Play("Wave", 0.0f);
    ASSERT_TRUE(elsewhere.sprite);
    EXPECT_EQ(elsewhere.sprite->name, "wave0");
    EXPECT_EQ(below.sprite->name, "front0") << "the set renderer takes the frames instead";
}

TEST_F(AnimatorSpritesTest, KeysAtTheirOwnTimesHoldUntilTheNextKey) {
    auto c = std::make_shared<AnimatorController>();
    SpriteTrack track;
    // The frames hold for 0.7, 0.2 and 0.1 s, so a track that spaced its keys evenly would fail
    // the first check.
    track.keys = {{0.0f, wave[0]}, {0.7f, wave[1]}, {0.9f, wave[2]}};
    c->AddState("Swing", 1.0f, true).sprites = {track};
    animator.controller = c;
    // Restarts the animator on the new controller, whose single state becomes the current one.
    animator.Rebind();
    StepTo(0.65f);
    EXPECT_EQ(Shown(), "wave0");
    StepTo(0.75f);
    EXPECT_EQ(Shown(), "wave1");
    StepTo(0.95f);
    EXPECT_EQ(Shown(), "wave2");
    StepTo(1.05f);
    EXPECT_EQ(Shown(), "wave0") << "looped";
}

} // namespace
