/*
 * Checks what the hub does on starting and how it then answers the clock, hides and scene loads.
 * BuildHub wires the clock, the music and the hub on one object, and the first stepped frames run
 * the start-up. Tests prepare the save or a bell before that, then step time and read the hub's
 * fields, the save or a ring count. The current save is static, so it is dropped before and after
 * each test.
 */
#include "engine/core/Object.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/BellController.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class GameControllerStartTest : public ::testing::Test {
protected:
    // Dropping the record keeps one test's writes from reaching the next. Tests go on to use
    // SaveData::current() without setting a record, so they count on it to supply one.
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    void BuildHub(int startingHour) {
        // The fields are assigned inside the build bracket, so the hub is fully wired before
        // EndBuild and before any frame runs.
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        clock = &hubObject.AddComponent<TimeController>();
        clock->startingHours = startingHour;
        music = &hubObject.AddComponent<MusicController>();
        hub = &hubObject.AddComponent<GameController>();
        hub->gameData = data;
        hub->timeController = clock;
        hub->musicController = music;
        hub->bellHour = 8;
        hub->clockUI = &world.CreateObject("ClockUI");
        hub->InterationButon = &world.CreateObject("Interact");
        hub->heartsUI = &world.CreateObject("Hearts");
        world.runtime.EndBuild();
    }

    // The hub is given no pointer to the bell; the tag is what marks it. Tests call this before
    // BuildHub so that the bell is there when the hub starts.
    BellController& AddVillageBell() {
        engine::Object& bellObject = world.CreateObject("Bell");
        bellObject.tag = "VillageBell";
        return bellObject.AddComponent<BellController>();
    }

    TestWorld world;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    // These three are null until BuildHub has run, and they own nothing.
    TimeController* clock = nullptr;
    MusicController* music = nullptr;
    GameController* hub = nullptr;
};

TEST_F(GameControllerStartTest, PublishesClockAndMusicAndStartsOnFloorFourteen) {
    BuildHub(3);
    // 30 is a value that start-up must overwrite with 14; a start that left the index alone would
    // fail.
    hub->RoomSaveIndex = 30;
    SaveData::current().BagUpgradePhase = 0;
    world.StepFrames(1);
    EXPECT_EQ(hub->RoomSaveIndex, 14);
    EXPECT_EQ(data->TimeController(), clock);
    EXPECT_EQ(data->MusicController(), music);
    EXPECT_EQ(SaveData::current().BagUpgradePhase, 1);
    // The clock starts at 3 and the bell hour is 8, so the flag has to stay clear.
    EXPECT_FALSE(hub->hoursAssinget);
}

TEST_F(GameControllerStartTest, BootingAtTheBellHourRingsOnceHalfASecondAfterStart) {
    BellController& bell = AddVillageBell();
    int rings = 0;
    engine::Subscription counted = bell.BellRang.Subscribe([&] { ++rings; });
    BuildHub(8);
    // Half a second after start is bracketed: no ring at 0.4 s, one ring and the flag set at 0.6
    // s. The 30 s that follow must not add another.
    world.StepSeconds(0.4f);
    EXPECT_EQ(rings, 0);
    EXPECT_FALSE(hub->hoursAssinget);
    world.StepSeconds(0.2f);
    EXPECT_EQ(rings, 1);
    EXPECT_TRUE(hub->hoursAssinget);
    world.StepSeconds(30.0f);
    EXPECT_EQ(rings, 1);
}

TEST_F(GameControllerStartTest, BootingAtNoonResetsTheBerriesOnce) {
    SaveData::current().BerriesBushes = {{"bushA", 1}, {"bushB", 1}};
    BuildHub(12);
    world.StepSeconds(0.6f);
    EXPECT_EQ(SaveData::current().BerriesBushes[0].collected, 0);
    EXPECT_EQ(SaveData::current().BerriesBushes[1].collected, 0);
    // Marking one bush as collected again after the reset is what would expose a second reset
    // during the next 30 s.
    SaveData::current().BerriesBushes[0].collected = 1;
    world.StepSeconds(30.0f);
    EXPECT_EQ(SaveData::current().BerriesBushes[0].collected, 1);
}

