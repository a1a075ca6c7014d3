#include "content/ContentPack.h"
#include "content/ScenesBoot.h"
#include "content/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "player/PlayerController.h"
#include "player/PlayerInteraction.h"
#include "tests/support/TestWorld.h"
#include "world/SavePoint.h"
#include "world/SavePointTutorial.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class ForestSceneTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::InputInjector inject{world.runtime};
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;

    ForestSceneTest() { content::RegisterContent(world.runtime); }
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        SavePoint::isPointActive = false;
        // The splash brings the persistent hub and hero, as on the road.
        world.runtime.Scenes().LoadScene(content::SplashScene);
        world.StepFrames(2);
        hub = GameController::Instance();
        hero = PlayerController::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hero, nullptr);
        hub->currentSaveFileIndex = 1;
    }
    void TearDown() override {
        SavePoint::isPointActive = false;
        SaveData::current(nullptr);
    }

    void EnterForest() {
        world.runtime.Scenes().LoadScene(content::ForestScene);
        world.StepSeconds(0.2f);
    }
    SavePoint& Statue() {
        SavePoint* point = world.runtime.FindObjectsOfType<SavePoint>(false).at(0);
        return *point;
    }
    void InteractAt(engine::Object& target) {
        const engine::Vector3 at = target.transform.Position();
        hero->GetObject().transform.SetPosition({at.x, at.y - 0.6f, 0.0f});
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
    }
    void Confirm() {
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
};

TEST_F(ForestSceneTest, SignShowsItsLineAndHoldsTheHeroUntilTheNextPress) {
    EnterForest();
    engine::Object* sign = world.runtime.Find("Sign");
    ASSERT_NE(sign, nullptr);
    InteractAt(*sign);
    EXPECT_TRUE(hero->IsHeld("forestsign"));
    world.StepSeconds(0.5f);
    hero->Interaction()->StartInteraction();
    EXPECT_FALSE(hero->IsHeld("forestsign"));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ForestSceneTest, FirstUseExplainsTheStoneOnceThenSavesAndResumeStandsTheHeroThere) {
    EnterForest();
    InteractAt(Statue().GetObject());
    EXPECT_TRUE(hero->IsHeld(SavePointTutorial::HeroKey));
    world.StepSeconds(3.5f);
    Confirm();
    world.StepSeconds(3.0f);
    EXPECT_EQ(SaveData::current().isSavePointTutorialCompleted, 1);
    world.StepSeconds(4.0f);
    std::shared_ptr<SaveData> written = SerializationManager::Load(SerializationManager::GetSavePath(1));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->SavePointScene, content::ForestScene);
    EXPECT_EQ(written->isOnSavePoint, 1);
    EXPECT_EQ(written->isSavePointTutorialCompleted, 1);
    EXPECT_TRUE(hero->allowOpenUI()) << "every hold is released";

    // Resume: the record comes back from the file and the forest loads again.
    SaveData::current(written);
    SavePoint::isPointActive = true;
    hero->GetObject().transform.SetPosition({-1.62f, -28.86f, 0.0f});
    EnterForest();
    SavePoint& point = Statue();
    const engine::Vector3 expected = point.GetObject().transform.Position() + point.spawnPosition;
    const engine::Vector3 at = hero->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_FALSE(SavePoint::isPointActive);
    EXPECT_TRUE(world.runtime.FindObjectsOfType<SavePointTutorial>(false).empty())
        << "the lesson is gone on later visits";

    InteractAt(point.GetObject());
    EXPECT_TRUE(hero->IsHeld(SavePoint::HeroKey)) << "later uses save at once";
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

} // namespace
