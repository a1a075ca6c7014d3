/*
 * Steps a test world through tweens of rect position, rect size, image fade, group fade and anchor
 * shake, then compares the animated components with the expected end values. No tween is advanced
 * by hand: stepping the world moves them, so each check depends on how much time has been stepped
 * since the tween began.
 */
#include "engine/tween/UiTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiTweensTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
};

TEST_F(UiTweensTest, RectAndGraphicTweensReachTheirEnds) {
    Object& panel = world.CreateObject("Panel");
    auto& rect = panel.AddComponent<ui::RectTransform>();
    auto& image = panel.AddComponent<ui::Image>();
    image.color = Color(0.1f, 0.2f, 0.3f, 1.0f);
    Tweens::AnchorPos(rect, {40, -20}, 0.5f);
    Tweens::SizeDelta(rect, {300, 50}, 0.5f);
    Tweens::Fade(image, 0.0f, 0.5f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(rect.anchoredPosition, Vector2(40, -20));
    EXPECT_EQ(rect.sizeDelta, Vector2(300, 50));
    EXPECT_EQ(image.color, Color(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST_F(UiTweensTest, GroupFadeStaysInRangeAndADestroyedGroupEndsItsTween) {
    Object& o = world.CreateObject("Group");
    auto& group = o.AddComponent<ui::CanvasGroup>();
    // Starting from zero makes the halfway check meaningful: a tween that never ran would leave
    // alpha at 0.
    group.SetAlpha(0.0f);
    Tween fade = Tweens::Fade(group, 1.0f, 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LE(group.Alpha(), 1.0f);
    Destroy(o);
    world.StepSeconds(1.0f); // under the sanitizers this would catch a write through a freed group
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweensTest, AnchoredShakeEndsWhereItStarted) {
    auto& rect = world.CreateObject("Shaken").AddComponent<ui::RectTransform>();
    rect.anchoredPosition = {10, 10};
    Tweens::ShakeAnchorPos(rect, 0.5f, {8, 8});
    // 0.2 of 0.5 seconds is mid-shake; the next 0.4 brings the total to 0.6, past the end.
    world.StepSeconds(0.2f);
    EXPECT_NE(rect.anchoredPosition, Vector2(10, 10));
    world.StepSeconds(0.4f);
    EXPECT_EQ(rect.anchoredPosition, Vector2(10, 10));
}

} // namespace
