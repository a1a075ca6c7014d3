/*
 * Follows a new game through the real registered scenes and checks which scene the save record
 * names as last played. The route is the reset scene, the title, the forest and then the village,
 * with the clock stepped until each goal is settled. The stored name must be the scene that was
 * entered, not the one left.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/core/Scene.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The real road: reset scene, splash, title, a slot pressed, then a change of scene in play.
class LastPlayedSceneTest : public ::testing::Test {
protected:
    // The content must be registered before a scene can be loaded by its name.
    LastPlayedSceneTest() { content::RegisterContent(world.runtime); }
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    std::string ActiveSceneName() { return world.runtime.Scenes().ActiveScene()->Name(); }

    // Steps frame by frame until the named scene is active, a hub with a scene controller exists
    // and that controller has finished loading. The name alone is not enough, as the scene may be
    // active while the switch is still running. Returns false if this takes longer than the given
    // seconds of stepped time.
    bool StepUntilSettledIn(const char* scene, float seconds) {
        for (float t = 0.0f; t < seconds; t += world.frameSeconds) {
            GameController* hub = GameController::Instance();
            SceneController* switcher = hub ? hub->GetSceneController() : nullptr;
            if (ActiveSceneName() == scene && switcher && !switcher->isLoading) return true;
            world.Step(world.frameSeconds);
        }
        return false;
    }

    TestWorld world;
};

} // namespace

TEST_F(LastPlayedSceneTest, ANewGameStoresTheForestAndEveryLaterSceneOnceItIsInPlay) {
    // A new game's slot as the name window writes it: nothing played yet.
    SaveData fresh;
    fresh.PlayerName = "Zad";
    fresh.PlayerSlot = 1;
    // The slot is written to disk first, since StartGameLoad(1) further down has to find it there.
    ASSERT_TRUE(SerializationManager::Save(&fresh, 1, true));

    world.runtime.Scenes().LoadScene(content::ResetScene);
    ASSERT_TRUE(StepUntilSettledIn(content::TitleScene, 8.0f));
    CinematicController* title = world.runtime.FindObjectOfType<CinematicController>();
    ASSERT_NE(title, nullptr);
    title->ButtonPressed();
    // The title gets three seconds to react to the press before a slot is chosen.
    world.StepSeconds(3.0f);
    title->StartGameLoad(1);
    ASSERT_TRUE(StepUntilSettledIn(content::ForestScene, 8.0f));
    EXPECT_EQ(SaveData::current().PlayerName, "Zad");
    EXPECT_EQ(SaveData::current().LastPlayedScene, content::ForestScene);

    GameController::Instance()->GetSceneController()->ChangeScene(content::VillageScene);
    ASSERT_TRUE(StepUntilSettledIn(content::VillageScene, 8.0f));
    EXPECT_EQ(SaveData::current().LastPlayedScene, content::VillageScene) << "not the scene left";
}
