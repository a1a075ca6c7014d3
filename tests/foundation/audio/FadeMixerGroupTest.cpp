/*
 * Fades an exposed mixer parameter by running StartFade as a routine on a spawned component, then
 * steps a clock of 0.1 s frames and reads the level back. Fade targets are given as linear volumes
 * while the mixer holds decibels, so expected values go through 20 * log10(volume).
 */
#include "foundation/audio/FadeMixerGroup.h"
#include "engine/audio/AudioMixer.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class Host : public engine::Component {
public:
    using engine::Component::StartRoutine;
};

class FadeMixerGroupTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    Host& host = world.Spawn<Host>();
    std::shared_ptr<engine::AudioMixer> mixer = [] {
        auto made = std::make_shared<engine::AudioMixer>();
        made->ExposeParameter("MusicVolume", 0.0f);
        return made;
    }();

    float Level() const {
        float decibels = 0.0f;
        mixer->GetFloat("MusicVolume", decibels);
        return decibels;
    }
};

} // namespace

TEST_F(FadeMixerGroupTest, FadeToZeroEndsAtMinusEightyNotSilence) {
    world.StepFrames(1);
    engine::RoutineHandle fade =
        host.StartRoutine(FadeMixerGroup::StartFade(mixer, "MusicVolume", 1.0f, 0.0f));
    world.StepSeconds(0.4f);
    // Turns decibels back into a linear volume: -6.02 dB gives about 0.5. A fade that is linear in
    // volume sits near 0.6 after 0.4 s of 1 s, and the wide band absorbs a frame of difference.
    const float halfway = std::pow(10.0f, Level() / 20.0f);
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    world.StepSeconds(1.0f);
    // A target of 0 has no finite logarithm; -80 dB is the level of volume 0.0001.
    EXPECT_NEAR(Level(), -80.0f, 1e-3f);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(FadeMixerGroupTest, FadeUpFromSilenceStartsAtZero) {
    mixer->SetFloat("MusicVolume", -std::numeric_limits<float>::infinity());
    world.StepFrames(1);
    host.StartRoutine(FadeMixerGroup::StartFade(mixer, "MusicVolume", 0.5f, 1.0f));
    world.StepSeconds(1.0f);
    EXPECT_NEAR(Level(), 0.0f, 1e-4f);
}

TEST_F(FadeMixerGroupTest, ZeroDurationSnapsToTheTarget) {
    // No step follows, so the target must be set inside StartRoutine itself.
    host.StartRoutine(FadeMixerGroup::StartFade(mixer, "MusicVolume", 0.0f, 0.5f));
    EXPECT_NEAR(Level(), -6.0206f, 1e-3f);
}

TEST_F(FadeMixerGroupTest, UnknownParameterOnlyWarns) {
    engine::RoutineHandle fade = host.StartRoutine(FadeMixerGroup::StartFade(mixer, "Nope", 1.0f, 0.5f));
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Nope"));
}
