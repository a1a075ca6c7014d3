/*
 * Checks the owl's map cutscene in two parts: whether its saved record lets it stay in the scene,
 * and how it plays from the walk to the closed map. The playing tests build a village with freed
 * and unfreed markers, report both arrivals by hand and press Enter through five lines until the
 * map opens. From there they step the clock to just before and just after each expected change.
 * The cutscene borrows the map, the hero and a hub index, so each way of ending it is checked for
 * giving them back.
 */
#include "cinematics/cutscenes/CinematicOwlOpenMap.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "foundation/save/SaveData.h"
#include "screens/map/MapWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* Id = "EarlMap_TowerEntrance";

// The records present before the cutscene starts, with what must hold one frame later: whether its
// object is still active and how many records the save then has.
struct StartCase {
    const char* name;
    std::vector<CinematicSaveData> records;
    bool staysShown;
    std::size_t recordsAfter;
};

class OwlMapStartTest : public ::testing::TestWithParam<StartCase> {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
};

TEST_P(OwlMapStartTest, TheFirstRecordOfTheNameDecides) {
    SaveData::current().CinematicsSavedData = GetParam().records;
    CinematicOwlOpenMap& cutscene = world.Spawn<CinematicOwlOpenMap>();
    // The ID is set after the spawn but before the first stepped frame, and it is in that frame
    // that the record is looked up and the object may hide itself.
    cutscene.cinematicID = Id;
    world.StepFrames(1);
    EXPECT_EQ(cutscene.GetObject().ActiveSelf(), GetParam().staysShown);
    const std::vector<CinematicSaveData>& records = SaveData::current().CinematicsSavedData;
    ASSERT_EQ(records.size(), GetParam().recordsAfter);
    // In the case that starts with no records, this shows that the one added carries the
    // cutscene's own ID.
    EXPECT_EQ(records.front().CinematicID, Id);
}

