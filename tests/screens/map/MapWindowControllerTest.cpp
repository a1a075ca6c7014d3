/*
 * Checks the map window against live objects in a simulated world: when it opens and closes, how
 * it holds the hero, which page it shows and what it keeps in the save. Three flags steer the
 * cases: enabled, canCloseWindow and isInCinematic. Opening takes a hold on the hero under
 * HeroKey, and closing, deactivating or destroying the map has to release it. The fixture tests
 * call the controller directly, while the last test closes the map through the player's input. The
 * save record is shared global state, so the fixture resets it around its tests.
 */
#include "screens/map/MapWindowController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Holds one world with a hero and a bare map. Page, button, star and marker references start out
// unset, so a test fills in just what it checks, and several open the map with no pages.
class MapWindowControllerTest : public ::testing::Test {
protected:
    // The current save is global: without the reset, zones or markers unlocked by one test would
    // still be unlocked in the next.
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    // The full view with its zone buttons and clouds, and the three zone pages.
    void BuildPages() {
        map.fullMapPage = &world.CreateObject("FullMap");
        map.zonePages = &world.CreateObject("ZonePages");
        map.villagePage = &world.CreateObject("VillagePage");
        map.forestPage = &world.CreateObject("ForestPage");
        map.beachPage = &world.CreateObject("BeachPage");
        map.buttonExit = &world.CreateObject("Exit");
        map.buttonExitFullMap = &world.CreateObject("BackToFullMap");
        map.buttonVillageSelect = &world.CreateObject("Village");
        map.buttonForestSelect = &world.CreateObject("Forest");
        // The order is the index shared by the Zone enum, zoneClouds and the tests' own tables:
        // beach 0, desert 1, mountains 2, swamp 3, jungle 4. The loop below runs to ZoneCount, so
        // a new zone needs an entry here too.
        engine::Ref<engine::Object>* zones[] = {&map.buttonBeachSelect, &map.buttonDesertSelect,
                                                &map.buttonMountainsSelect, &map.buttonSwampSelect,
                                                &map.buttonJungleSelect};
        for (int i = 0; i < MapWindowController::ZoneCount; ++i) {
            *zones[i] = &world.CreateObject("Zone" + std::to_string(i));
            map.zoneClouds.emplace_back(&world.CreateObject("Clouds" + std::to_string(i)));
        }
    }
    // Dereferences the reference directly, so the object must have been assigned first.
    bool Shown(const engine::Ref<engine::Object>& object) const { return object->ActiveSelf(); }

    // Declared before the two references because their initializers spawn into it; it must also
    // outlive their use.
    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
    MapWindowController& map = world.Spawn<MapWindowController>();
};

TEST_F(MapWindowControllerTest, OpensHoldingTheHeroInTheInterfaceMap) {
    map.OpenWindow();
    EXPECT_TRUE(map.isItOpen);
    EXPECT_TRUE(hero.IsHeld(MapWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    map.CloseWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(MapWindowControllerTest, ADisabledMapStaysShut) {
    map.SetEnabled(false);
    map.OpenWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey));
}

TEST_F(MapWindowControllerTest, RefusesToCloseWhileHeldOpen) {
    map.OpenWindow();
    map.canCloseWindow = false;
    map.CloseWindow();
    EXPECT_TRUE(map.isItOpen);
    EXPECT_TRUE(hero.IsHeld(MapWindowController::HeroKey));
}

TEST_F(MapWindowControllerTest, ClosingRestoresThePauseAndBagButtons) {
    GameController& hub = world.Spawn<GameController>();
    hub.pauseWindow = &world.Spawn<PauseWindowController>();
    hub.BackpackButon = &world.CreateObject("BagButton");
    hub.JoystickCanvas = &world.CreateObject("Joystick");
    hub.mapController = &map;
    hub.DeactivatePauseWindowAndBag();
    // OpenWindow refuses a disabled map, so the map has to be enabled at this point for the open
    // and close below to take place.
    map.SetEnabled(true); // a cinematic opened it on purpose
    map.OpenWindow();
    map.CloseWindow();
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
    EXPECT_TRUE(hub.pauseWindow->GetObject().ActiveSelf());
}

TEST_F(MapWindowControllerTest, HidingStarsSkipsMissingOnes) {
    // The other star references stay unset, so HideStars has to step over them to reach its end.
    map.jungleStar = &world.CreateObject("Jungle");
    map.mountainsStar = &world.CreateObject("Mountains");
    map.HideStars();
    EXPECT_FALSE(map.jungleStar->ActiveSelf());
    EXPECT_FALSE(map.mountainsStar->ActiveSelf());
}

TEST_F(MapWindowControllerTest, OpeningShowsTheFullViewWithCloudsOverTheZonesNotReached) {
    BuildPages();
    // Set before OpenWindow, since the buttons and clouds are checked straight after it. Beach and
    // swamp give the pattern at indices 0 and 3 below.
    SaveData::current().mapSaveData.beachUnlocked = 1;
    SaveData::current().mapSaveData.swampUnlocked = 1;
    map.OpenWindow();
    EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get());
    EXPECT_FALSE(Shown(map.zonePages));
    const bool reached[] = {true, false, false, true, false};
    for (int i = 0; i < MapWindowController::ZoneCount; ++i) {
        const auto zone = static_cast<MapWindowController::Zone>(i);
        // Button and cloud are opposites for a zone: desert (1) is not reached, so its button is
        // hidden and its cloud shown.
        EXPECT_EQ(map.ZoneButton(zone)->ActiveSelf(), reached[i]) << i;
        EXPECT_EQ(map.zoneClouds[static_cast<std::size_t>(i)]->ActiveSelf(), !reached[i]) << i;
    }
}

