/*
 * Checks the story cutscenes by calling their methods, raising hub events or letting them start by
 * themselves, then stepping time past the screen covers and reading hub flags, save data, the
 * current scene and the hero's place. A shared fixture gives each test its world, hub and hero.
 * Tests that change scene call AddScenes() first, which hooks a SceneController into the hub and
 * registers the targets. What a test reads after such a change has to be made persistent
 * beforehand.
 */
#include "cinematics/cutscenes/BeaverAxeCutsceneController.h"
#include "cinematics/cutscenes/CheckCoronyaCutscene.h"
#include "cinematics/cutscenes/CompanionsCutsceneController.h"
#include "cinematics/cutscenes/CompanionsWaitingCutscene.h"
#include "cinematics/cutscenes/CoronyaCutscenController.h"
#include "cinematics/cutscenes/CraftyBoxCutsceneController.h"
#include "cinematics/cutscenes/CraftyCutsceneController.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/InventorySaveData.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;

std::shared_ptr<ItemData> Item(int id, const char* name) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    return item;
}

class StoryCutscenesTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world};
    SceneController* scenes = nullptr;

    // Needed before a test lets a cutscene change scene: it gives the hub its SceneController and
    // registers each target with an empty loader, so a change has somewhere to go without building
    // content.
    void AddScenes() {
        scenes = &world.Spawn<SceneController>();
        rig.hub->sceneController = engine::Ref<SceneController>(scenes);
        // The cutscenes change scenes: what the tests read afterwards outlives the change, as the
        // game's own hub and hero do.
        for (engine::Object* kept : {&scenes->GetObject(), &rig.hub->GetObject(), &rig.hero->GetObject()})
            engine::MakePersistent(*kept);
        for (const char* name : {CheckCoronyaCutscene::TowerScene, CompanionsCutsceneController::LibraryScene,
                                 CompanionsCutsceneController::StageScene})
            world.runtime.Scenes().RegisterScene(name, [](engine::Scene&) {});
    }
};

// The beaver's axe is given once, by a scene that never plays again: a full bag sends it to the
// house chest (onto a stack already there, or as a new record), never into nothing.
TEST_F(StoryCutscenesTest, TheAxeGoesToTheChestWhenTheBagIsFull) {
    struct Case {
        const char* name;
        bool bagFull;
        int alreadyInChest;
        StoryGift::Where where;
        int chestQuantity;
    };
    const Case cases[] = {{"room in the bag", false, 0, StoryGift::Where::Bag, 0},
                          {"full bag", true, 0, StoryGift::Where::HouseChest, 1},
                          {"full bag, one in the chest", true, 1, StoryGift::Where::HouseChest, 2}};
    const std::shared_ptr<ItemData> axe = Item(13, "Axe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save lives on between passes. The second pass leaves one axe in the chest, and
        // without this the third would count 3 rather than 2.
        SaveData::current().InventoryChestitems.clear();
        // Chest records hold the item id less one: the axe, id 13, is stored as IDItem 12. The
        // count below uses the same shift.
        if (c.alreadyInChest)
            SaveData::current().InventoryChestitems.push_back({axe->id - 1, c.alreadyInChest});
        ItemsInventory& bag = *rig.hero->inventory;
        bag.ClearIventory();
        // With a single slot, one item of berries is enough to fill the bag; in the first case the
        // slot is free and the axe takes it.
        bag.inventorySize = 1;
        if (c.bagFull) {
            ASSERT_TRUE(bag.AddItem(Item(40, "Berries"), 1, false, false));
        }
        BeaverAxeCutsceneController& beaver = world.Spawn<BeaverAxeCutsceneController>();
        beaver.axeItemData = axe;
        beaver.GiveItem();
        EXPECT_EQ(bag.ContainsItemData(axe.get()), c.where == StoryGift::Where::Bag);
        // The sum and the number of records are checked apart. In the third case 1 + 1 gives 2 in
        // one record; a second record would give the same sum and be caught only by the size
        // check.
        int inChest = 0;
        for (const InventorySaveData& record : SaveData::current().InventoryChestitems)
            if (record.IDItem == axe->id - 1) inChest += record.quantity;
        EXPECT_EQ(inChest, c.chestQuantity);
        EXPECT_EQ(SaveData::current().InventoryChestitems.size(), c.chestQuantity > 0 ? 1u : 0u);
    }
}

