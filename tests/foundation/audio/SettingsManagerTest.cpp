/*
 * Checks the path from stored volumes to mixer levels: the manager reads a value saved in
 * Settings, clamps it to 0..1, converts it with 20 * log10 and writes it to the mixer parameter of
 * the same name. Volume 0 becomes minus infinity, not a finite floor such as -80 dB.
 */
#include "foundation/audio/SettingsManager.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/audio/Settings.h"
#include "tests/foundation/audio/VolumeMixer.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::LogLevel;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

class SettingsManagerTest : public ::testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<engine::AudioMixer> mixer = VolumeMixer();

    SettingsManager& SpawnManager(const std::string& name = "Settings") {
        world.runtime.BeginBuild(&world.TestScene());
        SettingsManager& manager =
            world.runtime.CreateObject(name, &world.TestScene()).AddComponent<SettingsManager>();
        // Assigned before EndBuild, so the manager has its mixer when it first applies the stored
        // volumes.
        manager.mixer = mixer;
        world.runtime.EndBuild();
        return manager;
    }
    float Level(const char* parameter) const {
        // Starts from a value outside the expected levels, so a failed read stands out from 0 dB.
        float decibels = 123.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, decibels));
        return decibels;
    }
};

} // namespace

TEST(SettingsManagerDecibelTest, MapsVolumesToLevels) {
    struct Case {
        float volume;
        float decibels;
    };
    // 20 * log10(0.5) is -6.0206 and 20 * log10(0.0001) is -80; 2 and infinity are clamped to 1,
    // which gives 0.
    const Case cases[] = {
        {1.0f, 0.0f},
        {0.5f, -6.0206f},
        {0.0001f, -80.0f},
        {2.0f, 0.0f},                                        // clamped down
        {std::numeric_limits<float>::quiet_NaN(), -6.0206f}, // a damaged value reads as the default
        {Infinity, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SettingsManager::ToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    // Compared exactly: infinity minus infinity is NaN, so a tolerance has no meaning here.
    EXPECT_EQ(SettingsManager::ToDecibels(0.0f), -Infinity);
    EXPECT_EQ(SettingsManager::ToDecibels(-3.0f), -Infinity);
    EXPECT_EQ(SettingsManager::ToDecibels(-Infinity), -Infinity);
}

TEST_F(SettingsManagerTest, FreshInstallPlaysBothBusesAtTheDefault) {
    EXPECT_FLOAT_EQ(Settings::GetFloat("MusicVolume"), 0.5f);
    SpawnManager();
    world.StepFrames(1);
    EXPECT_NEAR(Level("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level("SfxVolume"), -6.0206f, 1e-3f);
}

TEST_F(SettingsManagerTest, StoredSilenceHoldsAtTheNextStart) {
    // A stored 0 is a real choice and must not be taken for a missing value, which would give 0.5.
    Settings::SaveFloat("MusicVolume", 0.0f);
    Settings::SaveFloat("SfxVolume", 1.0f);
    SpawnManager();
    world.StepFrames(1);
    EXPECT_EQ(Level("MusicVolume"), -Infinity);
    EXPECT_FLOAT_EQ(Level("SfxVolume"), 0.0f);
}

TEST_F(SettingsManagerTest, DamagedStoredValuesNeverGiveNaN) {
    SettingsManager& manager = SpawnManager();
    world.StepFrames(1);
    // 7 is clamped to 1 and -2 to 0, so the last one reads minus infinity, which is not NaN.
    for (float damaged : {std::numeric_limits<float>::quiet_NaN(), 7.0f, -2.0f}) {
        Settings::SaveFloat("SfxVolume", damaged);
        manager.RefreshSfxVolume();
        EXPECT_FALSE(std::isnan(Level("SfxVolume"))) << damaged;
    }
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "SfxVolume"));
}

TEST_F(SettingsManagerTest, FirstManagerKeepsTheSlotAndALaterCopyStaysAlive) {
    SettingsManager& first = SpawnManager("First");
    SettingsManager& second = SpawnManager("Second");
    world.StepFrames(1);
    EXPECT_EQ(SettingsManager::Instance(), &first);
    EXPECT_NE(world.runtime.Find("Second"), nullptr);
    EXPECT_TRUE(second.IsActiveAndEnabled());
}

TEST_F(SettingsManagerTest, WithoutAMixerOnlyWarns) {
    SettingsManager& manager = SpawnManager();
    // Cleared after the build, so the refresh meets a null mixer and has to warn rather than use
    // it.
    manager.mixer.reset();
    manager.RefreshAllSettings();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "no mixer"));
}
