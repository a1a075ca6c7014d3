/*
 * Checks how a canvas group's alpha, interactable and raycast settings reach the controls under
 * it, and that the group's own alpha stays between 0 and 1. The nesting and raycast cases read the
 * result through the image, the button and the UI system, not from the group's fields.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

TEST(CanvasGroupTest, AlphaIsClampedToZeroAndOne) {
    TestWorld world;
    CanvasGroup& g = world.Spawn<CanvasGroup>();
    struct Case {
        float in, out;
    };
    // NaN needs its own case because comparisons with it are false, so a clamp made of plain
    // comparisons could let it through.
    for (Case c :
         {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{NAN, 0.0f}, Case{INFINITY, 1.0f}}) {
        g.SetAlpha(c.in);
        EXPECT_EQ(g.Alpha(), c.out) << c.in;
    }
}

TEST(CanvasGroupTest, GetOrAddAddsOnlyWhenMissing) {
    TestWorld world;
    Object& o = world.CreateObject("Panel");
    CanvasGroup& a = CanvasGroup::GetOrAddCanvasGroup(o);
    CanvasGroup& b = CanvasGroup::GetOrAddCanvasGroup(o);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(o.GetComponents<CanvasGroup>().size(), 1u);
}

TEST(CanvasGroupTest, NestedGroupsMultiplyAndGateUnlessIgnoringParents) {
    UiTestWorld ui;
    RectTransform& panel = ui.AddRect("Panel", {960, 540}, {400, 400});
    Button& button = ui.AddButton("Button", {960, 540});
    button.GetTransform().SetParent(&panel.GetTransform(), true);
    CanvasGroup& outer = CanvasGroup::GetOrAddCanvasGroup(panel.GetObject());
    CanvasGroup& inner = CanvasGroup::GetOrAddCanvasGroup(button.GetObject());
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    Image& image = *button.GetObject().GetComponent<Image>();
    // Both groups apply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.25f);
    outer.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    // Ignoring parents lifts the outer group's block and its alpha together, leaving the inner 0.5
    // alone.
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f);
}

TEST(CanvasGroupTest, NotBlockingRaycastsLetsThePointerThrough) {
    UiTestWorld ui;
    Button& button = ui.AddButton("Button", {500, 500});
    // This first hit shows that the later empty result comes from the flag, not from a missed
    // position.
    EXPECT_FALSE(ui.world.runtime.GetSystem<UISystem>().RaycastAll({500, 500}).empty());
    CanvasGroup::GetOrAddCanvasGroup(button.GetObject()).blocksRaycasts = false;
    EXPECT_TRUE(ui.world.runtime.GetSystem<UISystem>().RaycastAll({500, 500}).empty());
}

} // namespace