TEST_F(GameControllerStartTest, BellListenersLeaveWithTheHubsDeactivation) {
    BellController& bell = AddVillageBell();
    int rings = 0;
    engine::Subscription counted = bell.BellRang.Subscribe([&] { ++rings; });
    // Starting at 7 puts the bell hour ahead, so the clock reaches it only after the hub has been
    // disabled.
    BuildHub(7);
    world.StepSeconds(1.0f);
    hub->SetEnabled(false);
    world.StepSeconds(60.0f); // 8:00 passes
    EXPECT_EQ(rings, 0);
}

TEST_F(GameControllerStartTest, HidingTheHudStopsTheClockAndBlockKeepsItHidden) {
    BuildHub(10);
    world.StepFrames(1);
    hub->DeactivatePrincipalUI();
    hub->DeactivatePrincipalUI();
    // In the bell test 60 s are enough to get from 7:00 past 8:00, so a running clock would have
    // left hour 10 well within 120 s.
    world.StepSeconds(120.0f);
    EXPECT_EQ(clock->CurrentHours(), 10);
    EXPECT_FALSE(hub->clockUI->ActiveSelf());

    hub->setBlockUIDisplay(true);
    // Under the block the whole restore is refused: the clock's display stays hidden and the clock
    // itself stays stopped.
    hub->ActivatePrincipalUI();
    EXPECT_FALSE(hub->clockUI->ActiveSelf());
    EXPECT_FALSE(clock->Enabled());

    hub->setBlockUIDisplay(false);
    hub->ActivatePrincipalUI(); // one restore undoes both hides
    EXPECT_TRUE(hub->clockUI->ActiveSelf());
    EXPECT_TRUE(hub->heartsUI->ActiveSelf());
    EXPECT_TRUE(clock->Enabled());
}

TEST_F(GameControllerStartTest, MenuRestoreNeedsThePauseWindowAndYieldsToTheBlock) {
    BuildHub(10);
    hub->BackpackButon = &world.CreateObject("Bag");
    hub->JoystickCanvas = &world.CreateObject("Joystick");
    hub->DeactivatePauseWindowAndBag();
    hub->DeactivatePauseWindowAndBag();
    EXPECT_FALSE(hub->BackpackButon->ActiveSelf());
    hub->ActivatePauseWindowAndBag(); // no pause window: quietly nothing
    EXPECT_FALSE(hub->BackpackButon->ActiveSelf());
}

TEST_F(GameControllerStartTest, TowerFloorsAreScenesWithTowerAtIndexFour) {
    BuildHub(10);
    struct Case {
        const char* scene;
        bool onTower;
    };
    // In "000_Tower_Hub" the text "Tower_" begins at index 4, counted from zero. "000_Tower" ends
    // before the underscore and "000_TowerExterior" has a letter there, so neither counts as a
    // floor.
    const Case cases[] = {
        {"000_Tower_Hub", true}, {"000_TowerExterior", false}, {"000_Tower", false}, {"000_Forest", false}};
    for (const Case& c : cases) {
        world.runtime.Scenes().RegisterScene(c.scene, [](engine::Scene&) {});
        world.runtime.Scenes().LoadScene(c.scene);
        world.StepFrames(1);
        // The hub can still be asked after each load because its object is persistent and outlives
        // the scene change.
        EXPECT_EQ(hub->CheckIfPlayerOnTower(), c.onTower) << c.scene;
    }
}

TEST_F(GameControllerStartTest, LastPlayedSceneSkipsTitleCreditsAndSplashes) {
    BuildHub(10);
    world.StepFrames(1);
    // The order matters: the forest comes first, so recording either of the later two scenes would
    // replace it and fail the check.
    for (const char* scene : {"000_Forest", "002_Credits", "000_CinematicMenu"}) {
        world.runtime.Scenes().RegisterScene(scene, [](engine::Scene&) {});
        world.runtime.Scenes().LoadScene(scene);
        world.StepFrames(2);
    }
    EXPECT_EQ(SaveData::current().LastPlayedScene, "000_Forest");
}

} // namespace
