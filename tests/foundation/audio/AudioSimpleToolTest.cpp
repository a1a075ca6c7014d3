/*
 * Runs the tool that gives the sources in a scene a common mixer group and volume and makes them
 * non-spatial, and checks that a source tagged as interface audio keeps its own settings.
 */
#include "foundation/audio/AudioSimpleTool.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

TEST(AudioSimpleToolTest, NormalisesSceneSourcesButLeavesInterfaceAudioAlone) {
    TestWorld world;
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& group = mixer.AddGroup("Sfx", "SfxVolume");

    engine::AudioSource& plain = world.CreateObject("Plain").AddComponent<engine::AudioSource>();
    // Starts fully spatial so that the reset to 0 is visible.
    plain.spatialBlend = 1.0f;
    engine::Object& uiObject = world.CreateObject("Ui");
    // The tag alone exempts this source. Its 0.9 differs from the tool's 0.3, so an overwrite
    // would show.
    uiObject.tag = "UIAudio";
    engine::AudioSource& ui = uiObject.AddComponent<engine::AudioSource>();
    ui.volume = 0.9f;
    ui.spatialBlend = 1.0f;

    AudioSimpleTool& tool = world.Spawn<AudioSimpleTool>();
    tool.mixerReplace = &group;
    tool.levelReplace = 0.3f;
    tool.StandarizeAudioSources();

    EXPECT_EQ(plain.outputAudioMixerGroup, &group);
    EXPECT_FLOAT_EQ(plain.volume, 0.3f);
    EXPECT_FLOAT_EQ(plain.spatialBlend, 0.0f);
    EXPECT_EQ(ui.outputAudioMixerGroup, nullptr);
    EXPECT_FLOAT_EQ(ui.volume, 0.9f);
    EXPECT_FLOAT_EQ(ui.spatialBlend, 1.0f);
}
