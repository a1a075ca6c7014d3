/*
 * Follows the opening of the lakes through the built scenes: the song at the falls, the falls and
 * the inflow once the save says the lakes are open, and the guide's visit cut short by a return to
 * the title. The scenes take their state from SaveData, so areLakesUnlocked is set before a scene
 * is entered. A separate test compares the guide's dialogue with the English text file.
 */
#include "activities/music/WindowMusicController.h"
#include "content/data/GuideEvents.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "tests/content/PackRoadTest.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class LakesUnlockSceneTest : public PackRoadTest {
protected:
    // False both for an object that is not found and for one that is inactive, itself or through a
    // parent.
    bool Shown(const char* name) {
        const engine::Object* object = world.runtime.Find(name);
        return object && object->ActiveInHierarchy();
    }
    // Puts the hero right on the Waterfall object and gives the scene 0.3 seconds to notice him.
    void StandAtTheFalls() {
        const engine::Object* spot = world.runtime.Find("Waterfall");
        ASSERT_NE(spot, nullptr);
        const engine::Vector3 at = spot->transform.Position();
        hero->GetObject().transform.SetPosition({at.x, at.y, 0.0f});
        world.StepSeconds(0.3f);
    }
};

TEST_F(LakesUnlockSceneTest, TheEarthquakeSongAtTheFallsBreaksTheRocksAndOpensTheLakes) {
    EnterScene(content::MountainScene, 1.0f);
    StartPlay();
    EXPECT_TRUE(Shown("WaterfallDry"));
    EXPECT_FALSE(Shown("WaterfallFlow"));
    StandAtTheFalls();
    // The event is raised directly, without playing the song, and only once the hero stands at the
    // falls.
    WindowMusicController::EarthquakeEvent.Invoke();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(hero->IsHeld("WaterfallBreaking"));
    // By now 15 seconds have passed since the song: the hero was held after the first, and the
    // whole sequence must be over by the last.
    world.StepSeconds(14.0f);
    EXPECT_EQ(SaveData::current().areLakesUnlocked, 1);
    EXPECT_TRUE(Shown("WaterfallFlow"));
    EXPECT_FALSE(Shown("WaterfallDry"));
    EXPECT_FALSE(hero->IsHeld("WaterfallBreaking"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Info, "Coronya walks in for event 21"));
}

TEST_F(LakesUnlockSceneTest, WithTheLakesOpenTheFallsRunAndNothingListensForTheSong) {
    SaveData::current().areLakesUnlocked = 1;
    EnterScene(content::MountainScene, 1.0f);
    StartPlay();
    // Counted before the hero walks up and compared afterwards, so the test shows that his arrival
    // adds no listener, however many others the event already has.
    const int listeners = WindowMusicController::EarthquakeEvent.ListenerCount();
    StandAtTheFalls();
    EXPECT_EQ(WindowMusicController::EarthquakeEvent.ListenerCount(), listeners);
    EXPECT_TRUE(Shown("WaterfallFlow"));
    EXPECT_FALSE(Shown("WaterfallDry"));
    WindowMusicController::EarthquakeEvent.Invoke();
    // In the test above the hero is held within one second of the song, so two seconds are enough
    // to see that nothing starts.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(hero->IsHeld("WaterfallBreaking"));
}

TEST_F(LakesUnlockSceneTest, TheLakesInflowRunsOnlyOnceTheLakesAreOpen) {
    for (const int open : {0, 1}) {
        SCOPED_TRACE(open);
        SaveData::current().areLakesUnlocked = open;
        EnterScene(content::LakeScene, 1.0f);
        EXPECT_EQ(Shown("InflowRunning"), open == 1);
        EXPECT_EQ(Shown("InflowDry"), open == 0);
        // Leaving for the forest makes the second pass enter the lake scene anew, with the changed
        // save value.
        EnterScene(content::ForestScene, 0.5f);
    }
}

// A return to the title while she is there: the hub and she go together, the hero's keys with them.
TEST_F(LakesUnlockSceneTest, AReturnToTheTitleMidVisitTearsHerDownCleanly) {
    EnterScene(content::MountainScene, 1.0f);
    StartPlay();
    ASSERT_NE(hub->coronyaEventController.Get(), nullptr);
    hub->coronyaEventController->CallCoronyaEvent("10");
    world.StepSeconds(3.0f);
    // Asserted so that the return to the title really falls in the middle of her visit; otherwise
    // the teardown would prove nothing.
    ASSERT_TRUE(hero->IsHeld("CoronyaIRLEvent"));
    // After this only the log is read, since the hub and the hero may no longer exist.
    EnterScene(content::ResetScene, 3.0f);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Info, "Coronya walks in for event 10"));
}

TEST(GuideEventsContentTest, EveryLineOfTheGuideHasItsEnglishText) {
    std::set<std::string> keys;
    // If the file cannot be opened the set of keys stays empty, and the key check then fails for
    // each line of dialogue.
    std::ifstream english(std::filesystem::path(ZAD_TEST_SOURCE_DIR) / "content" / "text" / "English.txt");
    for (std::string line; std::getline(english, line);)
        keys.insert(line.substr(0, line.find('\t')));
    const std::shared_ptr<CoronyaEventsData> events = content::GuideEvents();
    ASSERT_NE(events->Find("10"), nullptr);
    // The visit test above calls event "10" and waits for her to appear in person, which rests on
    // this type.
    EXPECT_EQ(events->Find("10")->eventType, CoronyaEventsData::MessageEventType::IRL);
    for (const CoronyaEventsData::Event& event : events->Events)
        for (const auto* lines : {&event.IRLDialogs, &event.MirrorDialogs})
            for (const CoronyaEventsData::Dialog& line : *lines) {
                // Runs for the lines of both lists of an event, the visit's and the mirror's, so a
                // new line needs its text and a head sprite in either.
                EXPECT_TRUE(keys.count(line.DialogKey)) << line.DialogKey;
                EXPECT_NE(line.HeadSprite, nullptr) << line.DialogKey;
            }
}

} // namespace
