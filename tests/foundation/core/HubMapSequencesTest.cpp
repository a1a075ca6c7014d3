/*
 * Plays the hub's map sequences on a stepped clock and checks what is shown, saved and allowed at
 * chosen moments. A test starts one sequence on the hub, advances the world to just past a stage,
 * then reads the map, the hero and the save record. Time adds up through a test, so its checks
 * depend on their order and on the steps above them. While a sequence holds the map open, the
 * player can't close it or lacks the exit buttons, and the hero's control comes back by the end.
 */
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "screens/map/MapWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The hub's sequences that show the map, with a map that has its zone buttons, clouds, pages and
// one freed villager's marker per zone page.
class HubMapSequencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        MapWindowController& built = *rig.map;
        built.fullMapPage = &world.CreateObject("FullMap");
        built.villagePage = &world.CreateObject("VillagePage");
        built.forestPage = &world.CreateObject("ForestPage");
        built.beachPage = &world.CreateObject("BeachPage");
        built.buttonExit = &world.CreateObject("Exit");
        built.buttonExitFullMap = &world.CreateObject("BackToFullMap");
        // These point at the map's own fields, so the loop below fills the fields themselves. The
        // eight objects are named Button0 to Button7.
        engine::Ref<engine::Object>* buttons[] = {&built.buttonBeachSelect,     &built.buttonDesertSelect,
                                                  &built.buttonMountainsSelect, &built.buttonSwampSelect,
                                                  &built.buttonJungleSelect,    &built.buttonVillageSelect,
                                                  &built.buttonTowerSelect,     &built.buttonForestSelect};
        int i = 0;
        for (engine::Ref<engine::Object>* button : buttons)
            *button = &world.CreateObject("Button" + std::to_string(i++));
        // Tests look clouds up by zone number, so the list needs one entry per zone in order; the
        // swamp is entry 3.
        for (int zone = 0; zone < MapWindowController::ZoneCount; ++zone)
            built.zoneClouds.emplace_back(&world.CreateObject("Clouds" + std::to_string(zone)));
        // Index 21 is used again for the Pig on the village page in the last test, so a save index
        // alone does not single out one marker.
        built.npcForest.push_back({&world.CreateObject("Mouse"), 21, {}, {}});
        built.npcForest.push_back({&world.CreateObject("Owl"), 30, {}, {}});
        built.markersCoronyaEvent16.emplace_back(&world.CreateObject("Marker16"));
        // Hidden at the start, so that finding it active later proves the sequence turned it on.
        built.markersCoronyaEvent16.front()->SetActive(false);
    }

    // The order of these members matters: the rig is built on the world, and the two references
    // bind to what the rig has made. With frames of 0.05 s, a step of 1.6 s is 32 frames.
    TestWorld world{0.05f};
    HubRig rig{world, {.menus = true}};
    GameController& hub = *rig.hub;
    MapWindowController& map = *rig.map;
};

TEST_F(HubMapSequencesTest, AZoneUnlockShowsTheMapClearsTheCloudsAndLeavesItOpenForThePlayer) {
    hub.UnlockSwampZone();
    EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf()) << "the menus go first";
    world.StepSeconds(1.6f);
    ASSERT_TRUE(map.isItOpen) << "opened although the menus, the map's input among them, are hidden";
    EXPECT_FALSE(map.canCloseWindow);
    EXPECT_TRUE(rig.hero->controlsStopped);
    EXPECT_TRUE(map.zoneClouds[3]->ActiveSelf());
    // Now 2.7 s after the call. The clouds were still there at 1.6 s, so they clear between the
    // two checks.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(map.zoneClouds[3]->ActiveSelf()) << "the swamp's clouds clear";
    EXPECT_TRUE(map.buttonSwampSelect->ActiveSelf());
    // At 5.8 s the unlock is in the save record and the hero can move again.
    world.StepSeconds(3.1f);
    EXPECT_EQ(SaveData::current().mapSaveData.swampUnlocked, 1);
    EXPECT_TRUE(map.canCloseWindow);
    EXPECT_FALSE(rig.hero->controlsStopped);
    EXPECT_TRUE(map.isItOpen) << "the player closes it";
    map.CloseWindow();
    EXPECT_FALSE(rig.hero->IsHeld(MapWindowController::HeroKey));
    EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
}