TEST_F(StoryCutscenesTest, TheBeaverTrackEndsWithHisTalkNamedAndTheTrackHidden) {
    rig.hub->showBeaverCutsene = true;
    BeaverAxeCutsceneController& beaver = world.Spawn<BeaverAxeCutsceneController>();
    engine::Object& track = world.CreateObject("Track");
    beaver.tiemeline = engine::Ref<engine::Object>(&track);
    beaver.finalPosition = {3.0f, -4.0f, 0.0f};
    beaver.TeleportToFinalPosition();
    beaver.TurnCutsceneOff();
    EXPECT_FALSE(rig.hub->showBeaverCutsene);
    EXPECT_EQ(rig.hero->npcNameToInteract, BeaverAxeCutsceneController::BeaverObjectName);
    EXPECT_FALSE(track.ActiveSelf());
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().y, -4.0f);
}

// One visit to check: plays is the outcome expected from the last scene and the record together.
// The single row that expects it has 000_Tower0 as the last scene and no record yet.
struct GlassCase {
    const char* name;
    const char* lastScene;
    bool alreadyPlayed;
    bool plays;
};

class GlassCutscene : public StoryCutscenesTest, public ::testing::WithParamInterface<GlassCase> {};

// The glass video is not in this hub's table: it stops at once, and the cutscene must still hear
// the stop and go on rather than leave the hero waiting for ever.
TEST_P(GlassCutscene, PlaysOnlyOnTheFirstVisitAndGoesOnWhenTheVideoIsMissing) {
    const GlassCase& c = GetParam();
    AddScenes();
    SaveData::current().LastPlayedScene = c.lastScene;
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& holder = world.CreateObject("GlassCutscene");
    // The cutscene moves to another scene, and this holder carries both the records and the
    // cutscene; persistent, it is still there when the record is read at the end.
    engine::MakePersistent(holder);
    CinematicsSaveController& records = holder.AddComponent<CinematicsSaveController>();
    records.index = 0;
    world.runtime.EndBuild();
    world.StepFrames(1);
    // The record is written before the cutscene component exists, so that the cutscene finds it
    // when it starts. That is why the holder is filled in two rounds.
    if (c.alreadyPlayed) records.SaveCutscnePlayed();
    ASSERT_EQ(records.CheckCutscenePlayed(), c.alreadyPlayed);

    // The component is added and its fields are set inside one build bracket, so that
    // saveController and lupa are in place before the cutscene starts to use them.
    world.runtime.BeginBuild(&world.TestScene());
    CheckCoronyaCutscene& glass = holder.AddComponent<CheckCoronyaCutscene>();
    glass.saveController = engine::Ref<CinematicsSaveController>(&records);
    glass.lupa = Item(ItemsInventory::normalGlassId, "Magnifying Glass");
    world.runtime.EndBuild();
    world.StepSeconds(3.0f);

    EXPECT_EQ(rig.hub->isTutorialGlassActive, c.plays);
    EXPECT_EQ(SaveData::current().isNormalGlassOnBag == 1, c.plays);
    // Reads as: if the cutscene plays, it must be recorded. The AlreadyPlayed row has a record
    // without playing, so plain equality with c.plays would be wrong here.
    EXPECT_TRUE(records.CheckCutscenePlayed() || !c.plays);
    if (c.plays) {
        EXPECT_EQ(scenes->GetCurrentSceneName(), CheckCoronyaCutscene::TowerScene);
        EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, CheckCoronyaCutscene::ArrivalX);
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, GlassCutscene,
                         ::testing::Values(GlassCase{"FirstVisit", "000_Tower0", false, true},
                                           GlassCase{"AlreadyPlayed", "000_Tower0", true, false},
                                           GlassCase{"AnotherScene", "001_Village", false, false}),
                         [](const ::testing::TestParamInfo<GlassCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, without repeats, so a new row's name must keep to that.
                             return std::string(info.param.name);
                         });

