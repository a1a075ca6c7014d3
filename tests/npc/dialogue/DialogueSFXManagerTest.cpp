/*
 * Feeds characters to the dialogue blip manager and checks how many blips they start or queue,
 * which voice is used and how the queue empties over time. DoSound counts characters; a blip that
 * falls due plays at once or, while another sounds, waits in numberOfAudiosToPlay until the world
 * has stepped far enough. The fixture adds the busy sources to the waiting blips, so a blip is
 * counted in either place. The last two tests look at the voice lookup and the single instance
 * without the fixture.
 */
#include "npc/dialogue/DialogueSFXManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "npc/dialogue/DialogueSFXConfiguration.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the voice a single clip, so the length of a blip is known whatever the manager picks. The
// offset is taken off that length when the next blip is timed.
NpcSfxConfiguration VoiceOf(const std::string& npc, float blipSeconds, float offset = 0.0f) {
    NpcSfxConfiguration voice;
    voice.npc = npc;
    voice.settings.id = npc;
    voice.settings.clips = {SoundRig::Clip(npc, blipSeconds)};
    voice.clipLengthOffset = offset;
    return voice;
}

// The blips sound through the sound service; each holds a pooled source until half a second after
// it ends, so the sources taken count the blips played in a short stretch.
class DialogueSFXManagerTest : public ::testing::Test {
protected:
    SoundRig rig{16, 0.05f};
    std::shared_ptr<DialogueSFXConfiguration> voices = std::make_shared<DialogueSFXConfiguration>();
    DialogueSFXManager& blips = rig.world.CreateObject("DialogueBox").AddComponent<DialogueSFXManager>();

    void SetUp() override {
        voices->genericNpc = VoiceOf("Generic", 0.1f);
        voices->configuration = {VoiceOf("NPC_DOG_01", 0.1f)};
        // The manager was created before it had any voices. Stop below puts the generic voice in
        // place, so this assignment has to come first.
        blips.configuration = voices;
        rig.world.StepFrames(1); // game time past 0, so the first blip is due at once
        blips.Stop();
    }
    // Blips played plus blips waiting.
    int Blips() const { return rig.BusyCount() + blips.numberOfAudiosToPlay; }
    void Type(std::u32string_view text) {
        for (char32_t c : text)
            blips.DoSound(c);
    }
};

TEST_F(DialogueSFXManagerTest, HiYouCountsFiveLettersAndBlipsAtTheIAndAtTheOOrTheU) {
    // Whichever way the 2-or-3 draws fall, the first blip comes with the i and the second with the
    // o or the u; the comma, the blank and the exclamation mark count for nothing.
    bool sawO = false, sawU = false;
    // The seed fixes the draws of one round. Two dozen rounds have to show both outcomes, which
    // the last check demands.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        engine::Random::Seed(seed);
        blips.Stop();
        rig.world.StepSeconds(1.0f); // the sources of the last round are free again
        ASSERT_EQ(Blips(), 0);
        const std::u32string line = U"Hi, you!";
        std::vector<int> after;
        for (char32_t c : line) {
            blips.DoSound(c);
            after.push_back(Blips());
        }
        // The entries follow H, i, comma, blank, y, o, u and the exclamation mark. After the blip
        // at the i, a draw of 2 counts y and o, a draw of 3 counts y, o and u, so the total
        // reaches 2 at the sixth or at the seventh entry.
        const std::vector<int> withO = {0, 1, 1, 1, 1, 2, 2, 2};
        const std::vector<int> withU = {0, 1, 1, 1, 1, 1, 2, 2};
        EXPECT_TRUE(after == withO || after == withU) << "seed " << seed;
        sawO |= after == withO;
        sawU |= after == withU;
        EXPECT_EQ(rig.BusyCount(), 1) << "the second waits for the first to end";
    }
    EXPECT_TRUE(sawO && sawU) << "both draws were tried";
}

TEST_F(DialogueSFXManagerTest, PunctuationAndBlanksNeverBlip) {
    Type(U"...?!?!.,; ;,");
    EXPECT_EQ(Blips(), 0);
    EXPECT_EQ(blips.currentCharacterCount, 0);
    // Other punctuation, digits and letters all count.
    Type(U"-1");
    // Two counted characters bring the first blip, just as H and i do.
    EXPECT_EQ(Blips(), 1);
}

TEST_F(DialogueSFXManagerTest, SwitchedOffNothingIsEverQueued) {
    voices->disableDialogueSfx = true;
    Type(U"abcdefghijklmnop");
    EXPECT_EQ(Blips(), 0);
    // The count must stand still as well; otherwise letters typed while switched off would bring
    // the first blip forward once the sounds are on again.
    EXPECT_EQ(blips.currentCharacterCount, 0);
}