// In each record the first number means allowed and the second done. The cutscene stays for 1, 0
// alone. The last two cases hold the same pair in both orders, and the opposite results show that
// the second record is not consulted.
INSTANTIATE_TEST_SUITE_P(
    Records, OwlMapStartTest,
    ::testing::Values(StartCase{"NoneAddsOneAndHides", {}, false, 1},
                      StartCase{"AllowedStays", {{Id, 1, 0}}, true, 1},
                      StartCase{"NotAllowedHides", {{Id, 0, 0}}, false, 1},
                      StartCase{"DoneHides", {{Id, 1, 1}}, false, 1},
                      StartCase{"FirstAllowedOverASecondDone", {{Id, 1, 0}, {Id, 1, 1}}, true, 2},
                      StartCase{"FirstDoneOverASecondAllowed", {{Id, 1, 1}, {Id, 1, 0}}, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class CinematicOwlOpenMapTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    RecordingDialogue box{1000};
    CinematicOwlOpenMap* cutscene = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* trigger = nullptr;
    engine::Object* freedA = nullptr;
    engine::Object* other = nullptr;
    engine::Object* freedB = nullptr;

    void Build() {
        // Two identical allowed records: the first keeps the cutscene in the scene during the
        // frame stepped below, and the second shows later whether more than one gets marked as
        // done.
        SaveData::current().CinematicsSavedData = {{Id, 1, 0}, {Id, 1, 0}};
        freedA = &world.CreateObject("MarkerA");
        other = &world.CreateObject("MarkerOther");
        freedB = &world.CreateObject("MarkerB");
        // The marker of floor 3 stands between the two freed ones, so the walk through the list
        // has to pass over it and still reach the last.
        rig.map->npcVillage = {
            {engine::Ref<engine::Object>(freedA), CinematicOwlOpenMap::FreedFloorIndex, {}, {}},
            {engine::Ref<engine::Object>(other), 3, {}, {}},
            {engine::Ref<engine::Object>(freedB), CinematicOwlOpenMap::FreedFloorIndex, {}, {}}};
        camera = &world.CreateObject("FocusCamera");
        camera->SetActive(false);
        trigger = &world.CreateObject("Trigger");
        cutscene = &world.Spawn<CinematicOwlOpenMap>();
        cutscene->cinematicID = Id;
        cutscene->focusCamera = engine::Ref<engine::Object>(camera);
        cutscene->triggerObject = engine::Ref<engine::Object>(trigger);
        world.StepFrames(1);
    }

    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }

    // Frame by frame until `done`, for at most `seconds`.
    template <class Done> void StepUntil(Done done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // Running out of time is not reported, so callers must check the outcome themselves.
        for (float waited = 0.0f; !done() && waited < seconds; waited += 1.0f / 20.0f)
            world.StepFrames(1);
    }

    // Each line: its arrow, then one press (while the text still types) ends it.
    void PassFiveLines() {
        for (std::size_t line = 1; line <= 5; ++line) {
            StepUntil([&] { return Arrows() == line; }, 2.0f);
            Press();
        }
        // The wait may end with the map still closed, which is why the tests assert isItOpen
        // afterwards.
        StepUntil([&] { return rig.map->isItOpen; }, 2.0f);
    }

    std::size_t Arrows() const {
        std::size_t count = 0;
        // Searching on from one past the last hit finds each arrow once: "open:A arrow close
        // open:B arrow" gives 2.
        for (std::size_t at = box.trace.find("arrow"); at != std::string::npos;
             at = box.trace.find("arrow", at + 1))
            ++count;
        return count;
    }

    // Through the walk and Earl's five lines, to the moment the map has opened.
    void ToTheMap() {
        cutscene->StartCinematic();
        world.StepSeconds(0.2f);
        // Both arrivals are reported by hand, so the real length of the walks plays no part in the
        // timing.
        cutscene->ZadArrived();
        cutscene->OwlArrived();
        PassFiveLines();
    }
};

// The whole explanation with the default time base: 2 s on the map, then 2 s before and 4 s after
// each marker freed on floor 15; the other villager's marker stays hidden and costs no time. At the
// end the map is the player's again, the record is done (the first one only) and the hero free.
TEST_F(CinematicOwlOpenMapTest, TheMapShowsEachFreedMarkerInTurnAndGivesEverythingBack) {
    Build();
    cutscene->StartCinematic();
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FALSE(rig.hero->Enabled());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(trigger->ActiveSelf());
    cutscene->ZadArrived();
    // Zad has arrived but the owl has not, so he waits under the walk's key. Once both are there,
    // the speaking key replaces it.
    EXPECT_TRUE(rig.hero->IsHeld(CinematicOwlOpenMap::WalkHoldKey));
    cutscene->OwlArrived();
    world.StepSeconds(0.65f);
    EXPECT_TRUE(rig.hero->IsHeld(CinematicOwlOpenMap::SpeakHoldKey));
    EXPECT_FALSE(rig.hero->IsHeld(CinematicOwlOpenMap::WalkHoldKey));
    PassFiveLines();
    EXPECT_EQ(box.trace, "open:Earl_MapExplanation_01 arrow close open:Earl_MapExplanation_02 arrow close "
                         "open:Earl_MapExplanation_03 arrow close open:Earl_MapExplanation_04 arrow close "
                         "open:Earl_MapExplanation_05 arrow close");
    ASSERT_TRUE(rig.map->isItOpen);
    EXPECT_FALSE(rig.map->canCloseWindow);
    // The hub's index is set to the freed floor just for the showing; it must be 0 again once the
    // map closes.
    EXPECT_EQ(rig.hub->lastNPCRescuedSaveIndex, CinematicOwlOpenMap::FreedFloorIndex);

    // Counted from the map's opening, the first marker is due at 2 + 2 = 4 s and is checked at 3.9
    // and 4.1 s. The second is due at 4 + 4 + 2 = 10 s and is checked at 9.8 and 10 s. The map
    // closes 4 s later, at 14 s.
    world.StepSeconds(2.0f + 1.9f); // the map's first quarter, then just before the first marker
    EXPECT_FALSE(freedA->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(freedA->ActiveSelf());
    world.StepSeconds(3.8f + 1.9f);
    EXPECT_FALSE(freedB->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(freedB->ActiveSelf());
    EXPECT_TRUE(rig.map->isItOpen);
    world.StepSeconds(4.0f);
    EXPECT_FALSE(rig.map->isItOpen);
    EXPECT_TRUE(rig.map->canCloseWindow);
    EXPECT_FALSE(rig.map->isInCinematic);
    EXPECT_EQ(rig.hub->lastNPCRescuedSaveIndex, 0);
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_FALSE(camera->ActiveSelf());

    world.StepSeconds(2.1f);
    EXPECT_FALSE(cutscene->IsRunning());
    const std::vector<CinematicSaveData>& records = SaveData::current().CinematicsSavedData;
    EXPECT_EQ(records[0].CinematicAlreadyDone, 1);
    EXPECT_EQ(records[1].CinematicAlreadyDone, 0);
    // An empty list is stronger than asking for the two known keys: no hold of any name may
    // remain.
    EXPECT_TRUE(rig.hero->currentPlayerActionsCalls.empty());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_TRUE(rig.hero->GetComponent<PlayerInteraction>()->Enabled());
}

// No village marker from floor 15: the map closes right after its first quarter.
TEST_F(CinematicOwlOpenMapTest, WithoutAFreedMarkerTheMapClosesAfterItsFirstQuarter) {
    Build();
    // Replaces the village from Build with the floor 3 marker alone, so no marker pauses are added
    // and 2.1 s is enough to see the map closed.
    rig.map->npcVillage = {{engine::Ref<engine::Object>(other), 3, {}, {}}};
    ToTheMap();
    ASSERT_TRUE(rig.map->isItOpen);
    world.StepSeconds(2.1f);
    EXPECT_FALSE(rig.map->isItOpen);
}

// Left while the map shows: the map closes and can be closed again, the hero is free.
TEST_F(CinematicOwlOpenMapTest, LeavingWhileTheMapShowsGivesTheMapAndTheHeroBack) {
    Build();
    ToTheMap();
    ASSERT_TRUE(rig.map->isItOpen);
    // The checks follow without a stepped frame, so map, index and hero must be restored during
    // the switch-off itself.
    cutscene->GetObject().SetActive(false);
    EXPECT_FALSE(rig.map->isItOpen);
    EXPECT_TRUE(rig.map->canCloseWindow);
    EXPECT_FALSE(rig.map->isInCinematic);
    EXPECT_EQ(rig.hub->lastNPCRescuedSaveIndex, 0);
    EXPECT_TRUE(rig.hero->currentPlayerActionsCalls.empty());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_TRUE(rig.hero->GetComponent<PlayerInteraction>()->Enabled());
}

} // namespace