TEST_F(StoryCutscenesTest, TheGuideTrackEndsInTheTowerWithTheGlassTutorialArmed) {
    AddScenes();
    CoronyaCutscenController& guide = world.Spawn<CoronyaCutscenController>();
    engine::Object& track = world.CreateObject("OwlLeaving");
    engine::MakePersistent(track);
    track.SetActive(false);
    guide.tiemeline = engine::Ref<engine::Object>(&track);
    guide.CheckIfCanActivateOwlLeavingScene();
    EXPECT_TRUE(track.ActiveSelf()) << "offered while the house is locked";
    guide.UnlockZadHouse();
    // Hidden again by hand: left active from the first offer, the track would fail the check below
    // whatever the method did.
    track.SetActive(false);
    guide.CheckIfCanActivateOwlLeavingScene();
    EXPECT_FALSE(track.ActiveSelf()) << "not once the house is unlocked";
    EXPECT_EQ(SaveData::current().earlLeaveVillage, 1);

    track.SetActive(true);
    guide.CompleteCoronyaCutscene();
    world.StepSeconds(3.0f);
    EXPECT_FALSE(track.ActiveSelf());
    EXPECT_TRUE(rig.hub->isTutorialGlassActive);
    EXPECT_EQ(scenes->GetCurrentSceneName(), CheckCoronyaCutscene::TowerScene);
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().y, CheckCoronyaCutscene::ArrivalY);
}

// The next scene after a companion's scene: the library before the stage, else none.
TEST_F(StoryCutscenesTest, TheCompanionScenesGoOnToThePendingStoryScene) {
    struct Case {
        bool owl;
        bool instrument;
        const char* next;
    };
    // When both flags are set the library wins. The final row also matters after the loop: it
    // leaves both flags false, which is the nothing-pending state the first GoToScene() relies on.
    for (const Case c :
         {Case{true, true, CompanionsCutsceneController::LibraryScene},
          Case{false, true, CompanionsCutsceneController::StageScene},
          Case{true, false, CompanionsCutsceneController::LibraryScene}, Case{false, false, ""}}) {
        SCOPED_TRACE(std::string("next ") + c.next);
        rig.hub->showOwlCutscene = c.owl;
        rig.hub->showInstrumnetCutscene = c.instrument;
        EXPECT_EQ(CompanionsCutsceneController::NextScene(), c.next);
    }

    AddScenes();
    CompanionsCutsceneController& thanks = world.Spawn<CompanionsCutsceneController>();
    thanks.StartCinematic();
    world.StepSeconds(2.0f);
    ASSERT_TRUE(rig.hero->IsHeld(CompanionsCutsceneController::HoldKey));
    thanks.GoToScene();
    world.StepSeconds(3.0f);
    EXPECT_FALSE(rig.hero->IsHeld(CompanionsCutsceneController::HoldKey))
        << "with nothing pending it only frees him";
    EXPECT_NE(scenes->GetCurrentSceneName(), CompanionsCutsceneController::StageScene);

    rig.hub->showInstrumnetCutscene = true;
    world.Spawn<CompanionsWaitingCutscene>().GoToScene();
    world.StepSeconds(3.0f);
    EXPECT_EQ(scenes->GetCurrentSceneName(), CompanionsCutsceneController::StageScene);
}

TEST_F(StoryCutscenesTest, TheThanksSceneGivesTheRoomBackAfterItsClosing) {
    CompanionsCutsceneController& thanks = world.Spawn<CompanionsCutsceneController>();
    engine::Object& track = world.CreateObject("Track");
    engine::Object& room = world.CreateObject("RoomCamera");
    track.SetActive(false);
    thanks.track = engine::Ref<engine::Object>(&track);
    thanks.vCamRoom = engine::Ref<engine::Object>(&room);
    // The place to come back to. It is set before StartCinematic(), and TeleportRealZad() then
    // moves the hero to x = -100, so x = 5 at the end shows that he was brought back.
    rig.hero->GetTransform().SetPosition({5.0f, 6.0f, 0.0f});
    thanks.StartCinematic();
    // The track is looked for once the cover time has passed; the extra 0.1 s, two frames, keeps
    // the check off the exact boundary.
    world.StepSeconds(CompanionsCutsceneController::CoverSeconds + 0.1f);
    EXPECT_TRUE(track.ActiveSelf());
    thanks.TeleportRealZad();
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, -100.0f);
    thanks.EndCinematic();
    world.StepSeconds(CompanionsCutsceneController::CoverSeconds + 1.5f);
    EXPECT_FALSE(track.ActiveSelf());
    EXPECT_TRUE(room.ActiveSelf());
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, 5.0f);
    EXPECT_FALSE(rig.hero->IsHeld(CompanionsCutsceneController::HoldKey));
}

