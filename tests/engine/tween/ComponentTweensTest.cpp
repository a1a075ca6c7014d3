/*
 * Tweens on sprites, lights and audio sources are run in a small test world and checked at their
 * end values. Each test spawns the component, starts a tween through Tweens, steps time and reads
 * the component's own field back. The last two tests cover early endings, by a kill on the
 * component's address and by its destruction.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class ComponentTweensTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
};

TEST_F(ComponentTweensTest, SpriteFadeKeepsTheColourChannels) {
    SpriteRenderer& sprite = world.Spawn<SpriteRenderer>();
    sprite.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Tweens::Fade(sprite, 0.0f, 0.5f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(sprite.color, Color(0.2f, 0.4f, 0.6f, 0.0f));
}

// The volume tween lasts twice as long as the other two, so the colour and the intensity must also
// hold their end values while it finishes.
TEST_F(ComponentTweensTest, SpriteColourLightAndVolumeReachTheirEnds) {
    SpriteRenderer& sprite = world.Spawn<SpriteRenderer>();
    Light2D& light = world.Spawn<Light2D>();
    AudioSource& source = world.Spawn<AudioSource>();
    Tweens::ColorTo(sprite, Color::Black(), 0.5f);
    Tweens::Intensity(light, 0.25f, 0.5f);
    Tweens::Volume(source, 0.0f, 1.0f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(sprite.color, Color::Black());
    EXPECT_FLOAT_EQ(light.intensity, 0.25f);
    EXPECT_FLOAT_EQ(source.volume, 0.0f);
}

TEST_F(ComponentTweensTest, KillAllOfASourceStopsAMusicFade) {
    AudioSource& source = world.Spawn<AudioSource>();
    bool stopped = false;
    Tweens::Volume(source, 0.0f, 1.0f).OnComplete([&] { stopped = true; });
    world.Step(0.5f);
    // The component's address is enough to find the tween, although the test never calls
    // SetTarget.
    EXPECT_EQ(Tweens::Kill(&source), 1);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(stopped);
    EXPECT_GT(source.volume, 0.0f);
}

TEST_F(ComponentTweensTest, DestroyedComponentEndsItsTween) {
    SpriteRenderer& sprite = world.Spawn<SpriteRenderer>();
    Tween t = Tweens::Fade(sprite, 0.0f, 1.0f);
    world.Step(0.1f);
    world.runtime.Destroy(sprite);
    world.StepSeconds(1.0f);
    // Only the handle is read here; the sprite reference must not be used once its component has
    // been destroyed.
    EXPECT_FALSE(t.IsActive());
}

} // namespace
