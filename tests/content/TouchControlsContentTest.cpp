/*
 * Runs the pack as a phone build and walks the hero through the forest with an injected finger.
 * The platform flag is set before the pack's fixture is built and reset after it is torn down, and
 * the touch layer is taken from its singleton in between.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/touch/MobileControlsManager.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The phone build: the hub brings the touch layer, which the forest shows and the title hides.
// The platform is a phone before the pack is registered.
struct OnAPhone {
    OnAPhone() { engine::Application::SetMobilePlatformForTests(true); }
};

// Base classes are constructed in the order they are listed, so OnAPhone has to stay first; behind
// PackRoadTest it would set the platform too late.
class TouchControlsContentTest : private OnAPhone, public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};
    MobileControlsManager* touch = nullptr;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        touch = MobileControlsManager::Instance();
        ASSERT_NE(touch, nullptr);
    }
    void TearDown() override {
        PackRoadTest::TearDown();
        // The platform setting is static, so without this reset later tests in the same process
        // would also run as on a phone.
        engine::Application::ResetForTests();
    }
    bool CanvasOn() const { return touch->GetObject().GetComponent<engine::ui::Canvas>()->Enabled(); }
};

TEST_F(TouchControlsContentTest, TheForestShowsThePadAndAFingerWalksTheHero) {
    world.runtime.Scenes().LoadScene(content::ForestScene);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(CanvasOn());
    const engine::Vector3 start = hero->GetObject().transform.Position();
    // The finger lands, then slides 150 units in y with x unchanged, so the hero is expected to
    // gain height.
    inject.TouchDown(0, {400.0f, 300.0f});
    world.StepFrames(2);
    inject.TouchMove(0, {400.0f, 450.0f});
    world.StepSeconds(0.5f);
    inject.TouchUp(0, {400.0f, 450.0f});
    world.StepFrames(3);
    EXPECT_GT(hero->GetObject().transform.Position().y - start.y, 1.0f);
    // Measured a few frames after the finger lifts, so the last of the movement is not counted as
    // drift.
    const engine::Vector3 stopped = hero->GetObject().transform.Position();
    world.StepSeconds(0.3f);
    EXPECT_NEAR(hero->GetObject().transform.Position().y, stopped.y, 0.05f) << "lifting the finger stops him";
}

} // namespace
