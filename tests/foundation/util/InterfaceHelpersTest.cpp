/*
 * Checks two small interface helpers: one appends the application version to a label, the other
 * passes on a pointer press unless a collider on a blocked layer lies under it.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/util/UIRaycastBlock.h"
#include "foundation/util/UpdateGameVersion.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

TEST(UpdateGameVersionTest, AppendsTheVersionToTheAuthoredPrefix) {
    TestWorld world;
    engine::ui::Text& label = world.CreateObject("Label").AddComponent<engine::ui::Text>();
    label.text = "v";
    // Between BeginBuild and EndBuild the text field can be filled in before the component starts
    // working with it.
    world.runtime.BeginBuild(&world.TestScene());
    world.CreateObject("Version").AddComponent<UpdateGameVersion>().text = label;
    world.runtime.EndBuild();
    // The second frame would expose a version that was appended again on each update.
    world.StepFrames(2);
    EXPECT_EQ(label.text, "v" + engine::Application::Version());

    world.Spawn<UpdateGameVersion>();
    world.StepFrames(1);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "UpdateGameVersion has no text"));
}

namespace {

class UIRaycastBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& cameraObject = world.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>().SetPixelSize(1920, 1080);
        // The field is a bit mask, not a layer index: layer 8 becomes 1 << 8 = 256.
        block.blockedLayer = 1 << blockedLayerIndex;
        subscription = block.buttonDown.Subscribe([this] { ++pressed; });
    }

    void PlaceCollider(int layer) {
        engine::Object& wall = world.CreateObject("Wall");
        wall.layer = layer;
        // The wall stays at the origin, straight ahead of the camera, so it covers the middle of
        // the 1920 by 1080 view at (960, 540).
        wall.AddComponent<engine::BoxCollider2D>().size = {2.0f, 2.0f};
        world.StepFrames(1);
    }

    void PressAt(float x, float y) {
        engine::ui::PointerEventData press;
        press.position = {x, y};
        block.OnPointerDown(press);
    }

    static constexpr int blockedLayerIndex = 8;
    TestWorld world;
    UIRaycastBlock& block = world.Spawn<UIRaycastBlock>();
    // Declared after world, so it is destroyed first, while the block it listens to still exists.
    engine::Subscription subscription;
    int pressed = 0;
};

} // namespace

TEST_F(UIRaycastBlockTest, PressOverABlockedLayerDoesNothingAndElsewhereCounts) {
    PlaceCollider(blockedLayerIndex);
    PressAt(960.0f, 540.0f);
    EXPECT_EQ(pressed, 0);
    // Same height but 940 pixels right of the centre, beyond the wall's edge one unit from the
    // origin.
    PressAt(1900.0f, 540.0f);
    EXPECT_EQ(pressed, 1);
}

TEST_F(UIRaycastBlockTest, ObjectsOnOtherLayersDoNotBlock) {
    // Layer 0 has mask bit 1, which is not in 256, so the same press at the centre now counts.
    PlaceCollider(0);
    PressAt(960.0f, 540.0f);
    EXPECT_EQ(pressed, 1);
}