TEST_F(MapWindowControllerTest, UnlockingAZoneClearsItsCloudsAndShowsItsButton) {
    BuildPages();
    map.OpenWindow();
    // Index 2 is the mountains. The cloud must be up beforehand, or finding it hidden after the
    // unlock would prove nothing.
    ASSERT_TRUE(Shown(map.zoneClouds[2]));
    map.UnlockMountainsZone();
    EXPECT_FALSE(Shown(map.zoneClouds[2]));
    EXPECT_TRUE(Shown(map.buttonMountainsSelect));
    EXPECT_TRUE(Shown(map.zoneClouds[0])) << "the other zones stay under their clouds";
}

TEST_F(MapWindowControllerTest, ZonePagesOpenOnlyWhileTheMapMayCloseAndLeadBackToTheFullView) {
    BuildPages();
    map.OpenWindow();
    map.ShowForest();
    EXPECT_EQ(map.ShownPage(), map.forestPage.Get());
    EXPECT_TRUE(Shown(map.zonePages));
    EXPECT_FALSE(Shown(map.fullMapPage));
    map.ReturnToFullMap();
    EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get());
    EXPECT_FALSE(Shown(map.zonePages));

    // From here canCloseWindow stays false. Beach and village are both refused; once isInCinematic
    // is set, forest is still refused but village opens. The way back then fails as well, because
    // ReturnToFullMap depends on canCloseWindow.
    map.canCloseWindow = false;
    map.ShowBeach();
    map.ShowVillage();
    EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get()) << "a map held open keeps its full view";
    map.isInCinematic = true;
    map.ShowForest();
    EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get());
    map.ShowVillage();
    EXPECT_EQ(map.ShownPage(), map.villagePage.Get()) << "the village page opens during a map sequence";
    map.ReturnToFullMap();
    EXPECT_EQ(map.ShownPage(), map.villagePage.Get()) << "and stays until the map may close";
}

TEST_F(MapWindowControllerTest, TheGuideMarkersShowAndAreKeptInTheSave) {
    map.markersCoronyaEvent16.emplace_back(&world.CreateObject("Marker16"));
    map.markersCoronyaEvent08.emplace_back(&world.CreateObject("Marker08a"));
    map.markersCoronyaEvent08.emplace_back(&world.CreateObject("Marker08b"));
    // The loop copies the references, not the objects, so the real markers are switched off and
    // showing them is a visible change.
    for (const auto& marker : {map.markersCoronyaEvent16[0], map.markersCoronyaEvent08[0]})
        marker->SetActive(false);
    map.ShowExtraMarkersCoronyaEvent16();
    EXPECT_TRUE(Shown(map.markersCoronyaEvent16[0]));
    EXPECT_EQ(SaveData::current().CoronyaMarker16_01, 1);
    // Still 0 after the first call: the two events keep separate flags. The later 08 call sets
    // both of its own flags at once.
    EXPECT_EQ(SaveData::current().CoronyaMarker08_01, 0);
    map.ShowExtraMarkersCoronyaEvent08();
    EXPECT_TRUE(Shown(map.markersCoronyaEvent08[0]));
    EXPECT_EQ(SaveData::current().CoronyaMarker08_01, 1);
    EXPECT_EQ(SaveData::current().CoronyaMarker08_02, 1);
}

TEST_F(MapWindowControllerTest, AMapSequenceOpensItWhileTheMenusAreForbidden) {
    map.SetEnabled(false);
    map.OpenWindow();
    EXPECT_FALSE(map.isItOpen) << "the player's request is refused";
    // The map is still disabled here; the sequence flag alone lets the same call succeed.
    map.isInCinematic = true;
    map.OpenWindow();
    EXPECT_TRUE(map.isItOpen);
    world.runtime.Destroy(map.GetObject());
    // The hold is checked after a frame has run, which lets the destruction take effect. From here
    // the test reads the hero and no longer touches map.
    world.StepFrames(1);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey)) << "a map taken away lets the hero go";
}

TEST_F(MapWindowControllerTest, AMapWhoseObjectGoesAwayWhileOpenLetsTheHeroGo) {
    map.OpenWindow();
    // No frame is stepped, so the map must close and release the hero within this call.
    map.GetObject().SetActive(false);
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(hero.IsHeld(MapWindowController::HeroKey));
}

// Stands outside the fixture because HubRig supplies its own hero, map and input.
TEST(MapWindowControllerHubTest, TheCloseInputClosesTheMapOnlyWhileItMayClose) {
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    MapWindowController& map = *rig.map;
    map.OpenWindow();
    ASSERT_TRUE(map.isItOpen);
    map.canCloseWindow = false;
    // The same input is sent twice with just canCloseWindow changed between, so the differing
    // result comes from that flag.
    rig.input->CloseWindow();
    EXPECT_TRUE(map.isItOpen);
    map.canCloseWindow = true;
    rig.input->CloseWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_FALSE(rig.hero->IsHeld(MapWindowController::HeroKey));
}

} // namespace
