/*
 * Drives the boot through its reset, splash and title scenes in simulated time and checks what
 * must survive it, what must be rebuilt and what input must not do. The tests start by loading the
 * reset scene and then step until a wanted scene becomes active, within a time limit that is part
 * of the check. Loading the reset scene a second time stands for a return to the title, and state
 * taken before it is compared with state after it. The current save is shared beyond a single
 * test, so the fixture clears it on both sides.
 */
#include "content/ContentPack.h"
#include "content/names/DataPaths.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/boot/ScenesPersistent.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/CheckAnyInput.h"
#include "foundation/core/GameController.h"
#include "foundation/core/LoadButtonMenu.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/bag/InventoryWindowController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>

namespace {

class BootScenesTest : public ::testing::Test {
protected:
    // Content is registered before a test body runs, because the scenes are loaded by names that
    // the registration supplies.
    BootScenesTest() { content::RegisterContent(world.runtime); }
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    std::string ActiveSceneName() { return world.runtime.Scenes().ActiveScene()->Name(); }

    // Steps until that scene is active, at most `seconds` of real time.
    bool StepUntilActive(const char* scene, float seconds) {
        // The scene is checked before each step, so waiting for one that is already active returns
        // true without moving time. With frames of 0.25 s and a limit of 0.5 s the loop steps
        // twice, at t = 0 and 0.25, and the check after the loop catches a change made by the
        // second step.
        for (float t = 0.0f; t < seconds; t += world.frameSeconds) {
            if (ActiveSceneName() == scene) return true;
            world.Step(world.frameSeconds);
        }
        return ActiveSceneName() == scene;
    }

    TestWorld world;
};

TEST_F(BootScenesTest, LaunchRunsTheResetSceneThenTheSplashThenTheTitle) {
    world.runtime.Scenes().LoadScene(content::ResetScene);
    // Brackets the change from both sides: the reset scene must still be active at 1.9 s, and the
    // splash must follow within about 0.3 s more.
    world.StepSeconds(1.9f);
    EXPECT_EQ(ActiveSceneName(), content::ResetScene) << "2 s of game time in the reset scene";
    ASSERT_TRUE(StepUntilActive(content::SplashScene, 0.3f));
    world.StepFrames(1);
    GameController* hub = GameController::Instance();
    PlayerController* hero = PlayerController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hub->GetObject().IsPersistent());
    EXPECT_TRUE(hero->GetObject().IsPersistent());
    EXPECT_EQ(hero->GetObject().tag, "Player");
    ASSERT_TRUE(hub->MainCanves);
    EXPECT_FALSE(hub->MainCanves->ActiveSelf()) << "the splash hides the hub's main canvas";

    ASSERT_TRUE(StepUntilActive(content::TitleScene, 3.0f));
    // The same pointer as in the splash is expected, so a hub destroyed and made again would fail
    // even if it looked alike.
    EXPECT_EQ(GameController::Instance(), hub) << "the hub survives the change to the title";
    EXPECT_EQ(PlayerController::Instance(), hero);
    EXPECT_TRUE(world.log.Contains("Loading: 90%"));
    EXPECT_FALSE(world.log.Contains("GameManager destroyed"));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BootScenesTest, ReturnToTheTitleRebuildsTheHubAndHeroOnABlankGame) {
    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilActive(content::TitleScene, 6.0f));
    // These handles turn false once their object is destroyed, which lets the test ask about the
    // first hub and hero after the reset; a raw pointer could not be asked.
    engine::Ref<GameController> firstHub(GameController::Instance());
    engine::Ref<PlayerController> firstHero(PlayerController::Instance());
    ASSERT_TRUE(firstHub);
    // The pointer is kept across the return, so the later check passes only if this same shared
    // object is cleared; a blank replacement loaded elsewhere would not do.
    std::shared_ptr<CompletedQuestsData> quests =
        world.runtime.GetResources().Load<CompletedQuestsData>(content::CompletedQuestsDataPath);
    ASSERT_NE(quests, nullptr);
    quests->AddCompletedQuest("played_quest");
    SaveData::current().PlayerName = "Zad";

    world.runtime.Scenes().LoadScene(content::ResetScene);
    world.StepFrames(3);
    EXPECT_FALSE(firstHub);
    EXPECT_FALSE(firstHero);
    EXPECT_TRUE(world.log.Contains("GameManager destroyed"));
    EXPECT_TRUE(world.log.Contains("PlayerController destroyed"));
    EXPECT_EQ(SaveData::current().PlayerName, "");
    EXPECT_FALSE(quests->IsQuestCompleted("played_quest"));

    ASSERT_TRUE(StepUntilActive(content::TitleScene, 6.0f));
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_NE(PlayerController::Instance(), nullptr);
    EXPECT_EQ(world.runtime.FindObjectsOfType<GameController>(true).size(), 1u);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

