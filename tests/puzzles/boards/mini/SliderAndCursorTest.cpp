/*
 * Checks two movers in a simulated world. A token slides right until one of its sensors finds a
 * wall, and must then come to rest on a tenth of a unit; a cursor placed far outside the view must
 * be brought back to its edge. The slider's Movement is called by the test once a frame, while the
 * cursor moves by stepping the world alone.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "puzzles/boards/mini/CursorLogic.h"
#include "puzzles/boards/mini/PlayerSlider.h"
#include "puzzles/boards/mini/SensorSlider.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A token with its sensor child, sliding right towards a wall.
class PlayerSliderTest : public ::testing::Test {
protected:
    PlayerSliderTest() {
        engine::Object& token = world.CreateObject("Token");
        token.SetActive(false);
        // Must be the token's first child, since that is where the slider takes its sensors from.
        engine::Object& sensors = token.CreateChild("Sensors");
        SensorSlider& sides = sensors.AddComponent<SensorSlider>();
        sides.sensorRatio = 0.1f;
        const struct {
            const char* name;
            engine::Vector3 at;
            // A pointer to member, so one loop can create each point and store it in its own
            // field.
            engine::Ref<engine::Object> SensorSlider::*slot;
        } points[] = {
            {"Right", {0.6f, 0.0f, 0.0f}, &SensorSlider::sensorRight},
            {"Left", {-0.6f, 0.0f, 0.0f}, &SensorSlider::sensorLeft},
            {"Up", {0.0f, 0.6f, 0.0f}, &SensorSlider::sensorUp},
            {"Down", {0.0f, -0.6f, 0.0f}, &SensorSlider::sensorDown},
        };
        for (const auto& p : points) {
            engine::Object& point = sensors.CreateChild(p.name);
            point.transform.SetLocalPosition(p.at);
            // Member access binds first, so this reads as sides.*(p.slot).
            sides.*p.slot = engine::Ref<engine::Object>(&point);
        }
        slider = &token.AddComponent<PlayerSlider>();
        token.SetActive(true);
        engine::Object& wall = world.CreateObject("Wall");
        wall.transform.SetPosition({3.0f, 0.0f, 0.0f});
        // One unit wide around x = 3, so the face the token meets is at 2.5.
        wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 4.0f};
        world.StepFrames(1);
    }

    TestWorld world;
    PlayerSlider* slider = nullptr;
};

} // namespace

TEST_F(PlayerSliderTest, ItStartsStillWithTheSensorsOfItsFirstChild) {
    EXPECT_EQ(slider->dir, 0);
    EXPECT_FALSE(slider->move);
    EXPECT_TRUE(slider->sensor);
}

TEST_F(PlayerSliderTest, ItSlidesUntilASensorFindsTheWallThenStopsOnATenth) {
    slider->dir = 1;
    slider->move = true;
    slider->directionX = 1.0f;
    // The limit makes a token that never stops fail the test instead of hanging it.
    for (int i = 0; i < 200 && slider->move; ++i) {
        slider->Movement();
        world.StepFrames(1);
    }
    EXPECT_FALSE(slider->move);
    EXPECT_EQ(slider->dir, 0);
    const engine::Vector3 at = slider->GetTransform().Position();
    // The right sensor sits 0.6 ahead of the token and reaches the wall's face at about x = 1.9,
    // within these bounds.
    EXPECT_LT(at.x, 2.5f) << "it stops before the wall";
    EXPECT_GT(at.x, 1.5f);
    // Ten times the position must be whole: 1.8 gives 18 and passes, 1.83 gives 18.3 and fails.
    EXPECT_FLOAT_EQ(at.x * 10.0f, std::nearbyint(at.x * 10.0f));
}

TEST(CursorLogicTest, ACursorPastTheScreenEdgeIsPutBackOnTheEdge) {
    TestWorld world;
    engine::Object& cameraObject = world.CreateObject("Main Camera");
    // The tag lets Camera::Main() find this camera, as asserted below.
    cameraObject.tag = "MainCamera";
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
    engine::Object& cursor = world.CreateObject("Cursor");
    cursor.transform.SetPosition({100.0f, -100.0f, 3.0f});
    cursor.AddComponent<CursorLogic>();
    world.StepSeconds(0.1f);
    ASSERT_EQ(engine::Camera::Main(), &camera);
    // Measured in viewport units, so the result does not depend on the screen's proportions: right
    // edge 1, bottom edge 0.
    const engine::Vector3 view = camera.WorldToViewportPoint(cursor.transform.Position());
    EXPECT_NEAR(view.x, 1.0f, 1e-4f);
    EXPECT_NEAR(view.y, 0.0f, 1e-4f);
    EXPECT_EQ(cursor.transform.Position().z, 0.0f);
}
