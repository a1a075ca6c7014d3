#include "npc/dialogue/DialogueSFXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class DialogueSFXManagerTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& box = world.CreateObject("DialogueBox");
    engine::AudioSource& speaker = box.AddComponent<engine::AudioSource>();
    DialogueSFXManager& blips = box.AddComponent<DialogueSFXManager>();
    std::shared_ptr<engine::AudioClip> generic = engine::AudioClip::Placeholder("generic", 0.1f);
    std::shared_ptr<engine::AudioClip> earl = engine::AudioClip::Placeholder("earl", 0.1f);

    void SetUp() override {
        blips.genericVoice = generic;
        blips.voices = {{"Earl", earl}};
        blips.Stop();
    }
    void Type(std::u32string_view text) {
        for (char32_t c : text)
            blips.DoSound(c);
    }
};

TEST_F(DialogueSFXManagerTest, SilentCharactersAreNeverCounted) {
    Type(U"!,.?; !,.?; ");
    EXPECT_FALSE(speaker.IsPlaying());
    EXPECT_EQ(blips.QueuedBlips(), 0);
}

TEST_F(DialogueSFXManagerTest, OneBlipEveryTwoOrThreeLettersAndTheRestWaitTheirTurn) {
    Type(U"abcdefghijkl"); // 12 letters: between 4 and 6 blips
    EXPECT_TRUE(speaker.IsPlaying());
    const int waiting = blips.QueuedBlips();
    EXPECT_GE(waiting, 3);
    EXPECT_LE(waiting, 5);
    EXPECT_EQ(speaker.OneShotCount(), 1); // never two at once
    world.StepSeconds(0.15f);
    EXPECT_EQ(blips.QueuedBlips(), waiting - 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(blips.QueuedBlips(), 0);
}

TEST_F(DialogueSFXManagerTest, DisabledBlipsAndStopLeaveNothingQueued) {
    blips.blipsEnabled = false;
    Type(U"abcdef");
    EXPECT_FALSE(speaker.IsPlaying());
    blips.blipsEnabled = true;
    Type(U"abcdefghi");
    blips.Stop();
    EXPECT_EQ(blips.QueuedBlips(), 0);
}

TEST_F(DialogueSFXManagerTest, SpeakersWithoutAVoiceUseTheGenericOne) {
    blips.InitializeNpc("Earl");
    EXPECT_EQ(blips.CurrentVoice(), earl.get());
    blips.InitializeNpc("Nobody");
    EXPECT_EQ(blips.CurrentVoice(), generic.get());
    blips.InitializeNpc("Earl");
    blips.Stop();
    EXPECT_EQ(blips.CurrentVoice(), generic.get());
}

} // namespace
