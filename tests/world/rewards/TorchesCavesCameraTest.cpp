/*
 * Checks which reward scene's camera the torch cave switches on: the one in
 * hero.questSceneController if that is set, otherwise one found live in the world. RewardScene
 * builds the candidates, then CompleteCave lights a cave of one torch and stops 0.6 s into the
 * celebration, while the camera is still on.
 */
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "player/PlayerController.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tests/world/blockers/BlockerRig.h"
#include "world/rewards/TorchesCaves.h"
#include <gtest/gtest.h>

namespace {

// A reward scene of another character is live too; the celebration must use the hero's own.
class TorchesCavesCameraTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    BlockerRig rig{world};
    PlayerController& hero = *rig.hero;

    void TearDown() override { SaveData::current(nullptr); }

    // Returns the camera rather than the scene component; a test reaches that through
    // GetComponentInParent.
    engine::Object& RewardScene(const std::string& name) {
        engine::Object& holder = world.CreateObject(name);
        QuestRewardSceneContoller& rewards = holder.AddComponent<QuestRewardSceneContoller>();
        engine::Object& camera = holder.CreateChild(name + "Camera");
        camera.SetActive(false);
        rewards.cameraScene = &camera;
        return camera;
    }
    void CompleteCave() {
        engine::Object& cave = world.CreateObject("Cave");
        cave.SetActive(false);
        TorchesCaves& game = cave.AddComponent<TorchesCaves>();
        Toggle& torch = cave.CreateChild("Torch").AddComponent<Toggle>();
        torch.initialState = Enums::OnOffStates::Off;
        game.torchesFirstHalf.emplace_back(&torch);
        cave.SetActive(true);
        world.StepFrames(1);
        torch.TurnOn();
        game.CheckTorchesFirstHalf();
        world.StepSeconds(0.6f);
    }
};

} // namespace

TEST_F(TorchesCavesCameraTest, UsesTheHerosOwnRewardScene) {
    // Both scenes are live and Other is created first, so taking whichever one is found would not
    // reliably give Own.
    engine::Object& other = RewardScene("Other");
    engine::Object& own = RewardScene("Own");
    hero.questSceneController = own.GetComponentInParent<QuestRewardSceneContoller>();
    CompleteCave();
    EXPECT_TRUE(own.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
}

TEST_F(TorchesCavesCameraTest, AHeroWithoutOneFallsBackToTheLiveRewardScene) {
    engine::Object& only = RewardScene("Only");
    // questSceneController is left unset here, which is what sends the cave to search the world.
    CompleteCave();
    EXPECT_TRUE(only.ActiveSelf());
}
