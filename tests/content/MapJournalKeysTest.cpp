/*
 * Presses the map's and the journal's keys through the fixture and reads the hub's window
 * controllers to see which window opened, what it shows and whether escape closes it. Each test
 * also calls ExpectHeroFree after a window has closed, because a window can be gone and still hold
 * the hero. The pages' contents are compared with the fields and tables they are drawn from, so
 * most expectations follow the data when it changes.
 */
#include "activities/garden/FlowerTypePhases.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryWindowController.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishPageController.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/FlowersShopUIContainer.h"
#include "screens/journal/FlowersStoreUIController.h"
#include "screens/journal/FriendsPageController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "tests/content/ForestScreensTest.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The map's and the journal's keys in the forest of a new game, pressed on the keyboard and the pad.
class MapJournalKeysTest : public ForestScreensTest {
protected:
    bool MapOpen() const { return hub->mapController->isItOpen; }
    bool JournalOpen() const { return hub->jornalWindow->isItOpen; }
    // After a window has closed the hero walks again and may open the next one.
    void ExpectHeroFree(const char* what) {
        // The hero is not checked in the frame of the escape; 0.6 seconds are given for the
        // closing to run out and let go of him.
        world.StepSeconds(0.6f);
        std::string held;
        // The keys still holding the hero are gathered into the failure message, so a failed check
        // names who kept him.
        for (const std::string& key : hero->currentPlayerActionsCalls)
            held += key + " ";
        EXPECT_TRUE(hero->allowOpenUI()) << what << ": held by " << held;
        EXPECT_EQ(hero->playerInputID, "Player") << what;
    }
};

// One way to open a window. When pad is set the loop presses that control and ignores key, which
// then only notes the keyboard's equivalent.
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
        // Both windows must be shut before each press, otherwise a window left over from the
        // previous case would count as opened by this one.
        ASSERT_FALSE(MapOpen()) << c.what;
        ASSERT_FALSE(JournalOpen()) << c.what;
        if (c.pad)
            Button(c.pad);
        else
            Key(c.key);
        // The two checks together ask for exactly one window. For M, map is true, so the map must
        // be open and the journal shut; for J it is the reverse.
        EXPECT_EQ(MapOpen(), c.map) << c.what << " opens the map";
        EXPECT_EQ(JournalOpen(), !c.map) << c.what << " opens the journal";
        // With a window open the input belongs to the UI; ExpectHeroFree later asks for it to be
        // back at the player.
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
    // The journal's key must neither open a second window nor close the first, so the map is
    // checked again right after.
    EXPECT_FALSE(JournalOpen()) << "no journal over the map";
    EXPECT_TRUE(MapOpen());
    Key(engine::Key::Escape);
    ExpectHeroFree("the map");

    Key(engine::Key::I);
    ASSERT_TRUE(hub->inventoryWindow->isItOpen);
    Key(engine::Key::F3);
    // From the bag the same key is a handover: the bag closes and the journal opens on one press,
    // so a single escape is enough to return to the world.
    EXPECT_FALSE(hub->inventoryWindow->isItOpen);
    EXPECT_TRUE(JournalOpen()) << "the bag hands over to the journal once";
    Key(engine::Key::Escape);
    ExpectHeroFree("the journal from the bag");
}

TEST_F(MapJournalKeysTest, AZonePageTakesTheFirstEscapeAndTheFullMapTheSecond) {
    Key(engine::Key::M);
    ASSERT_TRUE(MapOpen());
    // The village page is opened by a direct call, not by a click, so only the escape's two steps
    // are under test: zone page to full map, then full map to closed.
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
    // The zone page has already been left once here, so an escape handler the map forgot to drop
    // would show itself while the bag is open.
    ASSERT_TRUE(hub->inventoryWindow->isItOpen);
    Key(engine::Key::Escape);
    EXPECT_FALSE(hub->inventoryWindow->isItOpen);
    EXPECT_FALSE(MapOpen());
}

TEST_F(MapJournalKeysTest, TheMapMarksTheHeroInTheForestAndTheJournalShowsItsPages) {
    Key(engine::Key::M);
    ASSERT_TRUE(MapOpen());
    MapWindowController& map = *hub->mapController;
    ASSERT_NE(map.ZadIndicator(), nullptr);
    EXPECT_TRUE(map.ZadIndicator()->ActiveInHierarchy()) << "the hero's mark shows in the forest";
    // The mark is compared with the controller's own forest position, so moving that position does
    // not break the check; only its place south of the village is fixed below.
    EXPECT_FLOAT_EQ(map.zadPos->anchoredPosition.x, map.zadPosWhenForest.x);
    EXPECT_FLOAT_EQ(map.zadPos->anchoredPosition.y, map.zadPosWhenForest.y);
    EXPECT_LT(map.zadPosWhenForest.y, map.zadPosWhenVillage.y)
        << "the forest's road runs north into the village";
    Key(engine::Key::Escape);
    ExpectHeroFree("the map");

    Key(engine::Key::J);
    ASSERT_TRUE(JournalOpen());
    JornalWindowController& journal = *hub->jornalWindow;
    ASSERT_TRUE(journal.frindsPage);
    EXPECT_TRUE(journal.frindsPage->GetObject().ActiveInHierarchy());
    // The first entry stands for the whole list; in a new game its photo must still be the
    // placeholder sprite.
    const FriendsObjectJornal& first = journal.frindsPage->Elements.front();
    EXPECT_TRUE(first.slot->ActiveInHierarchy()) << "the village's friends are listed";
    EXPECT_EQ(first.NpcPhoto->sprite, journal.interogationSprite) << "not met yet";
    // Changing the label must also hide the page shown before, which is why the friends' page is
    // checked again.
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Fishing));
    ASSERT_TRUE(journal.fishesPage);
    EXPECT_FALSE(journal.frindsPage->GetObject().ActiveInHierarchy());
    const FishJornalObject& fish = journal.fishesPage->elements.front();
    EXPECT_TRUE(fish.slot->ActiveInHierarchy());
    ASSERT_NE(fish.fishImgeContainer->sprite, nullptr) << "the fish's own picture";
    // Only the red channel is compared, so a difference in green, blue or alpha would go unnoticed
    // here.
    EXPECT_EQ(fish.fishImgeContainer->color.r, fish.lockedColor.r) << "in the colour of a fish not caught";
    Key(engine::Key::Escape);
    ExpectHeroFree("the journal");
}

