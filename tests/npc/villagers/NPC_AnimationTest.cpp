/*
 * Checks how a villager's animation component turns facing, velocity, activities, emotions and
 * fades into animator parameters, a turn of the graphics and the alpha of its renderers. The
 * fixture wires one villager with a body and a hat. Each test then calls the component or writes
 * the movement's velocity, steps frames by hand and reads the animator, the transform or the
 * colours back. Timing matters, because walking and fading advance with stepped frames while
 * facing, activities and emotions show at once. The last test needs no world and looks pictures up
 * in a plain list.
 */
#include "npc/villagers/NPC_Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/villagers/EmotionGraphics.h"
#include "npc/villagers/NPC_Movement.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPC_AnimationTest : public ::testing::Test {
protected:
    // A frame lasts a quarter of a second, so a one-second fade moves alpha by 0.25 a frame. The
    // world comes first because the references below are initialised in order of declaration and
    // are created from it.
    TestWorld world{0.25f};
    engine::Object& villager = world.CreateObject("Villager");
    engine::Object& graphics = villager.CreateChild("Graphics");
    engine::SpriteRenderer& body = graphics.AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer& hat = graphics.CreateChild("Hat").AddComponent<engine::SpriteRenderer>();
    engine::Animator& animator = villager.AddComponent<engine::Animator>();
    NPC_Movement& movement = villager.AddComponent<NPC_Movement>();
    NPC_Animation& anim = villager.AddComponent<NPC_Animation>();

    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : {"IsFacingUp", "IsWalking", "OnSpecialActivity"})
            controller->AddParameter(name, engine::AnimatorParameterType::Bool);
        controller->AddParameter("ActivityIndex", engine::AnimatorParameterType::Int);
        for (const char* name : {"Happy", "Sad", "Angry", "Scared", "Thanks"})
            controller->AddParameter(name, engine::AnimatorParameterType::Trigger);
        controller->AddState("Idle");
        animator.controller = controller;
        anim.animator = &animator;
        anim.graphicsTransform = &graphics;
        anim.movement = &movement;
        anim.bodyPartsRenderers = {&body, &hat};
        // No agent: the tests move the villager's velocity by hand.
        movement.SetEnabled(false);
        world.StepFrames(1); // so that a fade started now counts this frame's time
    }

    // Callers compare the absolute value, since 180 and -180 degrees are the same turn.
    float Turn() const { return graphics.transform.LocalEulerAngles().y; }
};

// The two axes are judged apart. With (-1, 0) the graphics turn to 180 while the up flag stays
// false, and with (0.2, 0.1) they turn back to 0 while up stays true. A zero vector keeps both
// halves, so a villager that stops goes on looking where it looked.
TEST_F(NPC_AnimationTest, EachHalfOfTheFacingChangesOnlyBeyondATenth) {
    struct Case {
        engine::Vector2 direction;
        float turn; // degrees about y afterwards
        bool up;
    };
    // From facing right and down; each row goes on from the row before.
    const Case cases[] = {
        {{0.05f, -1.0f}, 0.0f, false}, {{-1.0f, 0.0f}, 180.0f, false}, {{0.0f, 0.0f}, 180.0f, false},
        {{-0.1f, 0.5f}, 180.0f, true}, {{0.2f, 0.1f}, 0.0f, true},     {{0.0f, -0.11f}, 0.0f, false},
    };
    for (const Case& c : cases) {
        anim.ChangeFacingDirection(c.direction);
        EXPECT_NEAR(std::fabs(Turn()), c.turn, 0.01f) << c.direction.x << ", " << c.direction.y;
        EXPECT_EQ(animator.GetBool("IsFacingUp"), c.up) << c.direction.x << ", " << c.direction.y;
    }
}

// The limit is exclusive: 0.1 still stands and 0.1001 walks. The velocity written here lasts
// through the step because SetUp disabled the movement component.
TEST_F(NPC_AnimationTest, AVelocityOfATenthCountsAsStanding) {
    for (const float speed : {0.1f, 0.1001f}) {
        movement.Velocity = {speed, 0.0f};
        world.StepFrames(1);
        EXPECT_EQ(animator.GetBool("IsWalking"), speed > 0.1f) << speed;
    }
}

