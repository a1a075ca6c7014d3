/*
 * Runs the opening cutscene in a simulated hub and checks what it leaves behind in the hero, the
 * hub, the map and the save. A shared fixture builds the intro with its dream and seated objects
 * switched off, and time passes only when a test steps the world, at 20 frames a second. Tests
 * push the intro forward from outside, through the loading screen's event, direct calls to its
 * methods and injected Enter presses for the dialogue. The parameterised cases follow the map
 * tutorial from the mirror's lines to the closed map, and the last test puts the sleeping track's
 * controller into the same hub.
 */
#include "cinematics/cutscenes/CinematicIntroStartGame.h"
#include "cinematics/cutscenes/ZadSleepCutsceneController.h"
#include "cinematics/playback/PlayerRemoteControl.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "screens/hud/BagOverwritter.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// With withMapEvent set, two events carry the map's index: an early one saying "Overridden" and a
// last one with the numbered lines, so the dialogue trace tells which was taken. For mapLines 2
// the last one holds Map_1 and Map_2. Without the flag just event "10" exists and mapLines has no
// effect.
std::shared_ptr<CoronyaEventsData> Events(int mapLines, bool withMapEvent) {
    auto data = std::make_shared<CoronyaEventsData>();
    CoronyaEventsData::Event other;
    other.eventIndex = "10";
    other.IRLDialogs.push_back({nullptr, nullptr, "NPC_FAIRY_01", "Other"});
    data->Events.push_back(other);
    if (!withMapEvent) return data;
    CoronyaEventsData::Event early;
    early.eventIndex = CinematicIntroStartGame::MapEventIndex;
    early.IRLDialogs.push_back({nullptr, nullptr, "NPC_FAIRY_01", "Overridden"});
    data->Events.push_back(early);
    CoronyaEventsData::Event map;
    map.eventIndex = CinematicIntroStartGame::MapEventIndex;
    for (int i = 1; i <= mapLines; ++i)
        map.IRLDialogs.push_back({nullptr, nullptr, "NPC_FAIRY_01", "Map_" + std::to_string(i)});
    data->Events.push_back(map);
    return data;
}

class CinematicIntroStartGameTest : public ::testing::Test {
protected:
    // Declared ahead of inject and rig, which are constructed from it; members are built in this
    // order and destroyed in reverse, so the world outlives both.
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{true, false}, [](HubRig& r) {
                   r.hub->bagOverwritter = &r.CreateObject("BagHold").AddComponent<BagOverwritter>();
                   r.hub->MainCanves = &r.CreateObject("MainCanvas");
                   engine::Object& guide = r.CreateObject("Guide");
                   CoronyaEventController& events = guide.AddComponent<CoronyaEventController>();
                   events.mirrorController =
                       engine::Ref<CoronyaMirrorController>(&guide.AddComponent<CoronyaMirrorController>());
                   r.hub->coronyaEventController = &events;
               }};
    RecordingDialogue box{1};
    CinematicIntroStartGame* intro = nullptr;
    engine::Object* dream = nullptr;
    engine::Object* seated = nullptr;

    // The hub's flag is set before the intro exists, so the component meets it from its creation.
    // Its two references are wired inside the BeginBuild and EndBuild bracket, ahead of the first
    // stepped frame.
    void Build(bool introRaised) {
        rig.hub->showIntroScene = introRaised;
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& root = world.CreateObject("Intro");
        intro = &root.AddComponent<CinematicIntroStartGame>();
        dream = &world.CreateObject("Dream");
        seated = &world.CreateObject("Seated");
        // Both start switched off, so finding one active later means the intro switched it on.
        dream->SetActive(false);
        seated->SetActive(false);
        intro->dreamTrack = engine::Ref<engine::Object>(dream);
        intro->zadSittingOnTreeObject = engine::Ref<engine::Object>(seated);
        world.runtime.EndBuild();
        world.StepFrames(1);
    }

    // The key is down for one frame and up for the next, so two calls in a row count as two
    // separate presses. One call costs 0.1 s of world time.
    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }
};