TEST_F(HubMapSequencesTest, TheGuideMarkersShowOnAMapWithoutZoneButtons) {
    hub.OpenMapForMarkers(2);
    world.StepSeconds(0.1f);
    ASSERT_TRUE(map.isItOpen);
    EXPECT_FALSE(map.buttonVillageSelect->ActiveSelf());
    EXPECT_FALSE(map.buttonTowerSelect->ActiveSelf());
    world.StepSeconds(1.5f);
    EXPECT_TRUE(map.markersCoronyaEvent16.front()->ActiveSelf());
    EXPECT_EQ(SaveData::current().CoronyaMarker16_01, 1);
    EXPECT_FALSE(map.canCloseWindow);
    // The sequence has had 3.2 s in all (0.1 + 1.5 + 1.6). The marker was already recorded at 1.6
    // s, before closing was allowed.
    world.StepSeconds(1.6f);
    EXPECT_TRUE(map.canCloseWindow);
    EXPECT_EQ(rig.hero->playerInputID, "UI");
    map.CloseWindow();
    EXPECT_EQ(rig.hero->playerInputID, "Player");
}

TEST_F(HubMapSequencesTest, AMapThatDoesNotOpenForTheMarkersLeavesTheHeroHisKeys) {
    // An inactive map object stands for a map that can't open.
    map.GetObject().SetActive(false);
    hub.OpenMapForMarkers(1);
    // As long as the whole marker sequence takes in the test above, so a late switch to the UI
    // keys would be caught too.
    world.StepSeconds(3.2f);
    EXPECT_FALSE(map.isItOpen);
    EXPECT_NE(rig.hero->playerInputID, "UI");
}

TEST_F(HubMapSequencesTest, AFreedVillagersMarkerShowsOnItsZonePageAndTheMapClosesAfter) {
    // Zone and save index together choose the marker: Village and 21 mean the Pig, while the Dog
    // with 22 must stay hidden throughout.
    hub.lastNPCRescuedZone = TowerData::Stages::Village;
    hub.lastNPCRescuedSaveIndex = 21;
    map.npcVillage.push_back({&world.CreateObject("Pig"), 21, {}, {}});
    map.npcVillage.push_back({&world.CreateObject("Dog"), 22, {}, {}});
    hub.OpenMapHighlightQuest();
    world.StepSeconds(0.1f);
    ASSERT_TRUE(map.isItOpen);
    EXPECT_FALSE(map.buttonExit->ActiveSelf());
    EXPECT_FALSE(map.buttonExitFullMap->ActiveSelf());
    world.StepSeconds(2.2f);
    EXPECT_EQ(map.ShownPage(), map.villagePage.Get()) << "the village page opens while the map is held";
    EXPECT_FALSE(map.npcVillage[0].mapImage->ActiveSelf());
    EXPECT_FALSE(map.npcVillage[1].mapImage->ActiveSelf());
    // At 4.4 s the marker appears, about two seconds after its page was seen open at 2.3 s.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(map.npcVillage[0].mapImage->ActiveSelf()) << "the freed villager's marker";
    EXPECT_FALSE(map.npcVillage[1].mapImage->ActiveSelf());
    world.StepSeconds(2.1f);
    EXPECT_FALSE(map.isItOpen);
    // The index goes back to 0 once the villager has been shown, and the exit buttons return for
    // the next normal opening.
    EXPECT_EQ(hub.lastNPCRescuedSaveIndex, 0);
    EXPECT_TRUE(map.buttonExit->ActiveSelf());
    EXPECT_TRUE(map.buttonExitFullMap->ActiveSelf());
    EXPECT_FALSE(rig.hero->IsHeld("gcontroller_openmaphighlightquest"));
    EXPECT_FALSE(rig.hero->IsHeld(MapWindowController::HeroKey));
}

} // namespace
