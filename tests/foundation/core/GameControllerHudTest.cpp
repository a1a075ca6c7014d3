/*
 * Runs the hub's switches for menus, journal, hero control, camera, bag, unlocks, music and
 * notices in the world that HubRig builds. The tests call a hub method, step the world's time
 * where the effect is delayed, and then read the windows, the hero or the current save. The
 * fixture keeps raw pointers copied out of the rig, so they stay usable only while the rig and the
 * world live. Save checks go through the static SaveData::current(), not through a fixture member.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/save/CurrentSaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub with the real pause, bag, map and journal windows and the hero, as a gameplay scene has them.
class GameControllerHudTest : public ::testing::Test {
protected:
    // A size of 8 differs from the 15 that the bag tests expect, so a hub call that changed
    // nothing would fail them.
    void SetUp() override { hero->inventory->inventorySize = 8; }

    // Kept apart from MenusHidden, not as its negation: with some parts on and others off both
    // return false, so a half-applied switch fails whichever one a test expects. The map counts by
    // its component's enabled flag, the other three by their object's active flag.
    bool MenusShown() const {
        return pause->GetObject().ActiveSelf() && bag->GetObject().ActiveSelf() && map->Enabled() &&
               hub->BackpackButon->ActiveSelf();
    }
    bool MenusHidden() const {
        return !pause->GetObject().ActiveSelf() && !bag->GetObject().ActiveSelf() && !map->Enabled() &&
               !hub->BackpackButon->ActiveSelf();
    }

    TestWorld world;
    // The order of these members matters: the rig is built from the world, and the pointers below
    // are read from the rig. Destruction runs in reverse, so the rig goes before the world it was
    // built in.
    HubRig rig{world, {.menus = true}};
    std::shared_ptr<GameData> data = rig.data;
    GameController* hub = rig.hub;
    PlayerController* hero = rig.hero;
    PauseWindowController* pause = rig.pause;
    InventoryWindowController* bag = rig.bag;
    MapWindowController* map = rig.map;
    JornalWindowController* journal = rig.journal;
};

TEST_F(GameControllerHudTest, OneRestoreUndoesAnyNumberOfHides) {
    // Three hides against one restore rule out a counter, which would still stand at 2 after the
    // restore and keep the menus hidden.
    hub->DeactivatePauseWindowAndBag();
    hub->DeactivatePauseWindowAndBag();
    hub->DeactivatePauseWindowAndBag();
    EXPECT_TRUE(MenusHidden());
    hub->OpenMapWindow();
    EXPECT_FALSE(map->isItOpen); // a disabled map refuses
    bag->OpenWindow();
    EXPECT_FALSE(bag->isItOpen); // so does a hidden bag

    hub->ActivatePauseWindowAndBag();
    EXPECT_TRUE(MenusShown());
    // The same call was refused above, so its success here shows that the disabled state was what
    // stopped it.
    hub->OpenMapWindow();
    EXPECT_TRUE(map->isItOpen);
}

TEST_F(GameControllerHudTest, BlockUIDisplayOverridesEveryRestore) {
    hub->DeactivatePauseWindowAndBag();
    hub->setBlockUIDisplay(true);
    // Two restores in a row show that the block is not used up by the first one it refuses.
    hub->ActivatePauseWindowAndBag();
    hub->ActivatePauseWindowAndBag();
    EXPECT_TRUE(MenusHidden());
    hub->setBlockUIDisplay(false);
    // The test restores again once the block is lifted, and expects the menus only after that
    // call.
    hub->ActivatePauseWindowAndBag();
    EXPECT_TRUE(MenusShown());
}

TEST_F(GameControllerHudTest, RestoringTheMenusClosesAnOpenPausePanel) {
    pause->OpenWindowPause();
    world.StepFrames(1); // time stops at the end of the opening frame
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(hero->IsHeld(PauseWindowController::HeroKey));
    // The menus are already showing here, yet the restore still has to close the panel, set the
    // time scale back to 1 and drop the hold taken under the pause window's key.
    hub->ActivatePauseWindowAndBag();
    EXPECT_FALSE(pause->isItPaused);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(hero->IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");
}

TEST_F(GameControllerHudTest, HidingTheBagWhileOpenFreesTheHeroAndTime) {
    bag->OpenWindow();
    // Stops the test if the bag never opened, because the checks after the hide would then pass
    // without proving anything.
    ASSERT_TRUE(bag->isItOpen);
    // No frame is stepped between opening and hiding, so this covers a bag hidden in the very
    // frame it was opened.
    hub->DeactivatePauseWindowAndBag();
    EXPECT_FALSE(bag->isItOpen);
    EXPECT_FALSE(hero->IsHeld(InventoryWindowController::HeroKey));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameControllerHudTest, JournalSwitchesAreNotCounted) {
    hub->DeactivateJournal();
    hub->DeactivateJournal();
    journal->OpenWindow(true);
    EXPECT_FALSE(journal->isItOpen);
    // One activation is enough after two deactivations. The journal refused to open before it and
    // opens after it.
    hub->ActivateJournal();
    journal->OpenWindow(true);
    EXPECT_TRUE(journal->isItOpen);
}

TEST_F(GameControllerHudTest, PlayerDelaysHoldAndReleaseUnderTheHubsKey) {
    hub->StopPlayerMovementDelay(0.5f);
    // The hold is due 0.5 s after the call, so it is absent at 0.4 s and present at 0.6 s.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(hero->IsHeld(GameController::PlayerDelayKey));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(hero->IsHeld(GameController::PlayerDelayKey));
    // This flag follows the hold: it is set while the hub's key is held and clear again once the
    // key is released.
    EXPECT_TRUE(hero->controlsStopped);

    hub->ResumePlayerMovementDelay(0.3f);
    // The release is due after 0.3 s, so the key is still held at 0.2 s and gone at 0.4 s.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(hero->IsHeld(GameController::PlayerDelayKey));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(hero->IsHeld(GameController::PlayerDelayKey));
    EXPECT_FALSE(hero->controlsStopped);
}

TEST_F(GameControllerHudTest, CameraRestartHidesTheInterfaceForATenthOfASecond) {
    hub->Canvas = &world.CreateObject("Canvas");
    hub->RestartVirtualCamera(); // no room: shown again at once
    EXPECT_TRUE(hub->Canvas->ActiveSelf());

    engine::Object& roomObject = world.CreateObject("Room");
    engine::VirtualCamera& camera = world.CreateObject("RoomCamera").AddComponent<engine::VirtualCamera>();
    Room& room = roomObject.AddComponent<Room>();
    // Between the two restarts the hub itself is not touched. What changes is that the shared game
    // data now has a room with a camera, so that is the path by which the hub reaches it.
    room.roomCamera = &camera;
    data->SetRoom(engine::Ref<Room>(&room));

    hub->RestartVirtualCamera();
    // Camera and canvas go off within the call itself, before a frame runs. The steps below then
    // bracket the tenth of a second: still hidden at 0.05 s, back at 0.15 s.
    EXPECT_FALSE(hub->Canvas->ActiveSelf());
    EXPECT_FALSE(camera.Enabled());
    world.StepSeconds(0.05f);
    EXPECT_FALSE(hub->Canvas->ActiveSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(camera.Enabled());
    EXPECT_TRUE(hub->Canvas->ActiveSelf());
}

TEST_F(GameControllerHudTest, NewJournalEntryLetsTheJournalCloseAfterItsTime) {
    // The button is switched on first, so finding it off later proves that opening for a new item
    // hid it.
    journal->closeButton->SetActive(true);
    hub->OpenJournalNewItem(2);
    // The journal opens about a second after the call: still closed at 0.9 s, open at 1.1 s.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(journal->isItOpen);
    world.StepSeconds(0.2f);
    ASSERT_TRUE(journal->isItOpen);
    EXPECT_EQ(journal->currentType, Enums::TypeOfPage::Fishing);
    EXPECT_FALSE(journal->canCloseWindow);
    EXPECT_FALSE(journal->closeButton->ActiveSelf());
    // A close request is ignored while canCloseWindow is false, so the window has to stay open.
    journal->CloseWindow();
    EXPECT_TRUE(journal->isItOpen);

    // This brings the total to 4.7 s since the call, by which time closing is allowed and the
    // button is back.
    world.StepSeconds(3.6f);
    EXPECT_TRUE(journal->canCloseWindow);
    EXPECT_TRUE(journal->closeButton->ActiveSelf());
    journal->CloseWindow();
    EXPECT_FALSE(journal->isItOpen);
}

TEST_F(GameControllerHudTest, BagUpgradeGrowsTheNewSlotsWhileTheBagHoldsTimeStill) {
    engine::Object& slot = world.CreateObject("NewSlot");
    // The second entry is an empty reference, so the upgrade has to cope with a slot that is not
    // set.
    hub->slotsBagUpgrade1 = {&slot, engine::Ref<engine::Object>()};
    SaveData::current().BagUpgradePhase = 0;
    hub->Upgrade1Bag();
    EXPECT_EQ(hero->inventory->inventorySize, 15);
    EXPECT_EQ(SaveData::current().BagUpgradePhase, 1);
    EXPECT_TRUE(bag->isItOpen);
    // The slot is at zero scale as soon as the call returns, then reaches full size within half a
    // second. The bag holds time still meanwhile, so the growth cannot depend on scaled time.
    EXPECT_FLOAT_EQ(slot.transform.LocalScale().x, 0.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(slot.transform.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(GameControllerHudTest, TheHubsBagSizeIsSetWhenItStarts) {
    // Repeats the value from SetUp so that the step from 8 to 15 can be read here in full.
    hero->inventory->inventorySize = 8;
    hub->SetUpgradeBag1ToDefault();
    EXPECT_EQ(hero->inventory->inventorySize, 15);
}

TEST_F(GameControllerHudTest, UnlockingAllFishesCompletesTheirSection) {
    FishesController& fishes = world.CreateObject("Fishes").AddComponent<FishesController>();
    fishes.fishesData = std::make_shared<CaptureFishesData>();
    // Two catalogue entries should give two save records, both marked, and the section name added
    // once and not once per fish.
    for (int id : {40, 41}) {
        auto fish = std::make_shared<ItemData>();
        fish->id = id;
        fishes.fishesData->fisesData.push_back(fish);
    }
    hub->fishesController = &fishes;
    hub->UnlockAllFishes();
    // The size is asserted before the entries are indexed, since reading past the end of a vector
    // is undefined.
    ASSERT_EQ(SaveData::current().FishesSaveData.size(), 2u);
    EXPECT_EQ(SaveData::current().FishesSaveData[0].traped, 1);
    EXPECT_EQ(SaveData::current().FishesSaveData[1].traped, 1);
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Fishes");
    hub->UnlockAllFlowers(); // no flower registry: nothing
    EXPECT_TRUE(SaveData::current().FlowersJournalSaveData.empty());
}

TEST_F(GameControllerHudTest, SelfieCheckUsesTheRegistrysCatalogue) {
    SelfiesController& selfies = world.CreateObject("Selfies").AddComponent<SelfiesController>();
    selfies.selfiesData = std::make_shared<SelfiesData>();
    // Two catalogue entries match the two saved records below, so unlocking both completes the
    // section.
    selfies.selfiesData->selfies.resize(2);
    hub->selfiesController = &selfies;
    SaveData::current().SelfiesSaveData = {{1, 0}, {2, 0}};
    hub->UnlockAllSelfies();
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Selfies");
}

TEST_F(GameControllerHudTest, StarsOnTheMapHide) {
    map->beachStar = &world.CreateObject("BeachStar");
    map->fullStar = &world.CreateObject("FullStar");
    // The stars are set on the map window and the hub is handed nothing, so it has to reach them
    // through the map.
    hub->HideStarsFragment();
    EXPECT_FALSE(map->beachStar->ActiveSelf());
    EXPECT_FALSE(map->fullStar->ActiveSelf());
}

TEST_F(GameControllerHudTest, SaveViewFollowsTheRecordInPlay) {
    CurrentSaveData& view = world.CreateObject("SaveView").AddComponent<CurrentSaveData>();
    // The name changes after the view was added, so the view can show it only if the hub's update
    // carries it over. The hub is not handed the view either.
    SaveData::current().PlayerName = "Zad";
    hub->UpdateCurrentSaveDataToShow();
    EXPECT_EQ(view.dataToShow.PlayerName, "Zad");
}

TEST_F(GameControllerHudTest, MusicFadesOnThePauseWindowsMixer) {
    pause->mixer = std::make_shared<engine::AudioMixer>();
    pause->mixer->ExposeParameter("MusicVolume", 0.0f);
    // With both numbers at zero the fade finishes inside the call, without a frame. Silence has no
    // finite decibel value, as log10(0) is minus infinity, so -80 dB is the floor expected. The
    // parameter began at 0 dB, so the reading must come from the fade.
    hub->StartFadeMusic("MusicVolume", 0.0f, 0.0f);
    float decibels = 0.0f;
    ASSERT_TRUE(pause->mixer->GetFloat("MusicVolume", decibels));
    EXPECT_NEAR(decibels, -80.0f, 0.01f);
}

TEST_F(GameControllerHudTest, MirrorNoticeLightsTheBagSignUntilHidden) {
    hub->ShowMirrorNotification();
    EXPECT_TRUE(bag->IsAdmirationSignLit());
    // Three seconds pass with the sign still lit, so it is the hide call below that puts it out.
    world.StepSeconds(3.0f);
    EXPECT_TRUE(bag->IsAdmirationSignLit());
    hub->HideMirrorNotification();
    EXPECT_FALSE(bag->IsAdmirationSignLit());
}

} // namespace
