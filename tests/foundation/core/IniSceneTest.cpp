/*
 * Checks the reset scene's IniScene, which wipes what outlives a scene change and then loads the
 * splash. The fixture shares game data, quests and gates with the component, so a test can fill
 * them, run the reset and look at the same objects afterwards. The teardown happens after one
 * frame, and the splash follows after two seconds of game time. Log lines tell which parts of the
 * teardown really had something to do.
 */
#include "foundation/core/IniScene.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/companion/NPCFollower.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The save record and the three events are static and would carry over from one test to the next,
// so they are cleared here around each test.
class IniSceneTest : public ::testing::Test {
protected:
    IniSceneTest() {
        // The splash is replaced by a scene with a single marker object, enough to recognise that
        // it was loaded.
        world.runtime.Scenes().RegisterScene(
            IniScene::SplashScene, [](engine::Scene& scene) { scene.CreateObject("SplashMarker"); });
    }
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override {
        SaveData::current(nullptr);
        SerializationManager::OnUpdateSaveFile.Clear();
        ViewLoadingScreen::OnLoadingScreenFadedIn.Clear();
        ViewLoadingScreen::OnLoadingScreenFadedOut.Clear();
    }

    // The assets are handed over after the spawn but before a frame is stepped. This works because
    // the teardown waits a frame; a test can still take an asset away again in that gap.
    IniScene& SpawnReset() {
        IniScene& reset = world.Spawn<IniScene>();
        reset.gameData = gameData;
        reset.completedQuestsData = quests;
        reset.gateConnector = gates;
        return reset;
    }

    std::string ActiveSceneName() { return world.runtime.Scenes().ActiveScene()->Name(); }

    TestWorld world;
    std::shared_ptr<GameData> gameData = std::make_shared<GameData>();
    std::shared_ptr<CompletedQuestsData> quests = std::make_shared<CompletedQuestsData>();
    std::shared_ptr<GateConnector> gates = std::make_shared<GateConnector>();
};

