/*
 * Checks two scenes with Dorothy that share the hub's showInstrumnetCutscene flag: her
 * presentation, where she and Zad walk to their places, and the instrument scene, where he gets
 * his gift. The presentation needs the flag raised before its first frame, clears it and ends when
 * both arrivals have been reported. The instrument scene is driven by direct calls to its steps:
 * the gift, the teleport and the handover. Both take the hero's controls for a time, so the tests
 * also check that he gets them back.
 */
#include "cinematics/cutscenes/DorothyPresentationController.h"
#include "cinematics/cutscenes/InstrumentCutseneController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class DorothyPresentationTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};

    // The references are assigned after the spawn, so the caller must step the first frame only
    // once this has returned, and must set the hub's flag before that frame.
    DorothyPresentationController& Presentation() {
        engine::Object& zadWalk = world.CreateObject("ZadPath");
        WayPoint& path = zadWalk.AddComponent<WayPoint>();
        engine::Object& from = world.CreateObject("ZadFrom");
        from.transform.SetPosition({3.0f, -4.0f, 0.0f});
        path.waypoints.emplace_back(&from);
        // The two points lie 27 units apart, about 13.5 s at a speed of 2, while the longest test
        // steps less than 2 s.
        engine::Object& to = world.CreateObject("ZadTo");
        to.transform.SetPosition({30.0f, -4.0f, 0.0f}); // far enough not to be reached in the test
        path.waypoints.emplace_back(&to);
        // Her walk has no villager: she "arrives" only when the test says so.
        NavigationWaypoint& way = world.Spawn<NavigationWaypoint>();
        DorothyPresentationController& play = world.Spawn<DorothyPresentationController>();
        play.zadPath = engine::Ref<WayPoint>(&path);
        play.dorothyWaypoint = engine::Ref<NavigationWaypoint>(&way);
        return play;
    }
};

TEST_F(DorothyPresentationTest, ItMarksEveryRecordWalksZadAtTwoAndWaitsForHimBeforeEnding) {
    // The same name stands on both sides of another record, so marking must go on past the first
    // match and leave the middle one untouched.
    SaveData::current().CinematicsSavedData = {
        {"DorothyCinematic", 1, 0}, {"EarlMap_TowerEntrance", 1, 0}, {"DorothyCinematic", 1, 0}};
    rig.hub->showInstrumnetCutscene = true;
    // Set before the first frame, in which the presentation notes it as zadStartSpeed; it is the
    // speed he must have again at the end.
    rig.hero->iniSpeed = 5.0f;
    DorothyPresentationController& play = Presentation();
    world.StepFrames(1);

    EXPECT_FALSE(rig.hub->showInstrumnetCutscene) << "cleared at once";
    const std::vector<CinematicSaveData>& records = SaveData::current().CinematicsSavedData;
    EXPECT_EQ(records[0].CinematicAlreadyDone, 1);
    EXPECT_EQ(records[1].CinematicAlreadyDone, 0) << "another cinematic is left alone";
    EXPECT_EQ(records[2].CinematicAlreadyDone, 1);
    EXPECT_TRUE(rig.hero->IsHeld(DorothyPresentationController::HoldKey));
    EXPECT_FLOAT_EQ(play.zadStartSpeed, 5.0f);

    // Half a second in, the named hold has given way to a disabled controller. The hero still
    // cannot be steered, but the path can move him.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rig.hero->IsHeld(DorothyPresentationController::HoldKey)) << "released for the walk";
    EXPECT_FALSE(rig.hero->Enabled()) << "his controller is off while the path leads him";
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, DorothyPresentationController::WalkSpeed);
    EXPECT_EQ(rig.hero->GetObject().transform.Position().x, 3.0f) << "placed at the path's first point";

    // The ending needs both arrivals. Hers comes first and a whole second passes, so the scene
    // must keep running and keep the hero until his own is reported.
    play.DorothyArrived(); // she is there first
    world.StepSeconds(1.0f);
    EXPECT_TRUE(play.IsRunning()) << "Zad is still on his way";
    EXPECT_FALSE(rig.hero->Enabled());

    play.ZadArrived();
    world.StepFrames(2);
    EXPECT_FALSE(play.IsRunning());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, 5.0f);
    EXPECT_FLOAT_EQ(rig.hero->normalSpeed, 5.0f);
    EXPECT_TRUE(rig.hero->allowOpenUI());
    EXPECT_TRUE(rig.pause->GetObject().ActiveSelf()) << "pause and bag are back";
}