TEST_F(DialogueSFXManagerTest, AQueuedBlipStartsTheOffsetBeforeTheLastEnds) {
    voices->configuration = {VoiceOf("NPC_OWL_01", 0.3f, 0.1f)};
    blips.InitializeNpc("NPC_OWL_01");
    Type(U"abcdefgh"); // at least two blips: one plays, the rest wait
    ASSERT_EQ(rig.BusyCount(), 1);
    ASSERT_GE(blips.numberOfAudiosToPlay, 1);
    const float first = engine::Time::UnscaledTime();
    // A clip of 0.3 s less the offset of 0.1 s makes the next blip due 0.2 s after the first. At
    // 0.15 s one source is taken; at 0.25 s there are two, with the first blip still sounding.
    EXPECT_NEAR(blips.timeOfNextSound, first + 0.2f, 1e-4f);
    rig.world.StepSeconds(0.15f);
    EXPECT_EQ(rig.BusyCount(), 1);
    rig.world.StepSeconds(0.1f);
    EXPECT_EQ(rig.BusyCount(), 2) << "the next blip starts 0.2 s after the first";
}

TEST_F(DialogueSFXManagerTest, BlipsGoOnWhileTheGameIsPaused) {
    Type(U"abcdefgh");
    const int waiting = blips.numberOfAudiosToPlay;
    ASSERT_GE(waiting, 1);
    // Scaled time stands still from here, so a queue timed by it would not shrink. The scale is
    // global and has to be set back before the next test.
    engine::Time::SetTimeScale(0.0f);
    rig.world.StepSeconds(0.3f);
    EXPECT_LT(blips.numberOfAudiosToPlay, waiting)
        << "the typewriter's clock is unscaled, and so are the blips";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DialogueSFXManagerTest, StopDropsTheQueueAndTheNextLineCountsFromNoughtWithTheGenericVoice) {
    blips.InitializeNpc("NPC_DOG_01");
    EXPECT_EQ(blips.currentNpcConfiguration.Npc(), "NPC_DOG_01");
    Type(U"abcdefghijk");
    EXPECT_GT(blips.numberOfAudiosToPlay, 0);
    blips.Stop();
    EXPECT_EQ(blips.numberOfAudiosToPlay, 0);
    EXPECT_EQ(blips.currentCharacterCount, 0);
    EXPECT_FLOAT_EQ(blips.timeOfNextSound, 0.0f);
    EXPECT_EQ(blips.currentNpcConfiguration.Npc(), "Generic");
    // One second frees the sources of the blips already played; without it Blips would still count
    // them.
    rig.world.StepSeconds(1.0f);
    blips.DoSound(U'a');
    EXPECT_EQ(Blips(), 0) << "one letter is not enough";
}

TEST_F(DialogueSFXManagerTest, ASpeakerWithoutAVoiceOfItsOwnSpeaksGenericWithAWarning) {
    blips.InitializeNpc("NPC_PIG_01");
    EXPECT_EQ(blips.currentNpcConfiguration.Npc(), "Generic");
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Warning,
                                       "There is no configuration for NPC: NPC_PIG_01, using generic sfx."));
}

TEST(DialogueSFXConfigurationTest, ASpeakerListedTwiceKeepsItsFirstVoiceAndIsReportedOnce) {
    engine::LogCapture log;
    DialogueSFXConfiguration voices;
    // The two dog entries differ in their offset, 0.01 against 0.02, which tells which one won.
    // Two requests with a single message show that the duplicate is not reported again on each
    // lookup.
    voices.configuration = {VoiceOf("NPC_DOG_01", 0.1f, 0.01f), VoiceOf("NPC_CAT_01", 0.1f),
                            VoiceOf("NPC_DOG_01", 0.2f, 0.02f)};
    EXPECT_FLOAT_EQ(voices.GetSFXConfigurationFromNPC("NPC_DOG_01").ClipLengthOffset(), 0.01f);
    EXPECT_FLOAT_EQ(voices.GetSFXConfigurationFromNPC("NPC_DOG_01").ClipLengthOffset(), 0.01f);
    EXPECT_EQ(voices.ConfigurationDictionary().size(), 2u);
    EXPECT_EQ(log.Count("Duplicate configuration for NPC: NPC_DOG_01"), 1);
}

TEST(DialogueSFXManagerInstanceTest, TheFirstManagerMadeStaysTheInstance) {
    TestWorld world;
    DialogueSFXManager& first = world.Spawn<DialogueSFXManager>();
    world.Spawn<DialogueSFXManager>();
    EXPECT_EQ(DialogueSFXManager::Instance(), &first);
    // The second manager does not move up when the first one goes: the instance becomes null. The
    // frame lets the destruction take effect.
    engine::Destroy(first.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(DialogueSFXManager::Instance(), nullptr);
}

} // namespace
