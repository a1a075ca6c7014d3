/*
 * Jumps between scenes with the developer tools and checks where the hero ends up. A request goes
 * from the window's lists or the button to the SceneController on the persistent hub, which
 * finishes the load while the world is stepped. The hero is marked with movingLikeADev before the
 * load; afterwards he is placed where the loaded scene's own hero stood and the mark is taken off.
 * The current save is shared state, so it is reset before and after each test.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "screens/dev/DebugLoadSceneButton.h"
#include "screens/dev/DevWindowController.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The persistent hub with its scene switcher and the hero; "Forest" holds its own hero at (3, 4),
// "Field" holds none.
class DevSceneJumpTest : public ::testing::Test {
public:
    void SetUp() override {
        SaveData::current(nullptr);
        world.runtime.Scenes().RegisterScene("Forest", [](engine::Scene& s) {
            engine::Object& other = s.CreateObject("Zad");
            other.transform.SetPosition({3.0f, 4.0f, 0.0f});
            other.AddComponent<PlayerController>();
        });
        world.runtime.Scenes().RegisterScene("Field", [](engine::Scene& s) { s.CreateObject("Grass"); });
        engine::Object& hubObject = world.CreateObject("Hub");
        // The hub carries the switcher, which has to live through the change of scene that it
        // carries out.
        world.runtime.MakePersistent(hubObject);
        hub = &hubObject.AddComponent<GameController>();
        switcher = &hubObject.AddComponent<SceneController>();
        hub->sceneController = engine::Ref<SceneController>(switcher);
        heroObject = &world.CreateObject("Zad");
        world.runtime.MakePersistent(*heroObject); // the hero outlives scene changes
        // This start differs from Forest's (3, 4) on both axes, so a hero who was never moved
        // cannot pass for one who was placed.
        heroObject->transform.SetPosition({-1.0f, -1.0f, 0.0f});
        hero = &heroObject->AddComponent<PlayerController>();
        tools = &world.CreateObject("DevTools");
        devWindow = &tools->AddComponent<DevWindowController>();
        // The jumps below go by position in these lists: 0 is Field and 1 is Forest here, while
        // the puzzle list has Forest alone at 0.
        devWindow->scenes = {"Field", "Forest"};
        devWindow->puzzleScenes = {"Forest"};
        button = &tools->AddComponent<DebugLoadSceneButton>();
    }
    void TearDown() override { SaveData::current(nullptr); }

    engine::Vector3 HeroPosition() const { return heroObject->transform.Position(); }

    TestWorld world{0.05f};
    GameController* hub = nullptr;
    SceneController* switcher = nullptr;
    engine::Object* heroObject = nullptr;
    PlayerController* hero = nullptr;
    engine::Object* tools = nullptr;
    DevWindowController* devWindow = nullptr;
    DebugLoadSceneButton* button = nullptr;
};

// Pairs a test name with one way of asking for a jump. Each way leads to Forest, so a single test
// body can check them all.
struct JumpCase {
    const char* name;
    std::function<void(DevSceneJumpTest&)> jump;
};

class DevSceneJumpCases : public DevSceneJumpTest, public ::testing::WithParamInterface<JumpCase> {};

} // namespace

TEST_P(DevSceneJumpCases, LandsTheHeroWhereTheLoadedScenesHeroStood) {
    GetParam().jump(*this);
    EXPECT_TRUE(hero->movingLikeADev); // set before the jump
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "Forest");
    EXPECT_FLOAT_EQ(HeroPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(HeroPosition().y, 4.0f);
    EXPECT_FALSE(hero->movingLikeADev);
}

INSTANTIATE_TEST_SUITE_P(
    EachDeveloperJump, DevSceneJumpCases,
    ::testing::Values(JumpCase{"SceneList", [](DevSceneJumpTest& t) { t.devWindow->GoToLevelController(1); }},
                      JumpCase{"PuzzleList",
                               [](DevSceneJumpTest& t) { t.devWindow->GoToPuzzleLevelController(0); }},
                      JumpCase{"Button",
                               [](DevSceneJumpTest& t) {
                                   t.button->sceneName = "Forest";
                                   t.button->Load();
                               }}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST_F(DevSceneJumpTest, ASceneWithoutItsOwnHeroLeavesHimWhereHeWas) {
    devWindow->GoToLevelController(0);
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "Field");
    EXPECT_FLOAT_EQ(HeroPosition().x, -1.0f);
}

TEST_F(DevSceneJumpTest, RefusedJumpsLeaveTheHeroUnmarked) {
    // Two scenes are listed, so index 2 is one past the end, and -1 lies before the start. A
    // refusal has to come before the hero is marked, since no load would follow to take the mark
    // off.
    devWindow->GoToLevelController(2);
    EXPECT_TRUE(world.log.Contains("no scene at index 2"));
    devWindow->GoToPuzzleLevelController(-1);
    EXPECT_TRUE(world.log.Contains("no scene at index -1"));
    button->sceneName = "Nowhere";
    button->Load();
    EXPECT_TRUE(world.log.Contains("no such scene"));
    EXPECT_FALSE(hero->movingLikeADev);
    EXPECT_FALSE(switcher->isLoading);
}

TEST_F(DevSceneJumpTest, ASecondJumpWhileLoadingIsRefused) {
    devWindow->GoToLevelController(0);
    button->sceneName = "Forest";
    // The world has not been stepped since the first request, so that load is still running. The
    // second request is turned down and leaves the first to end in Field.
    button->Load();
    EXPECT_TRUE(world.log.Contains("cannot jump to \"Forest\" now"));
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "Field");
}

TEST_F(DevSceneJumpTest, DestroyedToolsAreNeverCalledBack) {
    button->sceneName = "Forest";
    button->Load();
    // The tools go away between the request and the end of the load. The switcher sits on the hub
    // and still reaches Forest, but its completion must not call into the destroyed components, so
    // the hero keeps his old place.
    world.runtime.Destroy(*tools);
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "Forest");
    EXPECT_FLOAT_EQ(HeroPosition().x, -1.0f); // no one left to place him
}
