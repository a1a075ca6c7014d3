/*
 * Checks that Flash raises the sprite's _FlashAmount to 1 at once and that the flash is over after
 * flashSeconds, counted from the latest call.
 */
#include "bosses/FlashMaterial.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(FlashMaterialTest, FlashLightsTheOwnSpriteForItsTimeOnly) {
    TestWorld world;
    engine::Object& hero = world.CreateObject("Zad");
    engine::SpriteRenderer& sprite = hero.AddComponent<engine::SpriteRenderer>();
    FlashMaterial& flash = hero.AddComponent<FlashMaterial>();
    flash.flashSeconds = 0.1f;
    flash.Flash();
    EXPECT_TRUE(flash.IsFlashing());
    EXPECT_FLOAT_EQ(sprite.EffectiveFloat("_FlashAmount"), 1.0f);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(flash.IsFlashing());
    EXPECT_FLOAT_EQ(sprite.EffectiveFloat("_FlashAmount"), 0.0f);
}

TEST(FlashMaterialTest, AHitDuringAFlashKeepsItLitForItsOwnTime) {
    TestWorld world;
    engine::Object& hero = world.CreateObject("Zad");
    engine::SpriteRenderer& sprite = hero.AddComponent<engine::SpriteRenderer>();
    FlashMaterial& flash = hero.AddComponent<FlashMaterial>();
    flash.flashSeconds = 0.1f;
    flash.Flash();
    // The first flash would end at 0.10 s. The second begins at 0.06 s and lasts to 0.16 s, so at
    // 0.12 s the sprite must still be lit and at 0.22 s the flash must be over.
    world.StepSeconds(0.06f);
    flash.Flash();
    world.StepSeconds(0.06f); // past the first flash's end, within the second's
    EXPECT_TRUE(flash.IsFlashing());
    EXPECT_FLOAT_EQ(sprite.EffectiveFloat("_FlashAmount"), 1.0f);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(flash.IsFlashing());
}

} // namespace
