/*
 * Checks where layout groups put their children, and how a scroll view and its bar follow content
 * that a layout has sized. Tests build rect transforms, let a frame run or force a rebuild so the
 * layout is applied, then compare world rectangles or scroll positions. Expected places are
 * measured from the parent's own rectangle, with children stacked downward from its top edge. The
 * scroll fixture builds on the layout one and joins a vertical group, a size fitter, a scroll view
 * and a bar.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    UiTestWorld ui;

    // The position is a placeholder, since the tests put children under a layout group that places
    // them; the scroll content, whose own group is on itself, gets its anchors reset instead.
    RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size) {
        return ui.AddRect(name, {0, 0}, size, &parent.GetObject());
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithSpacingAndPadding) {
    RectTransform& row = ui.AddRect("Row", {960, 540}, {1000, 100});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 50;
    group.padding.left = 10;
    RectTransform& a = Child(row, "a", {100, 40});
    RectTransform& b = Child(row, "b", {200, 40});
    RectTransform& hidden = Child(row, "hidden", {300, 40});
    // It sits between b and c, so if its 300 were counted, c would be pushed to the right.
    hidden.GetObject().SetActive(false);
    RectTransform& c = Child(row, "c", {100, 40});
    ui.world.StepFrames(1);
    Rect r = row.WorldRect();
    EXPECT_NEAR(a.WorldRect().x, r.x + 10, 1e-3f);
    EXPECT_NEAR(b.WorldRect().x, r.x + 10 + 100 + 50, 1e-3f);
    EXPECT_NEAR(c.WorldRect().x, r.x + 10 + 100 + 50 + 200 + 50, 1e-3f) << "inactive children take no room";
    // No top padding is set, so children touch the row's upper edge.
    EXPECT_NEAR(a.WorldRect().YMax(), r.YMax(), 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupStacksTopDownAndStretchesWhenControlling) {
    RectTransform& column = ui.AddRect("Column", {960, 540}, {300, 600});
    auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    // Width is taken over by the group, so b grows from 100 to the column's 300. Height is not, so
    // b's top lies 50 + 10 = 60 below the column's.
    group.childControlWidth = true;
    RectTransform& a = Child(column, "a", {100, 50});
    RectTransform& b = Child(column, "b", {100, 70});
    ui.world.StepFrames(1);
    Rect r = column.WorldRect();
    EXPECT_NEAR(a.WorldRect().YMax(), r.YMax(), 1e-3f);
    EXPECT_NEAR(b.WorldRect().YMax(), r.YMax() - 60, 1e-3f);
    EXPECT_NEAR(b.WorldRect().width, 300, 1e-3f);
}

TEST_F(LayoutTest, GridUsesItsColumnCountAndSpacing) {
    struct Case {
        int columns;
        int children;
        int expectedRows;
    };
    // Nine cells fill 3 rows at four columns and 2 rows at five. A column count of 0 is treated as
    // 1, so three cells give three rows.
    for (Case c : {Case{4, 9, 3}, Case{5, 9, 2}, Case{0, 3, 3}}) {
        UiTestWorld w;
        RectTransform& grid = w.AddRect("Grid", {960, 540}, {1000, 1000});
        auto& g = grid.GetObject().AddComponent<GridLayoutGroup>();
        g.constraint = GridConstraint::FixedColumnCount;
        g.constraintCount = c.columns;
        g.cellSize = {100, 80};
        g.spacing = {10, 20};
        std::vector<RectTransform*> cells;
        for (int i = 0; i < c.children; ++i)
            cells.push_back(&w.AddRect("cell", {0, 0}, {1, 1}, &grid.GetObject()));
        w.world.StepFrames(1);
        int cols = std::max(1, c.columns);
        Rect r = grid.WorldRect();
        // With several columns, cell 1 starts one cell and one gap along, 100 + 10 = 110. With one
        // column, 1 % 1 is 0, so cell 0 is checked at the left edge instead.
        EXPECT_NEAR(cells[1 % cols == 0 ? 0 : 1]->WorldRect().x, r.x + (cols > 1 ? 110 : 0), 1e-3f)
            << c.columns;
        RectTransform* last = cells.back();
        int row = (c.children - 1) / cols;
        // Rows are 80 + 20 = 100 apart. For nine cells in four columns the last is in row 8 / 4 =
        // 2, so its top is 200 down.
        EXPECT_NEAR(last->WorldRect().YMax(), r.YMax() - row * 100, 1e-3f) << c.columns;
        // Gaps lie only between rows: three rows need 3 * 80 + 2 * 20 = 280.
        EXPECT_NEAR(g.PreferredSize().y, c.expectedRows * 80 + (c.expectedRows - 1) * 20, 1e-3f) << c.columns;
        // The grid overrides the 1 by 1 size the cells were created with.
        EXPECT_EQ(last->sizeDelta, Vector2(100, 80));
    }
}

// A list of entries in a scroll view, as the windows build them.
class ScrollTest : public LayoutTest {
protected:
    void SetUp() override {
        view = &ui.AddRect("View", {960, 540}, {400, 300});
        scroll = &view->GetObject().AddComponent<ScrollRect>();
        content = &Child(*view, "Content", {400, 0});
        // Anchors span the view's width along its top edge and the pivot is at the top, so the
        // content is as wide as the view and grows downward when the fitter sets its height. The
        // zero size delta makes its height 0 until then.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        auto& list = content->GetObject().AddComponent<VerticalLayoutGroup>();
        list.spacing = 0;
        auto& fit = content->GetObject().AddComponent<ContentSizeFitter>();
        fit.verticalFit = FitMode::PreferredSize;
        scroll->content = content;
        RectTransform& barRect = ui.AddRect("Bar", {1200, 540}, {20, 300});
        bar = &barRect.GetObject().AddComponent<Scrollbar>();
        scroll->verticalScrollbar = bar;
        // Re-activate so the scroll view hooks the bar it was given.
        scroll->SetEnabled(false);
        scroll->SetEnabled(true);
    }

    void AddEntries(int n) {
        for (int i = 0; i < n; ++i)
            Child(*content, "Entry", {400, 100});
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
};

TEST_F(ScrollTest, PositionSetTheFrameAfterTheRebuildScrolls) {
    AddEntries(6); // 600 of content in a 300 view
    ui.world.StepFrames(1);
    EXPECT_NEAR(content->Size().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    // Position 1 is the top and 0 the bottom, where the lower edges of content and view meet. The
    // frame stepped above has already given the content its height, which the scroll range depends
    // on.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->WorldRect().y, view->WorldRect().y, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.0f, 1e-4f);
    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f) << "the bar drives the view";
}

TEST_F(ScrollTest, SameFrameNeedsAnImmediateRebuild) {
    AddEntries(6);
    // No frame has run since the entries were added, so this call is what gives the content its
    // height before the position is set.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, ContentThatFitsNeverDividesByZero) {
    // 200 of content in a 300 view leaves nothing to scroll. The position then reads 1, and
    // setting it, even to NaN, must not move the content.
    AddEntries(2);
    ui.world.StepFrames(1);
    float v = scroll->VerticalNormalizedPosition();
    EXPECT_EQ(v, 1.0f);
    Vector2 before = content->anchoredPosition;
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition, before);
    scroll->SetVerticalNormalizedPosition(NAN);
    EXPECT_EQ(content->anchoredPosition, before);
}

TEST(ScrollbarTest, ValueIsClampedAndSnappedToSteps) {
    TestWorld world;
    Scrollbar& bar = world.Spawn<Scrollbar>();
    bar.SetValue(1.5f);
    EXPECT_EQ(bar.Value(), 1.0f);
    bar.SetValue(NAN);
    EXPECT_EQ(bar.Value(), 0.0f);
    bar.numberOfSteps = 5;
    // Five steps lie 1 / (5 - 1) = 0.25 apart, and 0.3 is nearest to the second of them, 0.25.
    bar.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
}

} // namespace
