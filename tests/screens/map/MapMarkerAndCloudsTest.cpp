/*
 * Checks what the map shows of the hero's progress: the hero's mark, the guide marks of two
 * events, and the clouds over locked zones. Marks are settled when the window opens, so the tests
 * set the last scene's name first and then open the map. Clouds are timed instead: a cover is told
 * to dissolve, directly or through an unlock trigger, and the world is stepped while the fade is
 * sampled. Unlock results end up in the save record as well as on the map.
 */
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "screens/map/CloudDissolve.h"
#include "screens/map/CloudsZoneController.h"
#include "screens/map/MapWindowController.h"
#include "screens/map/UnlockZoneTrigger.h"
#include "tests/support/MenusTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class MapMarkerAndCloudsTest : public MenusTest {
protected:
    void SetUp() override {
        map.fullMapPage = &world.CreateObject("FullMap");
        engine::Object& marker = world.CreateObject("ZadMarker");
        map.zadPos = &marker.AddComponent<engine::ui::RectTransform>();
        // Every zone gets its own point, so a position read back names exactly one zone.
        map.zadPosWhenVillage = {1.0f, 1.0f};
        map.zadPosWhenTower = {2.0f, 2.0f};
        map.zadPosWhenForest = {3.0f, 3.0f};
        map.zadPosWhenBeach = {4.0f, 4.0f};
        map.zadPosWhenDesert = {5.0f, 5.0f};
        map.zadPosWhenMountains = {6.0f, 6.0f};
        map.zadPosWhenSwamp = {7.0f, 7.0f};
        map.zadPosWhenJungle = {8.0f, 8.0f};
        for (const char* name : {"Marker08_01", "Marker08_02"})
            map.markersCoronyaEvent08.emplace_back(&world.CreateObject(name));
        map.markersCoronyaEvent16.emplace_back(&world.CreateObject("Marker16_01"));
    }
    bool MarkerShown() const { return map.ZadIndicator()->ActiveSelf(); }
    engine::Vector2 MarkerAt() const { return map.zadPos->anchoredPosition; }

    // Each cloud starts at x = 100, the value the drift check measures from. The rect and the
    // image are added before CloudDissolve, whose rect and image fields the tests read later.
    CloudsZoneController& AddCover(const std::string& name, int clouds) {
        engine::Object& cover = world.CreateObject(name);
        CloudsZoneController& controller = cover.AddComponent<CloudsZoneController>();
        for (int i = 0; i < clouds; ++i) {
            engine::Object& puff = cover.CreateChild(name + std::to_string(i));
            puff.AddComponent<engine::ui::RectTransform>().anchoredPosition = {100.0f, 50.0f};
            puff.AddComponent<engine::ui::Image>();
            controller.cloudsZone.emplace_back(&puff.AddComponent<CloudDissolve>());
        }
        return controller;
    }
};