TEST_F(StoryCutscenesTest, CraftysHotelCinematicFollowsTheHubsAnnouncement) {
    CraftyCutsceneController& crafty = world.Spawn<CraftyCutsceneController>();
    engine::Object& hotel = world.CreateObject("HotelCinematic");
    hotel.SetActive(false);
    rig.hub->tutorialHotel.Invoke();
    world.StepSeconds(CraftyCutsceneController::CoverSeconds + 0.1f);
    EXPECT_FALSE(rig.hub->showHotelTutorialScene) << "without its cinematic nothing happens";

    crafty.hotelCinematic = engine::Ref<engine::Object>(&hotel);
    rig.hub->tutorialHotel.Invoke();
    // This second has to stay shorter than CoverSeconds, or the check for the still hidden
    // cinematic would come too late. The next step of CoverSeconds then carries the time 1 s past
    // the cover.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hotel.ActiveSelf()) << "the screen covers first";
    world.StepSeconds(CraftyCutsceneController::CoverSeconds);
    EXPECT_TRUE(rig.hub->showHotelTutorialScene);
    EXPECT_TRUE(hotel.ActiveSelf());
}

// Already in the tower's room when the glass is given (its own video plays there): the room starts
// again, the hero at the arrival, rather than the change being refused as a change to itself.
TEST_F(StoryCutscenesTest, TheGlassCutsceneStartsTheRoomAgainWhenItIsAlreadyInPlay) {
    AddScenes();
    int loads = 0;
    // Registers the tower again with a loader that counts, in place of the empty one from
    // AddScenes(). The scene name alone could not tell a restart from no change, since it is the
    // same before and after.
    world.runtime.Scenes().RegisterScene(CheckCoronyaCutscene::TowerScene,
                                         [&loads](engine::Scene&) { ++loads; });
    scenes->ChangeScene(CheckCoronyaCutscene::TowerScene);
    world.StepSeconds(1.0f);
    ASSERT_EQ(loads, 1);
    // Moved away so that the height checked at the end is set by the restart and not left over
    // from earlier.
    rig.hero->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    CheckCoronyaCutscene& glass = world.Spawn<CheckCoronyaCutscene>();
    // Kept across the restart, so the cutscene that asks for it is not removed by it.
    engine::MakePersistent(glass.GetObject());
    glass.EndCutsceneGlass();
    world.StepSeconds(1.0f);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(scenes->GetCurrentSceneName(), CheckCoronyaCutscene::TowerScene);
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().y, CheckCoronyaCutscene::ArrivalY);
    EXPECT_TRUE(rig.hub->isTutorialGlassActive);
}

// Crafty's box rides with him and comes back under the track; the end puts the in-game box back.
TEST_F(StoryCutscenesTest, CraftysBoxRidesWithHimAndReturnsToItsPlace) {
    CraftyBoxCutsceneController& box = world.Spawn<CraftyBoxCutsceneController>();
    engine::Object& track = world.CreateObject("BoxTrack");
    // The carried box begins as the track's child, which is the parent UnParentBox() has to
    // restore after the ride.
    engine::Object& carried = track.CreateChild("CarriedBox");
    engine::Object& inGame = world.CreateObject("Box");
    NPCController& crafty = world.Spawn<NPCController>();
    box.track = engine::Ref<engine::Object>(&track);
    box.boxCinematic = engine::Ref<engine::Object>(&carried);
    box.boxInGame = engine::Ref<engine::Object>(&inGame);
    box.crafty = engine::Ref<NPCController>(&crafty);
    rig.hub->showCraftyCutsene = true;
    box.DeactivateBoxInGame();
    box.ParentBox();
    EXPECT_EQ(carried.Parent(), &crafty.GetObject());
    box.UnParentBox();
    EXPECT_EQ(carried.Parent(), &track);
    box.EndCinematic();
    EXPECT_FALSE(track.ActiveSelf());
    EXPECT_TRUE(inGame.ActiveSelf());
    EXPECT_FALSE(rig.hub->showCraftyCutsene);
}

} // namespace
