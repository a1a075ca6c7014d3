/*
 * Follows a volume from slider to stored setting to mixer level and back. Building the panel loads
 * the stored values into the sliders; moving a slider then stores the new value and sets the mixer
 * parameter in decibels. Values stored beforehand must be saved before the panel is built.
 */
#include "foundation/audio/AudioSlidersController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "foundation/audio/Settings.h"
#include "foundation/audio/SettingsManager.h"
#include "tests/foundation/audio/VolumeMixer.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class AudioSlidersControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<engine::AudioMixer> mixer = VolumeMixer();
    // Null until BuildPanel has run.
    engine::ui::Slider* music = nullptr;
    engine::ui::Slider* sfx = nullptr;

    // The options panel as a scene builds it: both sliders wired to the controller.
    AudioSlidersController& BuildPanel() {
        // References and bindings are set before EndBuild, so the controller has both sliders by
        // the time the panel is complete.
        world.runtime.BeginBuild(&world.TestScene());
        world.runtime.CreateObject("Settings", &world.TestScene()).AddComponent<SettingsManager>().mixer =
            mixer;
        engine::Object& panel = world.runtime.CreateObject("Options", &world.TestScene());
        music = &panel.CreateChild("Music").AddComponent<engine::ui::Slider>();
        sfx = &panel.CreateChild("Sfx").AddComponent<engine::ui::Slider>();
        auto& controller = panel.AddComponent<AudioSlidersController>();
        controller.sliderMusic = music;
        controller.sliderSfx = sfx;
        music->onValueChanged.Bind(engine::Ref<AudioSlidersController>(controller),
                                   &AudioSlidersController::setMusic);
        sfx->onValueChanged.Bind(engine::Ref<AudioSlidersController>(controller),
                                 &AudioSlidersController::SetSFX);
        world.runtime.EndBuild();
        return controller;
    }
    float Level(const char* parameter) const {
        // No test expects this start value, so a read that wrote nothing cannot pass for a real
        // level.
        float decibels = 123.0f;
        mixer->GetFloat(parameter, decibels);
        return decibels;
    }
};

} // namespace

TEST_F(AudioSlidersControllerTest, ShowsTheStoredVolumesOnActivation) {
    Settings::SaveFloat("MusicVolume", 0.25f);
    BuildPanel();
    EXPECT_FLOAT_EQ(music->Value(), 0.25f);
    EXPECT_FLOAT_EQ(sfx->Value(), 0.5f); // nothing stored: the middle
    // A linear 0.25 is 20 * log10(0.25), about -12.04 dB.
    EXPECT_NEAR(Level("MusicVolume"), 20.0f * std::log10(0.25f), 1e-3f);
}

TEST_F(AudioSlidersControllerTest, MovingASliderStoresAndSilencesAtOnce) {
    BuildPanel();
    music->SetValue(0.0f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("MusicVolume"), 0.0f);
    // The logarithm of 0 is minus infinity, so silence shows as an infinite level, while a full
    // slider gives 20 * log10(1) = 0 dB.
    EXPECT_TRUE(std::isinf(Level("MusicVolume")));
    sfx->SetValue(1.0f);
    EXPECT_FLOAT_EQ(Level("SfxVolume"), 0.0f);
}

TEST_F(AudioSlidersControllerTest, StoredVolumesSurviveARestart) {
    BuildPanel();
    music->SetValue(0.75f);
    world.StepFrames(1); // the store writes itself at the start of the next frame
    // Loading again makes the 0.75 come from what the store wrote, so the frame step has to come
    // first.
    ASSERT_TRUE(engine::KeyValueStore::Load());
    EXPECT_FLOAT_EQ(Settings::GetFloat("MusicVolume"), 0.75f);
}
