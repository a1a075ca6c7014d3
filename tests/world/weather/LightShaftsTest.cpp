/*
 * Checks light fades on a single light, and the light shafts that a zone shows while the hero is
 * inside it by day. LightEffects remembers the light's starting intensity and fades between that
 * and zero. For the shafts, the rig ties a clock, a controller and a zone together through the
 * hub; cases report the hero's entry and exit to the zone directly, change the hour and step past
 * the fades. A shaft's target alpha is kept apart from its current alpha, so that a shaft faded to
 * nothing can return to full.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "foundation/save/SaveData.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/weather/LightEffects.h"
#include "world/weather/LightShaftsController.h"
#include "world/weather/TriggerActivateLightShafts.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

TEST(LightEffectsTest, AFadeOfNoTimeSetsTheIntensityAtOnce) {
    // A negative duration has to behave as zero and take effect without a frame being stepped.
    for (float duration : {0.0f, -1.0f}) {
        TestWorld world{Frame};
        engine::Light2D& light = world.Spawn<engine::Light2D>();
        light.intensity = 0.8f;
        LightEffects& effects = light.GetObject().AddComponent<LightEffects>();
        // The first frame is when the component records 0.8 as the level that TurnOn returns to,
        // so the light has to be set before it.
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(effects.intensity, 0.8f);
        effects.TurnOff(duration);
        EXPECT_FLOAT_EQ(light.intensity, 0.0f) << duration;
        effects.TurnOn(duration);
        EXPECT_FLOAT_EQ(light.intensity, 0.8f) << duration;
    }
}

TEST(LightEffectsTest, FadesOverTheDurationAndIgnoresALightAlreadyOn) {
    TestWorld world{Frame};
    engine::Light2D& light = world.Spawn<engine::Light2D>();
    light.intensity = 1.0f;
    LightEffects& effects = light.GetObject().AddComponent<LightEffects>();
    world.StepFrames(1);
    // Changed after the full level of 1 was recorded: there is still room to fade up, so an
    // unchanged 0.95 proves that the call was ignored and had not merely arrived.
    light.intensity = 0.95f;
    effects.TurnOn(1.0f); // above 0.9: ignored
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(light.intensity, 0.95f);
    effects.TurnOff(1.0f);
    world.StepSeconds(0.5f);
    // The fade starts from the current 0.95 and not from the recorded 1. One frame moves it by
    // 0.95 / 20, about 0.05, and the tolerance allows for that.
    EXPECT_NEAR(light.intensity, 0.95f * 0.5f, 0.06f);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(light.intensity, 0.0f);
    effects.TurnOn(1.0f);
    world.StepSeconds(1.1f);
    // Back to the recorded level of 1, not to the 0.95 the light had when it was turned off.
    EXPECT_FLOAT_EQ(light.intensity, 1.0f);
}

TEST(LightEffectsTest, AnInactiveObjectIgnoresBoth) {
    TestWorld world{Frame};
    engine::Light2D& light = world.Spawn<engine::Light2D>();
    light.intensity = 0.5f;
    LightEffects& effects = light.GetObject().AddComponent<LightEffects>();
    world.StepFrames(1);
    light.GetObject().SetActive(false);
    // With zero duration either call would act at once if it were accepted, so the unchanged 0.5
    // shows that both were dropped.
    effects.TurnOff(0.0f);
    effects.TurnOn(0.0f);
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
}

// The hub's clock, its light shafts and a zone with the hero's collider to walk in and out.
struct ShaftsRig {
    TestWorld world{Frame};
    HourRig hours;
    LightShaftsController* shafts = nullptr;
    engine::ui::Image* shaft = nullptr;
    engine::Animator* animator = nullptr;
    TriggerActivateLightShafts* zone = nullptr;
    engine::BoxCollider2D* hero = nullptr;

    // The save is installed inside the initialiser so that it exists before HourRig is built;
    // world has to stay declared ahead of hours for the same reason.
    explicit ShaftsRig(int hour)
        : hours((SaveData::current(std::make_shared<SaveData>()), world), hour, 0.0f) {
        shaft = &world.Spawn<engine::ui::Image>();
        animator = &world.Spawn<engine::Animator>();
        shafts = &world.Spawn<LightShaftsController>();
        shafts->lightShafts = {shaft};
        shafts->anim = animator;
        // The zone is given no controller of its own; it finds the shafts through this hub entry,
        // which the last case clears.
        hours.hub->lightShaftsController = shafts;
        zone = &world.Spawn<TriggerActivateLightShafts>();
        engine::Object& heroObject = world.CreateObject("Hero");
        heroObject.tag = "Player";
        hero = &heroObject.AddComponent<engine::BoxCollider2D>();
        world.StepFrames(1);
    }
    // Hands the collider straight to the zone's callback, so no overlap has to be arranged and the
    // moment of entry is exact.
    void Enter() { zone->OnTriggerEnter2D(*hero); }
    void Leave() { zone->OnTriggerExit2D(*hero); }
};

TEST(LightShaftsTest, StartsTransparentWithTheAnimationOff) {
    ShaftsRig rig{12};
    EXPECT_FLOAT_EQ(rig.shaft->color.a, 0.0f);
    EXPECT_FALSE(rig.animator->Enabled());
    // Start-up has stored the image's alpha of 1 as the target before making the shaft
    // transparent; without that copy a fade-in would have nothing to aim for.
    ASSERT_EQ(rig.shafts->currentAlphaValues.size(), 1u);
    EXPECT_FLOAT_EQ(rig.shafts->currentAlphaValues[0], 1.0f);
}

TEST(LightShaftsTest, EnteringByDayFadesTheShaftsInAndLeavingFadesThemOut) {
    ShaftsRig rig{12};
    rig.Enter();
    EXPECT_TRUE(rig.zone->stateHasChanged);
    rig.world.StepSeconds(2.2f);
    EXPECT_GT(rig.shaft->color.a, 0.9f);
    EXPECT_TRUE(rig.animator->Enabled());
    rig.Leave();
    // The animation stops within a frame of leaving, ahead of the fade-out, which gets its own 2.2
    // s below.
    rig.world.StepFrames(1);
    EXPECT_FALSE(rig.animator->Enabled());
    rig.world.StepSeconds(2.2f);
    EXPECT_LT(rig.shaft->color.a, 0.05f);
    EXPECT_GT(rig.shafts->currentAlphaValues[0], 0.9f); // kept for the next fade-in
}

TEST(LightShaftsTest, EntryHoursWantSevenToSeventeen) {
    struct Row {
        int hour;
        bool starts;
    };
    // Both limits count as day: 7 and 17 start the shafts, 6 and 18 do not.
    const Row rows[] = {{6, false}, {7, true}, {17, true}, {18, false}, {0, false}};
    for (const Row& row : rows) {
        ShaftsRig rig{row.hour};
        rig.Enter();
        EXPECT_EQ(rig.zone->routineActive, row.starts) << row.hour;
        EXPECT_EQ(rig.zone->stateHasChanged, row.starts) << row.hour;
    }
}

TEST(LightShaftsTest, StayingIntoTheEveningFadesTheShaftsOutAndMorningBringsThemBack) {
    ShaftsRig rig{17};
    rig.Enter();
    rig.world.StepSeconds(2.2f);
    EXPECT_TRUE(rig.animator->Enabled());
    // The hero never leaves in this case; the hour alone has to end the effect.
    rig.hours.clock->SetTime(18);
    rig.world.StepFrames(2);
    EXPECT_FALSE(rig.zone->stateHasChanged);
    EXPECT_FALSE(rig.animator->Enabled());
    rig.world.StepSeconds(2.2f);
    EXPECT_LT(rig.shaft->color.a, 0.05f);
    rig.hours.clock->SetTime(5); // still night: nothing
    rig.world.StepFrames(2);
    EXPECT_FALSE(rig.zone->stateHasChanged);
    // A hero who is already inside gets the shafts back at 6, an hour earlier than one who enters,
    // for whom 6 is still too early. The two limits are separate rules.
    rig.hours.clock->SetTime(6);
    rig.world.StepFrames(2);
    EXPECT_TRUE(rig.zone->stateHasChanged);
}

TEST(LightShaftsTest, AZoneWithoutShaftsOnTheHubSwitchesNothing) {
    ShaftsRig rig{12};
    // Removed after start-up but before the hero enters, so the zone has to cope with a missing
    // controller on both entry and exit.
    rig.hours.hub->lightShaftsController = nullptr;
    rig.Enter();
    rig.world.StepSeconds(2.2f);
    rig.Leave();
    rig.world.StepFrames(2);
    EXPECT_FLOAT_EQ(rig.shaft->color.a, 0.0f);
}

} // namespace