// Several scenes share a point: the stage, the village and the lake use the village's, and the
// caves use the mountains'. The hero's house hides the mark although its scene name contains
// Village, so a loose match on that word would be wrong.
TEST_F(MapMarkerAndCloudsTest, TheHerosMarkFollowsTheSceneLoadedLast) {
    const struct {
        const char* scene;
        bool shown;
        engine::Vector2 at;
    } cases[] = {
        {"000_Stage", true, {1.0f, 1.0f}},         {"001_Village", true, {1.0f, 1.0f}},
        {"000_Lake", true, {1.0f, 1.0f}},          {"000_TowerExterior", true, {2.0f, 2.0f}},
        {"000_Forest", true, {3.0f, 3.0f}},        {"000_Beach", true, {4.0f, 4.0f}},
        {"000_Desert", true, {5.0f, 5.0f}},        {"000_Mountain", true, {6.0f, 6.0f}},
        {"001_MountainCaves", true, {6.0f, 6.0f}}, {"000_Swamp", true, {7.0f, 7.0f}},
        {"000_Jungle", true, {8.0f, 8.0f}},        {"000_Village_ZadHouse", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        map.nameLastLoadedScene = c.scene;
        map.OpenWindow();
        ASSERT_TRUE(map.isItOpen);
        EXPECT_EQ(MarkerShown(), c.shown);
        // A hidden mark may stand anywhere, so its position is not checked.
        if (c.shown) {
            EXPECT_FLOAT_EQ(MarkerAt().x, c.at.x);
            EXPECT_FLOAT_EQ(MarkerAt().y, c.at.y);
        }
        map.CloseWindow();
    }
}

TEST_F(MapMarkerAndCloudsTest, AGuideMarkGoesForGoodOnceTheMapOpensInItsZone) {
    const struct {
        const char* scene;
        int gone; // 0: 08_01, 1: 08_02, 2: 16_01
    } cases[] = {{"000_Desert", 0}, {"000_Beach", 1}, {"000_Swamp", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The two calls bring all three marks and their save flags back, which undoes what the
        // previous case removed.
        map.ShowExtraMarkersCoronyaEvent08();
        map.ShowExtraMarkersCoronyaEvent16();
        map.nameLastLoadedScene = c.scene;
        map.OpenWindow();
        SaveData& save = SaveData::current();
        const int flags[] = {save.CoronyaMarker08_01, save.CoronyaMarker08_02, save.CoronyaMarker16_01};
        const bool shown[] = {map.markersCoronyaEvent08[0]->ActiveSelf(),
                              map.markersCoronyaEvent08[1]->ActiveSelf(),
                              map.markersCoronyaEvent16[0]->ActiveSelf()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(flags[i], i == c.gone ? 0 : 1) << i;
            EXPECT_EQ(shown[i], i != c.gone) << i;
        }
        map.CloseWindow();
        // The forest is the zone of none of these marks, so a mark missing here is missing because
        // it was dropped earlier and not because of the current scene.
        map.nameLastLoadedScene = "000_Forest";
        map.OpenWindow();
        EXPECT_EQ(c.gone == 0   ? map.markersCoronyaEvent08[0]->ActiveSelf()
                  : c.gone == 1 ? map.markersCoronyaEvent08[1]->ActiveSelf()
                                : map.markersCoronyaEvent16[0]->ActiveSelf(),
                  false)
            << "it does not come back on the next opening";
        map.CloseWindow();
    }
}

// The draw is both distance and direction: an even one is added to the start and an odd one
// subtracted. From 100, a draw of 198 gives 298 and 199 gives -99, while 0 leaves the cloud in
// place.
TEST_F(MapMarkerAndCloudsTest, ACloudDriftsRightForEvenDrawsAndLeftForOddOnesAtMost199) {
    const struct {
        int r;
        float target;
    } cases[] = {{0, 100.0f}, {1, 99.0f}, {2, 102.0f}, {198, 298.0f}, {199, -99.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CloudDissolve::DriftTarget(100.0f, c.r), c.target) << c.r;
}

TEST_F(MapMarkerAndCloudsTest, ACoverDissolvesOverTwoSecondsAndItsCloudsStayFullyClear) {
    // A fixed seed makes the clouds draw the same drifts on every run.
    engine::Random::Seed(7);
    CloudsZoneController& cover = AddCover("Beach", 3);
    world.StepFrames(1);
    cover.DissolveAllClouds();
    world.StepSeconds(1.0f);
    for (const auto& cloud : cover.cloudsZone) {
        EXPECT_TRUE(cloud->IsDissolving());
        // The fade is even over two seconds, so one second leaves half the alpha. The margin
        // allows for time advancing in whole frames.
        EXPECT_NEAR(cloud->image->color.a, 0.5f, 0.05f) << "half gone after a second";
    }
    // In total 2.1 seconds have passed, just beyond the end of the fade.
    world.StepSeconds(1.1f);
    for (const auto& cloud : cover.cloudsZone) {
        EXPECT_FALSE(cloud->IsDissolving());
        EXPECT_FLOAT_EQ(cloud->image->color.a, 0.0f);
        EXPECT_TRUE(cloud->GetObject().ActiveSelf()) << "a dissolved cloud stays, fully clear";
        EXPECT_LE(std::abs(cloud->rect->anchoredPosition.x - 100.0f), 199.0f);
    }
}

TEST_F(MapMarkerAndCloudsTest, OnlyTheHeroCrossingATriggerUnlocksItsZoneAndTheMapShowsTheCloudsGo) {
    map.buttonBeachSelect = &world.CreateObject("BeachSelect");
    map.cloudsBeachZone = &AddCover("BeachClouds", 2);
    map.zoneClouds.emplace_back(&map.cloudsBeachZone->GetObject());
    engine::Object& area = world.CreateObject("UnlockBeach");
    UnlockZoneTrigger& trigger = area.AddComponent<UnlockZoneTrigger>();
    trigger.zone = Enums::MapZones::Beach;
    engine::Object& stranger = world.CreateObject("Crab");
    engine::BoxCollider2D& crab = stranger.AddComponent<engine::BoxCollider2D>();
    engine::BoxCollider2D& zad = hero.GetObject().AddComponent<engine::BoxCollider2D>();
    // The crab's object is given no tag, so this tag and the hero's own components are what set
    // the two colliders apart.
    hero.GetObject().tag = "Player";
    world.StepFrames(1);

    trigger.OnTriggerEnter2D(crab);
    // Three seconds is longer than the two in which the hero's crossing opens the map, so a closed
    // map here means that nothing was started.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(map.isItOpen) << "nothing but the hero unlocks a zone";

    trigger.OnTriggerEnter2D(zad);
    world.StepSeconds(2.0f);
    ASSERT_TRUE(map.isItOpen) << "the hub shows the map for the unlock";
    // The window is locked while the unlock plays, so the player cannot close it before the clouds
    // go. At 2.7 seconds they are dissolving, and by 6.7 the zone is saved, its button shows and
    // closing works again.
    EXPECT_FALSE(map.canCloseWindow);
    world.StepSeconds(0.7f);
    EXPECT_TRUE(map.cloudsBeachZone->cloudsZone[0]->IsDissolving());
    world.StepSeconds(4.0f);
    EXPECT_EQ(SaveData::current().mapSaveData.beachUnlocked, 1);
    EXPECT_TRUE(map.buttonBeachSelect->ActiveSelf());
    EXPECT_TRUE(map.canCloseWindow);
    map.CloseWindow();
    trigger.OnTriggerEnter2D(zad);
    world.StepSeconds(3.0f);
    EXPECT_FALSE(map.isItOpen) << "an unlocked zone is not unlocked again";
}

} // namespace
