/*
 * Exercises scenery components inside a TestWorld and checks what they leave in transforms,
 * materials, property blocks and particle systems. Each test builds its own world, spawns the
 * component with the objects it refers to, sets its public fields, and then advances time with
 * StepFrames or StepSeconds before reading results. Triggers are delivered by calling
 * OnTriggerEnter2D and OnTriggerExit2D directly, so no physics contact has to be arranged. The
 * static SpriteMaskScript::target and the current SaveData are shared beyond a single world, which
 * is why tests that depend on them set them up explicitly.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/scenery/BeachStatueAnimation.h"
#include "world/scenery/BridgeWaterEffect.h"
#include "world/scenery/DesiertoBall.h"
#include "world/scenery/FootPrintSpawner.h"
#include "world/scenery/ParallaxShadows.h"
#include "world/scenery/ParticleActivator.h"
#include "world/scenery/RiverController.h"
#include "world/scenery/SetOutlineValues.h"
#include "world/scenery/SplashesOnWater.h"
#include "world/scenery/SpriteMaskScript.h"
#include "world/scenery/UpdatePlayerPosToShader.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// One step lasts 0.05 s, so StepFrames(15) covers 0.75 s. Several expectations and tolerances
// below are worked out from this value, so changing it means going through them again.
constexpr float Frame = 1.0f / 20.0f;

TEST(SpriteMaskScriptTest, MaskTypeNeedsADistanceAndTheFadeType) {
    struct Row {
        MaskType type;
        float radius;
        float maskType;
    };
    // The mask value becomes 1 only in the row that has both the FADE type and a radius above
    // zero. The other two rows each take one of those conditions away and expect 0.
    const Row rows[] = {
        {MaskType::FADE, 0.0f, 0.0f}, {MaskType::FADE, 2.0f, 1.0f}, {MaskType::OFF, 2.0f, 0.0f}};
    for (const Row& row : rows) {
        TestWorld world{Frame};
        // The target is static and survives the row's world, so it is cleared before use and again
        // after the checks. Otherwise the next row could start with the hero of a world that is
        // already gone.
        SpriteMaskScript::target = nullptr;
        engine::Object& hero = world.CreateObject("Hero");
        hero.tag = "Player";
        hero.transform.SetPosition({3.0f, 4.0f, 0.0f});
        auto registry = std::make_shared<GameData>();
        engine::SpriteRenderer& sprite = world.Spawn<engine::SpriteRenderer>();
        auto seeThrough = std::make_shared<engine::Material>();
        SpriteMaskScript& mask = sprite.GetObject().AddComponent<SpriteMaskScript>();
        mask.gamedata = registry;
        mask.type = row.type;
        mask.alwaysVisible = seeThrough;
        world.StepFrames(1);
        // The radius changes after the component has already run for a frame, so the next step has
        // to pick up the new value and write it to the block.
        mask.distance = row.radius;
        world.StepFrames(1);
        engine::MaterialPropertyBlock block;
        sprite.GetPropertyBlock(block);
        EXPECT_EQ(sprite.GetSharedMaterial(), seeThrough);
        EXPECT_FLOAT_EQ(*block.FindFloat(engine::MaterialProperties::PropertyToID("_MaskType")),
                        row.maskType);
        EXPECT_FLOAT_EQ(*block.FindFloat(engine::MaterialProperties::PropertyToID("_RenderDistance")),
                        row.radius);
        // The hero stands at y = 4, and the offset is read from the same registry the mask uses,
        // so the check still holds if that offset is tuned.
        EXPECT_FLOAT_EQ(*block.FindFloat(engine::MaterialProperties::PropertyToID("_MaskTargetY")),
                        4.0f + registry->OffsetVisible());
        EXPECT_FALSE(seeThrough->HasProperty("_MaskType")); // overrides leave the material alone
        SpriteMaskScript::target = nullptr;
    }
}

TEST(DesiertoBallTest, RollsByDirectionThenPausesAndComesBack) {
    struct Row {
        Enums::Direction direction;
        float sign;
    };
    // Up stands for the positive x direction and Left for the negative one; the sign turns one
    // expectation into both cases.
    for (const Row& row : {Row{Enums::Direction::Up, 1.0f}, Row{Enums::Direction::Left, -1.0f}}) {
        TestWorld world{Frame};
        DesiertoBall& ball = world.Spawn<DesiertoBall>();
        ball.direction = row.direction;
        ball.speed = 2.0f;
        ball.lifetime = 1.0f;
        world.StepSeconds(0.5f);
        // At 2 units per second, 0.5 s gives 1 unit. A frame moves the ball 0.1 units, so the
        // tolerance of 0.15 allows for one frame more or less.
        EXPECT_NEAR(ball.GetTransform().Position().x, row.sign * 1.0f, 0.15f);
        while (ball.isActive)
            world.StepFrames(1);
        int pausedFrames = 0;
        // The cap of 400 frames is 20 s. A ball that never comes back therefore ends this loop and
        // fails the 9 s bound below instead of hanging the run.
        for (; !ball.isActive && pausedFrames < 400; ++pausedFrames)
            world.StepFrames(1);
        // A whole number of seconds from 4 to 9, then back at the start.
        EXPECT_GE(pausedFrames * Frame, 4.0f - Frame);
        // The pause is counted in whole frames, so both bounds are widened by one frame: 3.95 s to
        // 9.05 s.
        EXPECT_LE(pausedFrames * Frame, 9.0f + Frame);
        EXPECT_FLOAT_EQ(ball.timer, 0.0f);
        EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f);
    }
}

TEST(BeachStatueAnimationTest, EachCallFlipsTheStatueWithTheSandSound) {
    SaveData::current(std::make_shared<SaveData>());
    TestWorld world{Frame};
    HourRig rig{world, 12, 0.0f};
    BeachStatueAnimation& statue = world.Spawn<BeachStatueAnimation>();
    world.StepFrames(1);
    // The first call turns isActive off and the second turns it on again. A count of two sounds
    // shows that both directions play it.
    statue.PlayAnimation();
    EXPECT_FALSE(statue.isActive);
    statue.PlayAnimation();
    EXPECT_TRUE(statue.isActive);
    EXPECT_EQ(rig.Played(BeachStatueAnimation::SandSound), 2);
}

TEST(RiverControllerTest, DryingEndsJustAboveZeroAndFillingJustBelowOne) {
    TestWorld world{Frame};
    RiverController& river = world.Spawn<RiverController>();
    river.isHorizontal = true;
    river.speed = 0.1f;
    world.StepFrames(1);
    river.DryOutRiver();
    // The bounds fit a change of 0.1 per frame: nine steps take the scale from 1.0 to about 0.1,
    // and the remaining six frames must not carry it to zero or below. A rate of 0.1 per second
    // would remove just 0.075 in this time.
    world.StepFrames(15);
    EXPECT_GT(river.GetTransform().LocalScale().x, 0.0f);
    EXPECT_LT(river.GetTransform().LocalScale().x, 0.11f);
    // A horizontal river shrinks along x alone, so y has to keep its full scale.
    EXPECT_FLOAT_EQ(river.GetTransform().LocalScale().y, 1.0f);
    river.FillRiver();
    // Filling mirrors drying: it starts from the small scale left above, climbs to about 0.9 and
    // must stay below 1 however many frames follow.
    world.StepFrames(15);
    EXPECT_GT(river.GetTransform().LocalScale().x, 0.89f);
    EXPECT_LT(river.GetTransform().LocalScale().x, 1.0f);
}

TEST(SceneSwitchesTest, OutlineGlowAndParticleActivator) {
    TestWorld world{Frame};
    SetOutlineValues& outline = world.Spawn<SetOutlineValues>();
    outline.mat = std::make_shared<engine::Material>();
    outline.EnableGlow();
    // The glow switch is an integer on the material, 1 for on and 0 for off, so the test reads it
    // back with GetInt.
    EXPECT_EQ(outline.mat->GetInt("_ActivateGlow"), 1);
    outline.DisableGlow();
    EXPECT_EQ(outline.mat->GetInt("_ActivateGlow"), 0);
    ParticleActivator& activator = world.Spawn<ParticleActivator>();
    engine::ParticleSystem& system = world.Spawn<engine::ParticleSystem>();
    activator.currentParticle = &system;
    activator.PlayParticle();
    EXPECT_TRUE(system.IsPlaying());
    activator.StopParticle();
    EXPECT_FALSE(system.IsPlaying());
}

// Counts direct children that carry a particle system. Systems nested deeper are not found, so the
// result tells whether an effect was attached to the object itself.
int ParticlesUnder(const engine::Object& object) {
    int count = 0;
    for (engine::Transform* child : object.transform.Children())
        count += child->GetObject().GetComponent<engine::ParticleSystem>() ? 1 : 0;
    return count;
}

TEST(WaterEffectsTest, SplashesAndFootprintsFollowTheHeroAndGoWithTheirScene) {
    TestWorld world{Frame};
    HeroRig hero{world};
    // Both rigs work on the same game data, so components that look things up there find this hero
    // and this clock together.
    HourRig hours{world, 12, 0.0f, hero.gameData};
    SplashesOnWater& water = world.Spawn<SplashesOnWater>();
    engine::ParticleSystem& left = world.Spawn<engine::ParticleSystem>();
    engine::ParticleSystem& right = world.Spawn<engine::ParticleSystem>();
    water.leftSplashPlayer = &left;
    water.rightSplashPlayer = &right;
    FootPrintSpawner& steps = world.Spawn<FootPrintSpawner>();
    engine::ParticleSystem& prints = world.Spawn<engine::ParticleSystem>();
    steps.particleFootprintPlayer = &prints;
    world.StepFrames(1);
    EXPECT_FALSE(prints.emissionEnabled);
    world.StepSeconds(0.6f);
    // The three are the left splash, the right splash and the footprints. They were spawned as
    // separate objects, so finding them here proves that the components moved them under the hero.
    EXPECT_EQ(ParticlesUnder(*hero.object), 3);
    EXPECT_NEAR(left.GetTransform().LocalPosition().x, -0.2f, 1e-5f);
    water.OnTriggerEnter2D(*hero.collider);
    EXPECT_TRUE(left.IsEmitting());
    EXPECT_TRUE(right.IsEmitting());
    water.OnTriggerExit2D(*hero.collider);
    EXPECT_FALSE(left.IsEmitting());
    EXPECT_FALSE(prints.emissionEnabled); // standing still leaves no prints
    // By now the systems hang under the hero, so destroying the two owners does not remove them
    // through the hierarchy. The components must take their own effects away, or the hero would
    // carry them on.
    world.runtime.Destroy(water.GetObject());
    world.runtime.Destroy(steps.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(ParticlesUnder(*hero.object), 0);
}

TEST(ParallaxShadowsTest, FollowsTheCameraStepScaledBySpeedAndFrameTime) {
    TestWorld world{Frame};
    engine::Object& cameraObject = world.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<engine::Camera>();
    ParallaxShadows& shadows = world.Spawn<ParallaxShadows>();
    shadows.parallaxSpeed = 2.0f;
    // These frames let the component start and take the camera's resting position, so the later
    // move is measured from there.
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(shadows.GetTransform().Position().x, 0.0f); // a still camera moves nothing
    cameraObject.transform.SetPosition({1.0f, -2.0f, 0.0f});
    world.StepFrames(1);
    // The step is speed times frame time times camera movement: 2 * 0.05 * 1 gives 0.1 in x, and 2
    // * 0.05 * -2 gives -0.2 in y.
    EXPECT_NEAR(shadows.GetTransform().Position().x, 2.0f * Frame * 1.0f, 1e-5f);
    EXPECT_NEAR(shadows.GetTransform().Position().y, 2.0f * Frame * -2.0f, 1e-5f);
    // The camera stays put in this frame, so x must remain 0.1. Following the camera's total
    // offset instead of its latest step would add another 0.1.
    world.StepFrames(1);
    EXPECT_NEAR(shadows.GetTransform().Position().x, 2.0f * Frame, 1e-5f);
}

TEST(UpdatePlayerPosToShaderTest, FeedsBothMaterialsFromASecondAfterStart) {
    TestWorld world{Frame};
    HeroRig hero{world};
    HourRig hours{world, 12, 0.0f, hero.gameData};
    UpdatePlayerPosToShader& feed = world.Spawn<UpdatePlayerPosToShader>();
    feed.matHorizontal = std::make_shared<engine::Material>();
    feed.matVertical = std::make_shared<engine::Material>();
    hero.object->transform.SetPosition({5.0f, 6.0f, 0.0f});
    // Half a second is still inside the initial delay, so the property must not exist yet. The
    // next wait brings the total to 1.2 s, past the one-second mark.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(feed.matHorizontal->HasProperty("_PlayerPosX"));
    world.StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(feed.matHorizontal->GetFloat("_PlayerPosX"), 5.0f);
    EXPECT_FLOAT_EQ(feed.matVertical->GetFloat("_PlayerPosY"), 6.0f);
}

TEST(BridgeWaterEffectTest, PlaysOnlyForColliderTaggedParticles) {
    TestWorld world{Frame};
    BridgeWaterEffect& bridge = world.Spawn<BridgeWaterEffect>();
    engine::ParticleSystem& water = world.Spawn<engine::ParticleSystem>();
    bridge.particles = {&water};
    engine::Object& carrier = world.CreateObject("Feet");
    engine::BoxCollider2D& feet = carrier.AddComponent<engine::BoxCollider2D>();
    // The same collider is used for both calls and just the tag changes in between, so the tag
    // alone decides whether the water starts.
    bridge.OnTriggerEnter2D(feet); // untagged
    EXPECT_FALSE(water.IsPlaying());
    carrier.tag = "Particles";
    bridge.OnTriggerEnter2D(feet);
    EXPECT_TRUE(water.IsEmitting());
    bridge.OnTriggerExit2D(feet);
    EXPECT_FALSE(water.IsEmitting());
}

} // namespace