TEST_F(CinematicIntroStartGameTest, WithTheFlagDownNothingHappensAndTheSceneStaysAsPlaced) {
    Build(false);
    EXPECT_FALSE(rig.hero->IsHeld(CinematicIntroStartGame::HoldKey));
    // Raised on purpose: with the flag down, even the end of a loading screen must not start the
    // intro.
    ViewLoadingScreen::OnLoadingScreenFadedIn.Invoke();
    world.StepFrames(2);
    EXPECT_FALSE(dream->ActiveSelf());
    EXPECT_FALSE(seated->ActiveSelf());
}

// The pictures wait for the loading screen, and a second loading screen does not start them again.
TEST_F(CinematicIntroStartGameTest, TheIntroWaitsForTheLoadingScreenAndStartsOnlyOnce) {
    Build(true);
    EXPECT_TRUE(rig.hero->IsHeld(CinematicIntroStartGame::HoldKey)) << "held from its creation";
    world.StepSeconds(3.0f);
    EXPECT_FALSE(dream->ActiveSelf()) << "nothing before the loading screen has gone";

    ViewLoadingScreen::OnLoadingScreenFadedIn.Invoke();
    world.StepFrames(1);
    EXPECT_TRUE(dream->ActiveSelf()) << "without a picture player the dream follows at once";
    EXPECT_TRUE(rig.hub->tutorialInteractionActive);
    EXPECT_TRUE(rig.hub->tutorialShakeTree);

    // Switched off by hand so that a second start would show as the dream becoming active again.
    dream->SetActive(false);
    ViewLoadingScreen::OnLoadingScreenFadedIn.Invoke();
    world.StepFrames(1);
    EXPECT_FALSE(dream->ActiveSelf()) << "a later loading screen must not restart the intro";

    // The dream is a plain object here with nothing that could play to its end, so the test calls
    // the ending itself.
    intro->EndZadDreamingCinematic();
    EXPECT_TRUE(seated->ActiveSelf());
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, 1.44f);
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().y, -26.6f);
}

// The stand-up signal ends the intro for good: the flag goes down and the save remembers it, so a
// reload of the record does not raise it again.
TEST_F(CinematicIntroStartGameTest, TheStandUpEndsTheIntroForTheSave) {
    Build(true);
    SaveData::current().introCutscenePlayed = 0;
    // The remote is given neither the hub nor the intro, so StandUp has to reach the hub's flag
    // and the save by itself.
    PlayerRemoteControl& remote = world.Spawn<PlayerRemoteControl>();
    remote.StandUp();
    EXPECT_FALSE(rig.hub->showIntroScene);
    EXPECT_EQ(SaveData::current().introCutscenePlayed, 1);
}

// One run of the map tutorial: lines is both the number of dialogs built and the number of Enter
// presses made, and trace is the exact dialogue log expected.
struct MapCase {
    const char* name;
    int lines;
    bool withMapEvent;
    int mirrorOnBag;
    const char* trace;
};

class IntroMapTutorial : public CinematicIntroStartGameTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(IntroMapTutorial, TheMirrorSpeaksThenTheMapShowsAndCannotBeClosedUntilTheEnd) {
    const MapCase& c = GetParam();
    Build(true);
    // Started before the tutorial, because the closing checks expect the overwriting to be over
    // once the tutorial has finished.
    rig.hub->bagOverwritter->StartOverWritte();
    SaveData::current().isMirrorOnBag = c.mirrorOnBag;
    intro->coronyaEvents = Events(c.lines, c.withMapEvent);
    intro->StartMapTutorial();
    // The extra 0.05 s is one frame, which carries the clock past the end of the mirror's opening.
    world.StepSeconds(CinematicIntroStartGame::MirrorSeconds + 0.05f);
    // Each pass gives a line its lead time, one press and its trailing time. With no lines the
    // loop is skipped and the map must follow the mirror directly.
    for (int i = 0; i < c.lines; ++i) {
        world.StepSeconds(CinematicIntroStartGame::LineBefore);
        Press();
        world.StepSeconds(CinematicIntroStartGame::LineAfter);
    }
    world.StepFrames(2);
    EXPECT_EQ(box.trace, c.trace);
    EXPECT_TRUE(rig.map->isItOpen) << "the map shows after the lines";
    EXPECT_FALSE(rig.map->canCloseWindow);
    rig.map->CloseWindow();
    EXPECT_TRUE(rig.map->isItOpen) << "the player cannot close it meanwhile";

