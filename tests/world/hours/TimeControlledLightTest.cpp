/*
 * Checks how TimeControlledLight turns an hour into a colour and passes it on. ColorAt is tried
 * first on its own, with no clock in the scene, and the last test then lets a rigged clock at 3:00
 * drive a light, a sprite and a particle system.
 */
#include "world/hours/TimeControlledLight.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;
const engine::Color Night{0.1f, 0.1f, 0.4f, 1.0f};
const engine::Color Dawn{1.0f, 0.6f, 0.4f, 1.0f};
const engine::Color Noon{1.0f, 1.0f, 1.0f, 1.0f};
// The half alpha shows that alpha is blended too: halfway between Dusk and Night it is 0.75.
const engine::Color Dusk{0.8f, 0.4f, 0.6f, 0.5f};

// The hour is just a label for a failing check and plays no part in the comparison.
void ExpectColor(engine::Color actual, engine::Color expected, float hour) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << hour;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << hour;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << hour;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << hour;
}

engine::Color Halfway(engine::Color a, engine::Color b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

TEST(TimeControlledLightTest, FourColoursCutTheDayIntoFourBlends) {
    TestWorld world{Frame};
    TimeControlledLight& light = world.Spawn<TimeControlledLight>();
    // With N colours, entry i stands at hour (i + 1) * 24 / N, so these four fall on 6, 12, 18 and
    // 24. Midnight is therefore the last entry, and 3:00 lies halfway from the last entry round to
    // the first: red is (0.1 + 1.0) / 2 = 0.55.
    light.dayColors = {Dawn, Noon, Dusk, Night};
    struct Row {
        float hour;
        engine::Color expected;
    };
    const Row rows[] = {
        {0.0f, Night},
        {3.0f, Halfway(Night, Dawn)},
        {6.0f, Dawn},
        {9.0f, Halfway(Dawn, Noon)},
        {12.0f, Noon},
        {18.0f, Dusk},
        {21.0f, Halfway(Dusk, Night)},
    };
    for (const Row& row : rows)
        ExpectColor(light.ColorAt(row.hour), row.expected, row.hour);
}

TEST(TimeControlledLightTest, OneColourIsTheWholeDay) {
    TestWorld world{Frame};
    TimeControlledLight& light = world.Spawn<TimeControlledLight>();
    // A single entry is its own neighbour on both sides, so blending leaves it unchanged.
    light.dayColors = {Dusk};
    ExpectColor(light.ColorAt(5.5f), Dusk, 5.5f);
}

TEST(TimeControlledLightTest, EveryTargetTakesTheColourOfTheClock) {
    SaveData::current(std::make_shared<SaveData>());
    TestWorld world{Frame};
    HourRig rig(world, 3, 1.0f);
    engine::Light2D& lamp = world.CreateObject("Lamp").AddComponent<engine::Light2D>();
    engine::SpriteRenderer& window = world.CreateObject("Window").AddComponent<engine::SpriteRenderer>();
    engine::ParticleSystem& sparks = world.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    TimeControlledLight& light = world.Spawn<TimeControlledLight>();
    light.dayColors = {Dawn, Noon, Dusk, Night};
    light.lights = {&lamp};
    light.sprites = {&window};
    light.particleSystems = {&sparks};
    world.StepFrames(2);
    const engine::Color expected = Halfway(Night, Dawn);
    ExpectColor(lamp.color, expected, 3.0f);
    ExpectColor(window.color, expected, 3.0f);
    ExpectColor(sparks.startColor, expected, 3.0f);
    SaveData::current(nullptr);
}

} // namespace