// At launch there is no hub, hero or save listener, so the log may mention only the record and the
// game data.
TEST_F(IniSceneTest, AtLaunchLogsOnlyWhatItDidAfterOneFrame) {
    SpawnReset();
    world.StepFrames(1);
    EXPECT_FALSE(world.log.Contains("SaveData.current null")) << "the teardown waits one frame";
    world.StepFrames(1);
    EXPECT_TRUE(world.log.Contains("SaveData.current null"));
    EXPECT_TRUE(world.log.Contains("gameData resetData"));
    EXPECT_FALSE(world.log.Contains("GameManager destroyed"));
    EXPECT_FALSE(world.log.Contains("PlayerController destroyed"));
    EXPECT_FALSE(world.log.Contains("SerializationManager.OnUpdateSaveFile null"));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IniSceneTest, MissingAssetsAreSkippedButTheRecordIsAlwaysCleared) {
    IniScene& reset = SpawnReset();
    // Only these two are removed; the gate connector stays set.
    reset.gameData = nullptr;
    reset.completedQuestsData = nullptr;
    world.StepFrames(2);
    EXPECT_TRUE(world.log.Contains("SaveData.current null"));
    EXPECT_FALSE(world.log.Contains("gameData resetData"));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IniSceneTest, ReturnFromAGameTearsDownEverythingThatOutlivesScenes) {
    engine::Object& hubObject = world.CreateObject("Hub");
    GameController& hub = hubObject.AddComponent<GameController>();
    engine::Object& heroObject = world.CreateObject("Hero");
    PlayerController& hero = heroObject.AddComponent<PlayerController>();
    NPCFollower& companion = world.CreateObject("Companion").AddComponent<NPCFollower>();
    // These references turn false when their component is destroyed, so they can be tested after
    // the reset where a plain pointer would dangle.
    engine::Ref<GameController> hubRef(&hub);
    engine::Ref<PlayerController> heroRef(&hero);
    engine::Ref<NPCFollower> companionRef(&companion);
    gameData->SetPlayer(heroRef);
    SaveData::current().PlayerName = "Previous";
    SaveData::current().currentChapter = 4;
    int saveEventCalls = 0;
    // Counters show whether a listener still hears its event. They stay at 0 only if the reset has
    // dropped the listeners before the events are invoked by hand below.
    SerializationManager::OnUpdateSaveFile.AddListener([&] { ++saveEventCalls; });
    int loadingCalls = 0;
    ViewLoadingScreen::OnLoadingScreenFadedIn.AddListener([&] { ++loadingCalls; });
    ViewLoadingScreen::OnLoadingScreenFadedOut.AddListener([&] { ++loadingCalls; });
    quests->AddCompletedQuest("quest_from_slot_1");
    auto gate = std::make_shared<GateData>();
    gate->gateId = "forest_gate";
    gates->AddGate(gate);
    int gateCalls = 0;
    // The subscription is kept in a variable that lives to the end of the test, so its silence
    // later comes from the reset and not from its own end of life.
    engine::Subscription gateListener =
        gates->ConnectFailed.Subscribe([&](GateData&, GateData&) { ++gateCalls; });

    SpawnReset();
    world.StepFrames(3);

    EXPECT_FALSE(hubRef) << "the persistent hub is destroyed";
    EXPECT_FALSE(heroRef) << "the persistent hero is destroyed";
    EXPECT_FALSE(companionRef) << "the persistent companion is destroyed";
    EXPECT_TRUE(world.log.Contains("NPCFollow destroyed"));
    EXPECT_TRUE(world.log.Contains("GameManager destroyed"));
    EXPECT_TRUE(world.log.Contains("PlayerController destroyed"));
    EXPECT_TRUE(world.log.Contains("SerializationManager.OnUpdateSaveFile null"));
    EXPECT_EQ(gameData->Player(), nullptr);
    // Compared with a newly made record, so the check holds whatever the default name is.
    EXPECT_EQ(SaveData::current().PlayerName, SaveData().PlayerName) << "the next title sees a blank record";
    EXPECT_EQ(SaveData::current().currentChapter, 1);
    EXPECT_FALSE(quests->IsQuestCompleted("quest_from_slot_1"))
        << "completions must not leak into another slot";
    EXPECT_TRUE(world.log.Contains("gateConnector resetData"));
    EXPECT_TRUE(gates->availableGates.empty()) << "the gates of the last game are forgotten";
    // The test keeps its own pointer to the gate, so it can still be used here after the connector
    // has forgotten it.
    gates->Connect(gate, gate, nullptr);
    EXPECT_EQ(gateCalls, 0) << "the last game's listeners are dropped";
    SerializationManager::OnUpdateSaveFile.Invoke();
    ViewLoadingScreen::OnLoadingScreenFadedIn.Invoke();
    ViewLoadingScreen::OnLoadingScreenFadedOut.Invoke();
    EXPECT_EQ(saveEventCalls, 0);
    EXPECT_EQ(loadingCalls, 0);
}

TEST_F(IniSceneTest, QuestListenersStaySubscribedWhileTheSetIsCleared) {
    int calls = 0;
    engine::Subscription listener = quests->AddQuestCompletedListener([&](const std::string&) { ++calls; });
    quests->AddCompletedQuest("a");
    SpawnReset();
    world.StepFrames(2);
    // Taken after the reset, because adding "a" may already have raised the count; only the one
    // call for "b" matters. Unlike the save and loading events, this listener must survive.
    const int before = calls;
    quests->AddCompletedQuest("b");
    EXPECT_EQ(calls, before + 1);
    EXPECT_FALSE(quests->IsQuestCompleted("a"));
}

TEST_F(IniSceneTest, LoadsTheSplashAfterTwoSecondsOfGameTime) {
    IniScene& reset = SpawnReset();
    world.StepFrames(2);
    // The flag is set as soon as the teardown is done, well before the scene really changes.
    EXPECT_TRUE(reset.changeScene);
    // Half speed separates game time from real time: 3.5 s gives 1.75 s, still short of two, and
    // one more second brings it to 2.25 s.
    world.runtime.GetTime().timeScale = 0.5f;
    world.StepSeconds(3.5f); // 1.75 s of game time
    EXPECT_EQ(ActiveSceneName(), "Test");
    world.StepSeconds(1.0f);
    EXPECT_EQ(ActiveSceneName(), IniScene::SplashScene);
    EXPECT_NE(world.runtime.Find("SplashMarker"), nullptr);
}

TEST_F(IniSceneTest, DestroyedDuringTheWaitLoadsNothing) {
    IniScene& reset = SpawnReset();
    world.StepFrames(2);
    engine::Destroy(reset.GetObject());
    // Longer than the two-second wait, so a load that outlived its component would show up here.
    world.StepSeconds(3.0f);
    EXPECT_EQ(ActiveSceneName(), "Test");
}

} // namespace
