/*
 * Checks how the hub changes the world's clock and the saved progress, along with its glass state,
 * music fade and quest pictures. The hub and its clock are built together in SetUp without a hero,
 * and tests call the hub directly. Results are read back from the clock, from the hub's own flags
 * or from SaveData::current(). That record is shared, so it is dropped before and after each test.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/audio/SettingsManager.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class GameControllerWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropped before the hub is built, so that nothing the hub reads while starting comes from
        // an earlier test's progress.
        SaveData::current(nullptr);
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        clock = &hubObject.AddComponent<TimeController>();
        // The hour the berry test counts on: its first call must find the clock at 15, not at
        // noon.
        clock->startingHours = 15;
        hub = &hubObject.AddComponent<GameController>();
        hub->timeController = clock;
        hub->clockUI = &world.CreateObject("ClockUI");
        hub->startFragmentsUI = &world.CreateObject("Stars");
        // Starts hidden, so that only the swap to the stars can make it active.
        hub->startFragmentsUI->SetActive(false);
        world.runtime.EndBuild();
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    TimeController* clock = nullptr;
    GameController* hub = nullptr;
};

// The cinematic flag is still unset, so the mode stops the clock at hour 0 and is saved, but the
// clock display stays and the chapter four scene is requested.
TEST_F(GameControllerWorldTest, AlwaysNightBeforeTheStarCinematicKeepsTheClockAndAsksForChapterFour) {
    hub->EnableAlwaysNightMode();
    EXPECT_TRUE(hub->isAlwaysNightMode);
    EXPECT_EQ(SaveData::current().isAlwaysNightModeEnabled, 1);
    EXPECT_EQ(clock->CurrentHours(), 0);
    EXPECT_FALSE(clock->Enabled());
    EXPECT_TRUE(hub->clockUI->ActiveSelf());
    EXPECT_TRUE(hub->showChapter4Scene);
}

TEST_F(GameControllerWorldTest, AlwaysNightAfterTheStarCinematicSwapsClockForStars) {
    // Must be set before the mode is enabled, because the hub chooses between the two outcomes
    // during that call.
    SaveData::current().ezraCinematicStarsShowed = 1;
    hub->EnableAlwaysNightMode();
    EXPECT_FALSE(hub->clockUI->ActiveSelf());
    EXPECT_TRUE(hub->startFragmentsUI->ActiveSelf());
    EXPECT_FALSE(hub->showChapter4Scene);
}

// The star count is forced to 3 whatever it was, here 1. The event fires once over the whole
// enable and disable pair.
TEST_F(GameControllerWorldTest, DisablingAlwaysNightRestartsTheDayAtSevenWithAllStars) {
    int notices = 0;
    engine::Subscription listener = hub->OnDisableAlwaysNightMode.Subscribe([&] { ++notices; });
    hub->EnableAlwaysNightMode();
    SaveData::current().starFragmentsCollected = 1;
    hub->DisableAlwaysNightMode();
    EXPECT_EQ(SaveData::current().starFragmentsCollected, 3);
    EXPECT_EQ(clock->CurrentHours(), 7);
    EXPECT_TRUE(clock->Enabled());
    EXPECT_FALSE(clock->isAlwaysNightMode);
    EXPECT_EQ(notices, 1);
    // Shows that the clock really runs again and is not merely marked as enabled: 61 s are enough
    // to take it from 7 to 8.
    world.StepSeconds(61.0f);
    EXPECT_EQ(clock->CurrentHours(), 8);
}

// The hour passed in does not decide; the clock does. Passing 12 while the clock reads 15 keeps
// the bush collected, and passing 3 while it reads 12 resets it.
TEST_F(GameControllerWorldTest, BerriesResetOnlyWhenTheClockReadsNoon) {
    SaveData::current().BerriesBushes = {{"bush", 1}};
    hub->CleanAllBerriesSaveData(12); // the clock says 15
    EXPECT_EQ(SaveData::current().BerriesBushes[0].collected, 1);
    clock->SetTime(12);
    hub->CleanAllBerriesSaveData(3);
    EXPECT_EQ(SaveData::current().BerriesBushes[0].collected, 0);
}

// The repeated name is dropped, so the final 5 is one "Fishes" plus the four sections added in the
// loop.
TEST_F(GameControllerWorldTest, JournalSectionsAreAddedOnce) {
    hub->CompleteJournalSection("Fishes");
    hub->CompleteJournalSection("Fishes");
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    for (const char* section : {"Songs", "Treasures", "Garden", "Selfies"})
        hub->CompleteJournalSection(section);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted.size(), 5u);
}

// The argument is the size of the catalogue. With 19 of 20 unlocked, indexes 0 to 18, nothing is
// recorded; unlocking index 19 completes the section.
TEST_F(GameControllerWorldTest, SelfiesCompleteWithTheLastOfTheCatalogue) {
    SaveData::current().SelfiesSaveData.resize(20);
    for (int i = 0; i < 19; ++i)
        SaveData::current().SelfiesSaveData[static_cast<std::size_t>(i)].isUnlocked = 1;
    hub->CheckSelfies(20);
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty());
    SaveData::current().SelfiesSaveData[19].isUnlocked = 1;
    hub->CheckSelfies(20);
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Selfies");
}

// With a size of 0, "all unlocked" would hold trivially and complete the section, so the hub logs
// the case and adds nothing.
TEST_F(GameControllerWorldTest, AnEmptySelfieCatalogueCompletesNothing) {
    hub->CheckSelfies(0);
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty());
    EXPECT_TRUE(world.log.Contains("selfie catalogue is empty"));
}

// The golden flag is read when the events are initialised, so it has to be set first. From then on
// the normal pair is ignored, and after EndGlassEvents the golden pair is no longer heard either.
TEST_F(GameControllerWorldTest, GlassStateFollowsThePairChosenByTheGoldenFlag) {
    SaveData::current().isGoldenGlassOnBag = 1;
    hub->InitializeGlassEvents();
    hub->normalGlassOpened.Invoke();
    EXPECT_FALSE(hub->IsGlassActive());
    hub->goldenGlassOpened.Invoke();
    EXPECT_TRUE(hub->IsGlassActive());
    hub->goldenGlassClosed.Invoke();
    EXPECT_FALSE(hub->IsGlassActive());
    hub->EndGlassEvents();
    hub->goldenGlassOpened.Invoke();
    EXPECT_FALSE(hub->IsGlassActive());
}

// There is no hero in this fixture, so the hub must track the bubble's time without one. The saved
// flag is separate from that timer and is cleared only by the hide call.
TEST_F(GameControllerWorldTest, ASecondMirrorNoticeKeepsTheBubbleUpForItsOwnTime) {
    hub->ShowMirrorNotification();
    world.StepSeconds(1.0f);
    hub->ShowMirrorNotification();
    world.StepSeconds(2.0f); // 3 s after the first
    EXPECT_TRUE(hub->IsMirrorBubbleShown());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hub->IsMirrorBubbleShown());
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 1); // stays until hidden
    hub->HideMirrorNotification();
    EXPECT_EQ(SaveData::current().showingMirrorNotification, 0);
}

TEST_F(GameControllerWorldTest, MusicFadeEndsAtTheClampedTargetAndZeroLengthSetsItAtOnce) {
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>();
    mixer->ExposeParameter("MusicVolume", 0.0f);
    world.runtime.BeginBuild(&world.TestScene());
    world.CreateObject("Settings").AddComponent<SettingsManager>().mixer = mixer;
    world.runtime.EndBuild();
    world.StepFrames(1);
    // Put back to 0 after the frame, so the fade starts from a known level whatever the settings
    // object did on starting.
    mixer->SetFloat("MusicVolume", 0.0f);

    // A target of 0 has no finite decibel value, so it is clamped. The expected -80 dB fits a
    // floor of 0.0001, as 20 * log10(0.0001) = -80, while a target of 1 gives 0 dB.
    hub->StartFadeMusic("MusicVolume", 1.0f, 0.0f);
    world.StepSeconds(1.2f);
    // Starts at a value neither check expects, so a read that wrote nothing could not pass.
    float decibels = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_NEAR(decibels, -80.0f, 0.01f);

    // No time is stepped after this call: with a zero length the level must already be set when it
    // returns.
    hub->StartFadeMusic("MusicVolume", 0.0f, 1.0f);
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_NEAR(decibels, 0.0f, 0.001f);
}

// Three separate sprite objects compared by pointer, so a mix-up between types fails even though
// their contents are alike.
TEST_F(GameControllerWorldTest, QuestSpritesByType) {
    hub->regularQuestSprite = std::make_shared<engine::Sprite>();
    hub->silverQuestSprite = std::make_shared<engine::Sprite>();
    hub->goldQuestSprite = std::make_shared<engine::Sprite>();
    EXPECT_EQ(hub->GetQuestTypeSprite(Enums::TypeOfQuestImage::SilverStar), hub->silverQuestSprite);
    EXPECT_EQ(hub->GetQuestTypeSprite(Enums::TypeOfQuestImage::GoldenStar), hub->goldQuestSprite);
    EXPECT_EQ(hub->GetQuestTypeSprite(Enums::TypeOfQuestImage::Regular), hub->regularQuestSprite);
}

} // namespace
