/*
 * Checks a button placed in the world and clicked through a camera, and a button that fires after
 * being held. The first fixture injects pointer presses at screen points worked out from world
 * positions and records the raised events by name and in order. The second calls the pointer and
 * submit handlers directly and steps 0.1 second frames, watching the click count and the fill
 * image.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/util/LongClickButton.h"
#include "foundation/util/WorldButton.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class WorldButtonTest : public ::testing::Test {
protected:
    UiTestWorld ui;
    engine::Camera* camera = nullptr;
    std::vector<std::string> calls;
    // Kept for the life of the fixture, so the subscriptions outlast the Button call that makes
    // them.
    std::vector<engine::Subscription> tokens;

    void SetUp() override {
        engine::Object& cam = ui.world.CreateObject("Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
    }
    WorldButton& Button(const std::string& name, engine::Vector3 at) {
        engine::Object& object = ui.world.CreateObject(name);
        object.transform.SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        WorldButton& button = object.AddComponent<WorldButton>();
        // The name is captured by value, because the lambda is called long after the reference
        // passed to Button may have ended.
        tokens.push_back(button.MousePressed.Subscribe([this, name] { calls.push_back(name + ":pressed"); }));
        tokens.push_back(
            button.MouseReleased.Subscribe([this, name] { calls.push_back(name + ":released"); }));
        return button;
    }
    // Needs the camera from SetUp. The depth is dropped, as the pointer works in two dimensions.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(WorldButtonTest, APressOnTheColliderAndItsReleaseRaiseBothEvents) {
    Button("Lever", {0, 0, 0});
    Button("Other", {3, 0, 0});
    ui.world.StepFrames(1);
    ui.inject.PressPointer(Screen({0, 0, 0}));
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Lever:pressed"}));
    // The release point lies on the other button, which stays silent because the press did not
    // begin there.
    ui.inject.ReleasePointer(Screen({3, 0, 0})); // released elsewhere: still this press's release
    ui.world.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Lever:pressed", "Lever:released"}));
}

TEST_F(WorldButtonTest, APressBesideTheColliderDoesNothing) {
    Button("Lever", {0, 0, 0});
    ui.world.StepFrames(1);
    ui.inject.PressPointer(Screen({2, 2, 0}));
    ui.world.StepFrames(1);
    // A release without a press on the collider raises nothing either, wherever the pointer is.
    ui.inject.ReleasePointer(Screen({2, 2, 0}));
    ui.world.StepFrames(1);
    EXPECT_TRUE(calls.empty());
}

class LongClickButtonTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    engine::Object& object = world.CreateObject("HoldButton");
    engine::ui::Image& fill = object.CreateChild("Fill").AddComponent<engine::ui::Image>();
    LongClickButton& button = object.AddComponent<LongClickButton>();
    engine::ui::PointerEventData pointer;
    int clicks = 0;
    // Declared after button and clicks, since members are built in order and the subscription uses
    // both.
    engine::Subscription token = button.onLongClick.Subscribe([this] { ++clicks; });

    void SetUp() override {
        button.requaredHoldTime = 1.0f;
        button.fillImage = &fill;
        fill.SetFillAmount(0.0f);
    }
};

TEST_F(LongClickButtonTest, AShortHoldFillsThenFallsBackAndAFullHoldFiresOnce) {
    button.OnPointerDown(pointer);
    world.StepFrames(9); // 0.9 s
    EXPECT_NEAR(fill.FillAmount(), 0.9f, 1e-4f);
    button.OnPointerUp(pointer);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    world.StepFrames(5);
    EXPECT_EQ(clicks, 0);

    button.OnPointerDown(pointer);
    // The 0.9 s of the earlier hold is not carried over: the release dropped it, and a new hold
    // needs its own ten frames.
    world.StepFrames(10); // exactly the hold time counts
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    // Firing ends the hold by itself, although OnPointerUp was not called. That is what keeps the
    // next twenty frames silent.
    EXPECT_FALSE(button.pointerDown);
    world.StepFrames(20);
    EXPECT_EQ(clicks, 1) << "a hold fires once, not again while the finger stays";
}

TEST_F(LongClickButtonTest, ASubmitHoldRunsToTheEndUnlessASecondButtonDownCancelsIt) {
    struct Case {
        const char* name;
        bool cancel;
        int clicks;
    };
    for (const Case& c : {Case{"runs out", false, 1}, Case{"cancelled", true, 0}}) {
        clicks = 0;
        // Both cases share one button, so the count and the flag are reset before each run.
        button.isClicked = false;
        button.OnSubmit(pointer);
        button.ButtonDown();
        EXPECT_TRUE(button.isClicked) << c.name;
        world.StepFrames(5);
        // The cancel comes after 0.5 s of a 1 s hold. The six frames that follow bring the total
        // to 1.1 s, enough for the uncancelled case to fire and for a failed cancel to show.
        if (c.cancel) button.ButtonDown();
        world.StepFrames(6);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button.isClicked) << c.name;
        EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f) << c.name;
    }
}

TEST_F(LongClickButtonTest, ANoWaitHoldFiresOnItsFirstFrameWithAnEmptyFill) {
    // With no time to hold there is no useful share of it to draw, so the fill is expected at 0
    // while the click still comes on the first frame.
    button.requaredHoldTime = 0.0f;
    button.OnPointerDown(pointer);
    world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
}

} // namespace