TEST_F(DorothyPresentationTest, WithItsFlagDownNothingHappensAndSwitchedOffMidWalkItGivesZadBack) {
    SaveData::current().CinematicsSavedData = {{"DorothyCinematic", 1, 0}};
    // The flag is still down at this point, so the scene must neither run nor mark its record,
    // although that record is allowed and not yet done.
    DorothyPresentationController& idle = Presentation();
    world.StepFrames(2);
    EXPECT_FALSE(idle.IsRunning());
    EXPECT_EQ(SaveData::current().CinematicsSavedData[0].CinematicAlreadyDone, 0);
    EXPECT_TRUE(rig.hero->allowOpenUI());

    rig.hub->showInstrumnetCutscene = true;
    DorothyPresentationController& play = Presentation();
    world.StepSeconds(0.6f);
    // Confirms that the walk has begun before the scene is cut off; otherwise the hero would have
    // nothing to be given back.
    ASSERT_FALSE(rig.hero->Enabled());
    play.GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_TRUE(rig.hero->allowOpenUI());
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, rig.hero->iniSpeed);
}

class InstrumentCutsceneTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
};

// The ukulele is a one-time gift: a bag that refuses it must not lose it.
TEST_F(InstrumentCutsceneTest, TheGiftReachesTheBagOrTheHouseChestAndOnlyTheUkuleleIsGiven) {
    // Each case gives the bag's size and where the ukulele must end up: with 15 places in the bag,
    // with none as one chest record, and for the bongos in neither.
    const struct {
        const char* name;
        Enums::TypeOfInstrument type;
        int bagRoom;
        bool inBag;
        int inChest;
    } cases[] = {
        {"ukulele, room in the bag", Enums::TypeOfInstrument::Ukelele, 15, true, 0},
        {"ukulele, a full bag", Enums::TypeOfInstrument::Ukelele, 0, false, 1},
        {"bongos", Enums::TypeOfInstrument::Bongos, 15, false, 0},
    };
    auto ukulele = std::make_shared<ItemData>();
    // The chest stores the ID less one, so item 45 must appear there as 44.
    ukulele->id = 45;
    ukulele->name = "Ukulele";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one save and one hero, so the chest and the bag start afresh each time;
        // an earlier ukulele would spoil the counts.
        SaveData::current().InventoryChestitems.clear();
        rig.hero->inventory = std::make_shared<ItemsInventory>();
        rig.hero->inventory->inventorySize = test.bagRoom;
        InstrumentCutseneController& play = world.Spawn<InstrumentCutseneController>();
        play.type = test.type;
        play.ulekeleItemData = ukulele;
        play.GiveInstrumnet();
        play.OpenTutorialInstrumnet(); // no song window here: said in the log, nothing breaks
        EXPECT_EQ(rig.hero->inventory->ContainsItemData(ukulele.get()), test.inBag);
        const std::vector<InventorySaveData>& chest = SaveData::current().InventoryChestitems;
        ASSERT_EQ(static_cast<int>(chest.size()), test.inChest);
        if (test.inChest) {
            EXPECT_EQ(chest[0].IDItem, 44) << "chest records count from 0";
            EXPECT_EQ(chest[0].quantity, 1);
        }
    }
    // Counted over all three cases: the full bag logs it once, and the bongos add nothing because
    // no gift is tried.
    EXPECT_EQ(world.log.Count("Backpack is full, you can not take chest item"), 1);
}

TEST_F(InstrumentCutsceneTest, TheTrackTeleportsZadClearsTheFlagAndHandsOverToTheStandingDorothy) {
    rig.hub->showInstrumnetCutscene = true;
    // Created under the controller's own name for her, the same name the hero must have as his
    // interaction target after the handover.
    engine::Object& older = world.CreateObject(InstrumentCutseneController::DorothyObjectName);
    engine::Object& puppet = world.CreateObject("DorothyOnTrack");
    puppet.transform.SetPosition({2.0f, 1.0f, 0.0f});
    InstrumentCutseneController& play = world.Spawn<InstrumentCutseneController>();
    play.npcObjectInGame = engine::Ref<engine::Object>(&older);
    play.npcCutscene = engine::Ref<engine::Object>(&puppet);
    play.finalPosition = {-3.0f, 0.5f, 0.0f};
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->IsHeld(InstrumentCutseneController::HoldKey)) << "still while the track plays";
    // With the frame already stepped this makes 0.65 s, safely past the half second at which she
    // is hidden.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(older.ActiveSelf()) << "the in-game Dorothy is hidden half a second in";

    play.TeleportRealZad();
    EXPECT_FALSE(rig.hub->showInstrumnetCutscene);
    EXPECT_EQ(rig.hero->GetObject().transform.Position().x, -3.0f);

    play.LeaveOnlyOneNPC();
    // The handover takes time: the puppet's disappearance and the release of the hero are checked
    // 2.2 s after the call, not right after it.
    world.StepSeconds(2.2f);
    EXPECT_FALSE(puppet.ActiveSelf());
    EXPECT_EQ(rig.hero->npcNameToInteract, InstrumentCutseneController::DorothyObjectName);
    EXPECT_FALSE(rig.hero->IsHeld(InstrumentCutseneController::HoldKey));
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

} // namespace