// A return to the title restarts the game's chances as the launch does, so what a resumed slot draws
// (its hour among them) does not depend on the game played before it.
TEST_F(BootScenesTest, AReturnToTheTitleStartsTheGamesChancesOverAsAtLaunch) {
    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilActive(content::SplashScene, 2.5f));
    // A copy, so the draws made afterwards do not advance it. It is taken as the splash becomes
    // active, the same moment used after the return.
    const engine::Rng atLaunch = engine::Random::Generator();
    ASSERT_TRUE(StepUntilActive(content::TitleScene, 3.0f));
    // Moves the live generator away from its launch state; without these draws a return that
    // restarts nothing could still match.
    for (int i = 0; i < 17; ++i)
        (void)engine::Random::Value(); // the game played before the return

    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilActive(content::SplashScene, 2.5f));
    engine::Rng afterReturn = engine::Random::Generator();
    // Drawing advances a generator, so the const snapshot is copied once more. The results of four
    // draws are compared, not the generators' inner state.
    engine::Rng launch = atLaunch;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(afterReturn.NextUInt(), launch.NextUInt()) << "draw " << i;
}

// Over the loading picture every menu key is refused: a window there would stop the clock the boot
// waits on, and the boot must reach the title whatever is pressed.
TEST_F(BootScenesTest, NoMenuOpensOverTheLoadingPictureAndTheBootReachesTheTitle) {
    engine::InputInjector inject{world.runtime};
    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilActive(content::SplashScene, 2.5f));
    world.StepSeconds(0.5f);
    GameController* hub = GameController::Instance();
    ASSERT_NE(hub, nullptr);
    for (const engine::Key key : {engine::Key::Escape, engine::Key::I, engine::Key::Tab, engine::Key::M,
                                  engine::Key::J, engine::Key::K}) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
        // A window the hub does not have counts as not open, so the pointer is tested before its
        // flag.
        EXPECT_FALSE(hub->pauseWindow && hub->pauseWindow->isItPaused) << static_cast<int>(key);
        EXPECT_FALSE(hub->inventoryWindow && hub->inventoryWindow->isItOpen) << static_cast<int>(key);
        EXPECT_FALSE(hub->mapController && hub->mapController->isItOpen) << static_cast<int>(key);
        EXPECT_FALSE(hub->jornalWindow && hub->jornalWindow->isItOpen) << static_cast<int>(key);
        // Catches a stopped clock even when none of the four windows reports itself open.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << static_cast<int>(key);
    }
    ASSERT_TRUE(StepUntilActive(content::TitleScene, 3.0f));
    PlayerController* hero = PlayerController::Instance();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->IsHeld(CheckAnyInput::HeroKey)) << "the title gives the hero back";

    // Nor over the title: the intro's end, skipped here, does not give the bag and the pause back.
    world.StepSeconds(0.5f);
    for (const engine::Key key :
         {engine::Key::Escape, engine::Key::Tab, engine::Key::I, engine::Key::Escape}) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        // Waits far longer than the single frame used over the splash, so a window that opens with
        // a delay is also seen. Escape comes round again at the end, when the intro has already
        // been skipped.
        world.StepSeconds(1.5f);
        EXPECT_FALSE(hub->pauseWindow && hub->pauseWindow->isItPaused) << static_cast<int>(key);
        EXPECT_FALSE(hub->inventoryWindow && hub->inventoryWindow->isItOpen) << static_cast<int>(key);
    }
}

} // namespace

// The slot cards count a slot's level on the floors the tower hub climbs, not on an empty table.
TEST_F(BootScenesTest, TheTitlesSlotCardsCountLevelsOnTheTowersFloors) {
    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilActive(content::TitleScene, 5.5f));
    const std::shared_ptr<TowerData> tower = engine::Resources::Load<TowerData>(content::TowerDataPath);
    ASSERT_TRUE(tower);
    ASSERT_FALSE(tower->Rooms.empty());
    engine::Object* card = world.runtime.Find("SlotButton1");
    ASSERT_NE(card, nullptr);
    LoadButtonMenu* button = card->GetComponent<LoadButtonMenu>();
    ASSERT_NE(button, nullptr);
    // Compares pointers: the card must hold the very table that Resources returns, not one with
    // equal contents.
    EXPECT_EQ(button->towerStructure, tower);
    SaveData slot;
    TowerQuestSaveData floor;
    // The record's ID is tied to the first room through SaveIndex. With its statue shown, this one
    // floor must count as level 1, and the slot is a local save, so the current one stays
    // untouched.
    floor.ID = tower->Rooms.front().SaveIndex;
    floor.ShowedStatue = 1;
    slot.Dungeonquest.push_back(floor);
    EXPECT_EQ(LoadButtonMenu::CountLevel(slot, button->towerStructure.get()), 1);
}