    // Two map steps end the map's showing. The map can be closed again from here, but the hero's
    // hold lasts through one more mirror phase.
    world.StepSeconds(2.0f * CinematicIntroStartGame::MapStepSeconds);
    EXPECT_FALSE(rig.map->isItOpen);
    EXPECT_TRUE(rig.map->canCloseWindow);
    EXPECT_TRUE(rig.hero->IsHeld(CinematicIntroStartGame::HoldKey)) << "still held while the mirror closes";

    world.StepSeconds(CinematicIntroStartGame::MirrorSeconds + 0.1f);
    EXPECT_FALSE(intro->IsMapTutorialRunning());
    EXPECT_FALSE(rig.hero->IsHeld(CinematicIntroStartGame::HoldKey));
    EXPECT_FALSE(rig.hub->bagOverwritter->isOverWritting);
    // Checked in all three cases, so the index reaches the save even when no event carries it.
    EXPECT_EQ(SaveData::current().CoronyaMirrorEvent, CinematicIntroStartGame::MapEventIndex);
}

INSTANTIATE_TEST_SUITE_P(Events, IntroMapTutorial,
                         ::testing::Values(MapCase{"TwoLinesOfTheLastMatch", 2, true, 1,
                                                   "open:Map_1 arrow close open:Map_2 arrow close"},
                                           MapCase{"NoLinesGoStraightToTheMap", 0, true, 0, ""},
                                           MapCase{"NoMapEventSaysNothing", 0, false, 0, ""}),
                         [](const ::testing::TestParamInfo<MapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CinematicIntroStartGameTest, LeavingMidwayLetsTheHeroGoAndTheMapClose) {
    Build(true);
    intro->coronyaEvents = Events(0, true);
    intro->StartMapTutorial();
    world.StepSeconds(CinematicIntroStartGame::MirrorSeconds + 0.2f);
    // Makes sure the map has really been locked by now; otherwise the checks after the switch-off
    // would pass without proving anything.
    ASSERT_FALSE(rig.map->canCloseWindow);
    // No frame is stepped after this, so the hold and the map's lock must be given back within the
    // call itself.
    intro->GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(CinematicIntroStartGame::HoldKey));
    EXPECT_TRUE(rig.map->canCloseWindow);
    EXPECT_FALSE(rig.map->isInCinematic);
}

TEST_F(CinematicIntroStartGameTest, TheSleepingTrackEndsWithZadOnTheTreeAndTheStartHoldReleased) {
    Build(false);
    engine::Object& root = world.CreateObject("Sleeping");
    engine::Object& next = world.CreateObject("SeatedTrack");
    next.SetActive(false);
    ZadSleepCutsceneController& sleep = root.AddComponent<ZadSleepCutsceneController>();
    // The root is the controller's own object, so EndCinematic switches off the very object it
    // runs on.
    sleep.cutsceneRoot = engine::Ref<engine::Object>(&root);
    sleep.seatedTrack = engine::Ref<engine::Object>(&next);
    // The test places this hold itself, under the start condition's key; EndCinematic must release
    // that same key, not one of its own.
    rig.hero->StopPlayerActions(ActivateOnStartCondition::IntroKey);
    sleep.EndCinematic();
    EXPECT_FALSE(rig.hero->IsHeld(ActivateOnStartCondition::IntroKey));
    EXPECT_TRUE(next.ActiveSelf());
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().y, -26.6f);
}

} // namespace
