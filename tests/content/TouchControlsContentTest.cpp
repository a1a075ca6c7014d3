#include "content/ContentPack.h"
#include "content/ScenesBoot.h"
#include "content/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/touch/MobileControlsManager.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The phone build: the hub brings the touch layer, which the forest shows and the title hides.
class TouchControlsContentTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::InputInjector inject{world.runtime};
    PlayerController* hero = nullptr;
    MobileControlsManager* touch = nullptr;

    TouchControlsContentTest() {
        engine::Application::SetMobilePlatformForTests(true);
        content::RegisterContent(world.runtime);
    }
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        SavePoint::isPointActive = false;
        world.runtime.Scenes().LoadScene(content::SplashScene);
        world.StepFrames(2);
        hero = PlayerController::Instance();
        touch = MobileControlsManager::Instance();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(touch, nullptr);
    }
    void TearDown() override {
        SavePoint::isPointActive = false;
        SaveData::current(nullptr);
        engine::Application::ResetForTests();
    }
    bool CanvasOn() const { return touch->GetObject().GetComponent<engine::ui::Canvas>()->Enabled(); }
};

TEST_F(TouchControlsContentTest, TheForestShowsThePadAndAFingerWalksTheHero) {
    world.runtime.Scenes().LoadScene(content::ForestScene);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(CanvasOn());
    const engine::Vector3 start = hero->GetObject().transform.Position();
    inject.TouchDown(0, {400.0f, 300.0f});
    world.StepFrames(2);
    inject.TouchMove(0, {400.0f, 450.0f});
    world.StepSeconds(0.5f);
    inject.TouchUp(0, {400.0f, 450.0f});
    world.StepFrames(3);
    EXPECT_GT(hero->GetObject().transform.Position().y - start.y, 1.0f);
    const engine::Vector3 stopped = hero->GetObject().transform.Position();
    world.StepSeconds(0.3f);
    EXPECT_NEAR(hero->GetObject().transform.Position().y, stopped.y, 0.05f) << "lifting the finger stops him";
}

} // namespace