TEST_F(NPC_AnimationTest, WalkingOutOfAnActivityEndsItInTheSameFrame) {
    anim.StartActivity(3);
    EXPECT_TRUE(animator.GetBool("OnSpecialActivity"));
    EXPECT_EQ(animator.GetInteger("ActivityIndex"), 3);
    movement.Velocity = {0.0f, 1.5f};
    world.StepFrames(1);
    EXPECT_TRUE(animator.GetBool("IsWalking"));
    EXPECT_FALSE(animator.GetBool("OnSpecialActivity"));
    // The walk has already ended the activity, so this stop comes second. The index keeps its 3,
    // which means that OnSpecialActivity, not the index, tells whether an activity is running.
    anim.StopActivity();
    EXPECT_EQ(animator.GetInteger("ActivityIndex"), 3);
}

TEST_F(NPC_AnimationTest, EveryEmotionRaisesTheTriggerOfItsName) {
    using Emotion = NPC_Animation::Emotions;
    for (const Emotion e : {Emotion::Happy, Emotion::Sad, Emotion::Angry, Emotion::Scared, Emotion::Thanks}) {
        // The trigger is read before any frame is stepped, so ShowEmotion has to raise it within
        // the call.
        anim.ShowEmotion(e);
        EXPECT_TRUE(animator.IsTriggerSet(NPC_Animation::EmotionTrigger(e)))
            << NPC_Animation::EmotionTrigger(e);
    }
}

TEST_F(NPC_AnimationTest, AFadeShowsWhereItStartsInItsFirstFrame) {
    anim.FadeOutRenderers(1.0f);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
    EXPECT_TRUE(anim.isFading);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(hat.color.a, 0.75f);
    // Five frames make 1.25 s, one frame more than the fade needs, so alpha has reached 0 and the
    // flag has been cleared.
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(body.color.a, 0.0f);
    EXPECT_FALSE(anim.isFading);

    anim.FadeInRenderers(0.001f); // even the shortest fade lasts a frame
    EXPECT_FLOAT_EQ(body.color.a, 0.0f);
    EXPECT_TRUE(anim.isFading);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
    EXPECT_FALSE(anim.isFading);
}

// After one frame the 0.5 s fade-in is half done when the fade-out is asked for. Had that request
// replaced or followed it, the alphas would not end at 1.
TEST_F(NPC_AnimationTest, AFadeAskedForDuringAnotherIsDropped) {
    body.color.a = 0.0f;
    hat.color.a = 0.0f;
    anim.FadeInRenderers(0.5f);
    world.StepFrames(1);
    anim.FadeOutRenderers(0.5f);
    world.StepFrames(4);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
    EXPECT_FLOAT_EQ(hat.color.a, 1.0f);
}

TEST_F(NPC_AnimationTest, AFadeCutShortByDeactivationDoesNotBlockTheNext) {
    anim.FadeOutRenderers(1.0f);
    // Deactivation cuts the fade off before it can finish. If isFading stayed set, the fade-in
    // below would be dropped like the second request in the test before.
    villager.SetActive(false);
    villager.SetActive(true);
    anim.FadeInRenderers(0.5f);
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
}

TEST_F(NPC_AnimationTest, WithoutAnAnimatorItWarnsAndGoesOn) {
    // Spawned without an animator, so each of the three calls has to cope with a null pointer.
    NPC_Animation& bare = world.Spawn<NPC_Animation>();
    bare.StartActivity(1);
    bare.StopActivity();
    bare.ShowEmotion(NPC_Animation::Emotions::Sad);
    EXPECT_TRUE(world.log.Contains("NPC_Animation has no animator"));
}

TEST(EmotionGraphicsTest, TheFirstEntryOfAnEmotionGivesItsPicture) {
    using Type = EmotionGraphics::EmotionType;
    EmotionGraphics pictures;
    const auto none = engine::Sprite::Create("none", 4, 4);
    const auto sad = engine::Sprite::Create("sad", 4, 4);
    const auto sadder = engine::Sprite::Create("sadder", 4, 4);
    // Sad is listed twice and the earlier picture wins. None has a picture like any other emotion,
    // while Thanks has no entry and yields null.
    pictures.Emotions = {{Type::Sad, sad}, {Type::None, none}, {Type::Sad, sadder}};
    EXPECT_EQ(pictures.GetGraphic(Type::None), none);
    EXPECT_EQ(pictures.GetGraphic(Type::Sad), sad);
    EXPECT_EQ(pictures.GetGraphic(Type::Thanks), nullptr);
}

} // namespace