TEST_F(MapJournalKeysTest, ThePedestalByTheFlowerSellerOpensTheStoreWithTheDaysToGrow) {
    EnterScene(content::VillageScene, 0.7f);
    StartPlay();
    engine::Object* pedestal = world.runtime.Find("FlowersStorePedestal");
    ASSERT_NE(pedestal, nullptr);
    const engine::Vector3 at = pedestal->transform.Position();
    // The hero is set 0.6 below the pedestal and given two frames there before the interaction
    // starts, so that the pedestal can come within his reach first.
    hero->GetObject().transform.SetPosition({at.x, at.y - 0.6f, 0.0f});
    world.StepFrames(2);
    hero->Interaction()->StartInteraction();
    world.StepFrames(1);
    FlowersStoreUIController* store = hub->flowerUIController.Get();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isItOpen);
    // The store's entries are read from the journal window's flower shop page, although the
    // store's own controller is what reports being open.
    const FlowersShopUI& first = hub->jornalWindow->flowersShopPage->elements.front();
    EXPECT_TRUE(first.slot->ActiveInHierarchy());
    EXPECT_NE(first.flowerImage->sprite, nullptr);
    // The text is in days with one decimal: 5 hours / 24 = 0.208, shown as 0.2.
    EXPECT_EQ(first.textDaysToFullyGrow->text, "0.2") << "the sunflower grows in 5 hours";
    Key(engine::Key::Escape);
    EXPECT_FALSE(store->isItOpen);
    ExpectHeroFree("the flower store");
}

TEST_F(MapJournalKeysTest, TheFarmingTabPagesEveryCutPlantTheGardenGrows) {
    Key(engine::Key::J);
    ASSERT_TRUE(JournalOpen());
    JornalWindowController& journal = *hub->jornalWindow;
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Farming));
    ASSERT_TRUE(journal.flowersPage);
    ASSERT_TRUE(hub->flowerController && hub->flowerController->fishesData);
    // Every colour of every plant of the hub's plant table, once, in its order.
    std::vector<int> grown;
    // The expected list is built from the garden's own table, and variants without a cut plant are
    // skipped, so a new flower needs no change here. Order matters, because the page is compared
    // index by index.
    for (const FlowersTypes& type : hub->flowerPhases->typesOfFlowers)
        for (const FlowerStages& variant : type.flowerStages)
            if (variant.plantAlone) grown.push_back(variant.plantAlone->id);
    const std::vector<CaptureFishesData::Fish>& listed = hub->flowerController->fishesData->Fishes;
    // Equal sizes are asserted before the loop, since it indexes both lists with the same i and
    // would otherwise run past the shorter one.
    ASSERT_EQ(listed.size(), grown.size());
    ASSERT_GE(grown.size(), 3u) << "the sunflower and both tulips";
    const std::vector<FishJornalObject>& slots = journal.flowersPage->elements;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        // Slots beyond the number of plants must be hidden. With three plants, slots 0 to 2 are
        // filled and slot 3 onwards is only checked for being inactive.
        const bool used = i < grown.size();
        EXPECT_EQ(slots[i].slot->ActiveInHierarchy(), used);
        if (!used) continue;
        EXPECT_EQ(listed[i].saveIndex, grown[i]);
        ASSERT_NE(slots[i].fishImgeContainer->sprite, nullptr);
        EXPECT_EQ(slots[i].fishImgeContainer->sprite, listed[i].fishitemData->Sprite())
            << "the cut plant's picture";
        EXPECT_EQ(slots[i].fishImgeContainer->color.r, slots[i].lockedColor.r) << "not grown yet";
    }
    // Were there more plants than slots, the loop above would miss the surplus; the last-page flag
    // is what shows that nothing is left over.
    EXPECT_TRUE(journal.flowerCursor.last) << "one page holds them";
    // Pages count from 1, and turning forward from the last page must leave the cursor where it
    // is.
    journal.ChangePage(true);
    EXPECT_EQ(journal.flowerCursor.page, 1);
    Key(engine::Key::Escape);
    ExpectHeroFree("the journal");
}

} // namespace
