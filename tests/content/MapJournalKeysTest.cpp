#include "content/scenes/overworld/ScenesForest.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryWindowController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

// The map's and the journal's keys in the forest of a new game, pressed on the keyboard and the pad.
class MapJournalKeysTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        hub->currentSaveFileIndex = 1;
        EnterScene(content::ForestScene, 0.7f);
        StartPlay();
    }

    void Key(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
    }
    void Pad(const char* control) {
        inject.PressButton(control);
        world.StepFrames(1);
        inject.ReleaseButton(control);
        world.StepFrames(1);
    }
    bool MapOpen() const { return hub->mapController->isItOpen; }
    bool JournalOpen() const { return hub->jornalWindow->isItOpen; }
    // After a window has closed the hero walks again and may open the next one.
    void ExpectHeroFree(const char* what) {
        world.StepSeconds(0.6f);
        EXPECT_TRUE(hero->allowOpenUI()) << what;
        EXPECT_EQ(hero->playerInputID, "Player") << what;
    }
};

struct KeyCase {
    const char* what;
    engine::Key key;
    const char* pad; // the pad's control, or none
    bool map;        // false: the journal
};

TEST_F(MapJournalKeysTest, EachMapAndJournalKeyOpensItsWindowInTheWorldAndEscapeClosesIt) {
    const KeyCase cases[] = {
        {"M", engine::Key::M, nullptr, true},
        {"F2", engine::Key::F2, nullptr, true},
        {"left shoulder", engine::Key::M, "leftShoulder", true},
        {"J", engine::Key::J, nullptr, false},
        {"F3", engine::Key::F3, nullptr, false},
        {"right shoulder", engine::Key::J, "rightShoulder", false},
        {"K (the album)", engine::Key::K, nullptr, false},
    };
    for (const KeyCase& c : cases) {
        ASSERT_FALSE(MapOpen()) << c.what;
        ASSERT_FALSE(JournalOpen()) << c.what;
        if (c.pad)
            Pad(c.pad);
        else
            Key(c.key);
        EXPECT_EQ(MapOpen(), c.map) << c.what << " opens the map";
        EXPECT_EQ(JournalOpen(), !c.map) << c.what << " opens the journal";
        EXPECT_EQ(hero->playerInputID, "UI") << c.what;
        Key(engine::Key::Escape);
        EXPECT_FALSE(MapOpen()) << c.what << " closes on escape";
        EXPECT_FALSE(JournalOpen()) << c.what << " closes on escape";
        ExpectHeroFree(c.what);
    }
}

TEST_F(MapJournalKeysTest, TheJournalKeyOverTheOpenMapOpensNothingAndTheBagStillLeadsToBoth) {
    Key(engine::Key::M);
    ASSERT_TRUE(MapOpen());
    Key(engine::Key::F3);
    EXPECT_FALSE(JournalOpen()) << "no journal over the map";
    EXPECT_TRUE(MapOpen());
    Key(engine::Key::Escape);
    ExpectHeroFree("the map");

    Key(engine::Key::I);
    ASSERT_TRUE(hub->inventoryWindow->isItOpen);
    Key(engine::Key::F3);
    EXPECT_FALSE(hub->inventoryWindow->isItOpen);
    EXPECT_TRUE(JournalOpen()) << "the bag hands over to the journal once";
    Key(engine::Key::Escape);
    ExpectHeroFree("the journal from the bag");
}

TEST_F(MapJournalKeysTest, AZonePageTakesTheFirstEscapeAndTheFullMapTheSecond) {
    Key(engine::Key::M);
    ASSERT_TRUE(MapOpen());
    hub->mapController->ShowVillage();
    ASSERT_EQ(hub->mapController->ShownPage(), hub->mapController->villagePage.Get());
    Key(engine::Key::Escape);
    ASSERT_TRUE(MapOpen()) << "the first escape goes back to the full map";
    EXPECT_EQ(hub->mapController->ShownPage(), hub->mapController->fullMapPage.Get());
    Key(engine::Key::Escape);
    EXPECT_FALSE(MapOpen());
    ExpectHeroFree("the map");
    // A later escape, with the map closed and the bag open, must close only the bag.
    Key(engine::Key::I);
    ASSERT_TRUE(hub->inventoryWindow->isItOpen);
    Key(engine::Key::Escape);
    EXPECT_FALSE(hub->inventoryWindow->isItOpen);
    EXPECT_FALSE(MapOpen());
}

} // namespace
