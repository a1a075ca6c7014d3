/*
 * Checks where a RectTransform ends up on screen, given its anchors, pivot, offsets, scale and
 * canvas. Each test builds its own UiTestWorld, changes the layout fields and reads the world
 * rectangle or position straight away, without stepping a frame, so the layout has to be computed
 * on demand.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// x and y are the lower left corner, as y grows upwards.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    UiTestWorld ui;
    RectTransform& panel = ui.AddRect("Panel", {960, 540}, {400, 200});
    ExpectRect(panel.WorldRect(), 760, 440, 400, 200);

    // Anchor and pivot are both the upper right corner. The panel's corner is at (1160, 640), the
    // position shifts it by (-10, -5), and the size is taken off to reach the lower left.
    RectTransform& corner = ui.AddRect("Corner", {0, 0}, {50, 20}, &panel.GetObject());
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    corner.anchoredPosition = {-10, -5};
    ExpectRect(corner.WorldRect(), 1160 - 10 - 50, 640 - 5 - 20, 50, 20);

    // With anchors at opposite corners the offsets are insets from the panel's edges: width 400 -
    // 10 - 10 = 380, height 200 - 10 - 20 = 170.
    RectTransform& stretch = ui.AddRect("Stretch", {0, 0}, {0, 0}, &panel.GetObject());
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.SetOffsetMin({10, 10});
    stretch.SetOffsetMax({-10, -20});
    ExpectRect(stretch.WorldRect(), 770, 450, 380, 170);
    EXPECT_EQ(stretch.OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(stretch.OffsetMax(), Vector2(-10, -20));
}

TEST(RectTransformTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    UiTestWorld ui;
    RectTransform& panel = ui.AddRect("Panel", {960, 540}, {400, 200});
    RectTransform& child = ui.AddRect("Child", {100, 0}, {20, 20}, &panel.GetObject());
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel.WorldRect(), 860, 490, 200, 100);
    // The child's offset of 100 is halved along with the panel.
    EXPECT_NEAR(child.Position().x, 960 + 50, 1e-3f);
    panel.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(child.WorldRect().width, 0.0f) << "scale 0 hides the subtree";
}

TEST(RectTransformTest, SetPositionMovesThePivotThere) {
    UiTestWorld ui;
    RectTransform& panel = ui.AddRect("Panel", {960, 540}, {400, 200});
    RectTransform& child = ui.AddRect("Child", {0, 0}, {20, 20}, &panel.GetObject());
    panel.GetTransform().SetLocalScale({2, 2, 1});
    child.SetPosition({1000, 600, 0});
    EXPECT_NEAR(child.Position().x, 1000, 1e-3f);
    EXPECT_NEAR(child.Position().y, 600, 1e-3f);
    // The target is 40 right of the panel's centre, and at a parent scale of 2 that is 20 in local
    // units.
    EXPECT_NEAR(child.anchoredPosition.x, 20, 1e-3f);
}

TEST(RectTransformTest, CanvasScalesFromItsReferenceResolution) {
    UiTestWorld ui;
    ui.world.runtime.GetSystem<UISystem>().screenSize = {960, 540};
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    RectTransform& root = *ui.canvasObject->GetComponent<RectTransform>();
    // The root keeps its size in reference units; the smaller screen shows only in the scale
    // factor.
    ExpectRect(root.WorldRect(), 0, 0, 1920, 1080);
    ui.canvas->referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 1.0f) << "a zero reference is not a division by zero";
}

} // namespace
