/*
 * Checks where HUD widgets land on the screen by loading board scenes into a test world and
 * comparing rectangles. A board's sheet is a sprite in the world while a widget sits on a canvas,
 * so both are turned into 0..1 fractions of the view before one overlap test compares them. The
 * parameterized test opens a board through its own controller, lets time pass and holds the sheet
 * against two widgets; the other test compares widgets with one another and opens no board. Both
 * install a fresh current save before the scene loads and clear it at the end.
 */
#include "content/ContentPack.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/SaveData.h"
#include "puzzles/boards/chameleon/CameleonPuzzleController.h"
#include "puzzles/boards/gears/MindyPuzzlController.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "puzzles/boards/turaco/TuracoPuzzleController.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A box in the view's fractions, 0..1 from the bottom left.
struct ViewBox {
    float x0, y0, x1, y1;
    // The comparisons are strict, so boxes that only share an edge do not overlap: x ranges 0 to
    // 0.3 and 0.3 to 0.6 fail on 0.3 < 0.3.
    bool Overlaps(const ViewBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::string Show(const ViewBox& b) {
    return "(" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ") to (" + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + ")";
}

// Returns the first match in the order AllObjects gives, or null. A given parent must be the
// immediate one, and an object at the root is then passed over.
engine::Object* Named(engine::Runtime& runtime, const std::string& name, const std::string& parent = "") {
    for (engine::Object* object : runtime.AllObjects(true))
        if (object->name == name &&
            (parent.empty() || (object->Parent() && object->Parent()->name == parent)))
            return object;
    return nullptr;
}

// The widget's rectangle in its root canvas's fractions.
ViewBox BoxOf(const engine::Object& object) {
    // The object must have a RectTransform and a canvas the lookup can find, as both are used
    // without a check. Dividing by the size alone takes the root canvas's bottom left as the
    // origin: on a canvas 1000 wide, edges at 250 and 500 become 0.25 and 0.5.
    const engine::ui::RectTransform* rect = object.GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = object.GetComponentInParent<engine::ui::Canvas>()->RootCanvas();
    const engine::Vector2 size = canvas->CanvasSize();
    const engine::Rect r = rect->WorldRect();
    return ViewBox{r.XMin() / size.x, r.YMin() / size.y, r.XMax() / size.x, r.YMax() / size.y};
}

// The turaco and chameleon cases load the same scene, so sheetParent is needed to say whose Sheet
// is measured.
struct WindowCase {
    const char* board;
    const char* scene;
    const char* sheetParent;
    std::function<void(engine::Runtime&)> open;
};

class BoardWindowHudTest : public ::testing::TestWithParam<WindowCase> {};

} // namespace

// The HUD's hearts counter and clock stay on the screen while a board is open; neither may cover the
// board's window, whose corners hold its pieces and buttons.
TEST_P(BoardWindowHudTest, TheHeartsAndTheClockLeaveTheOpenBoardClear) {
    const WindowCase& c = GetParam();
    TestWorld world;
    content::RegisterContent(world.runtime);
    SaveData::current(std::make_shared<SaveData>());
    world.runtime.Scenes().LoadScene(c.scene);
    world.StepSeconds(1.0f);
    c.open(world.runtime);
    world.StepSeconds(4.0f);

    engine::Object* sheet = Named(world.runtime, "Sheet", c.sheetParent);
    ASSERT_NE(sheet, nullptr) << c.board;
    ASSERT_TRUE(sheet->ActiveInHierarchy()) << c.board << ": the board is open";
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Bounds bounds = sheet->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    const engine::Vector3 low = camera->WorldToViewportPoint(bounds.Min());
    const engine::Vector3 high = camera->WorldToViewportPoint(bounds.Max());
    const ViewBox window{low.x, low.y, high.x, high.y};
    // Guards the overlap checks below against passing for nothing: a sheet seen from 0.4 to 0.6 is
    // only 0.2 wide and would miss the widgets simply by being small.
    ASSERT_GT(window.x1 - window.x0, 0.3f) << c.board << ": the board fills the view, " << Show(window);

    for (const char* widget : {"HeartsUI", "ClockUI"}) {
        engine::Object* object = Named(world.runtime, widget);
        ASSERT_NE(object, nullptr) << widget;
        const ViewBox box = BoxOf(*object);
        EXPECT_FALSE(box.Overlaps(window)) << c.board << ": the " << widget << " at " << Show(box)
                                           << " covers the board at " << Show(window);
    }
    SaveData::current(nullptr);
}

// The last argument names each case after its board, so the board strings must be unique and hold
// only characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardWindowHudTest,
    ::testing::Values(
        WindowCase{"tangram", content::TangramPuzzleScene, "TangramBoard1",
                   [](engine::Runtime& r) { r.FindObjectOfType<TangramPuzzleController>()->OpenPuzzle(0); }},
        WindowCase{
            "turaco", content::BoardHallScene, "TuracoBoard",
            [](engine::Runtime& r) { r.FindObjectOfType<TuracoPuzzleController>()->OpenPuzzleWindow(0); }},
        WindowCase{"chameleon", content::BoardHallScene, "ChameleonBoard",
                   [](engine::Runtime& r) { r.FindObjectOfType<CameleonPuzzleController>()->OpenPuzzle(0); }},
        WindowCase{"gears", content::BoardHall2Scene, "GearsBoard",
                   [](engine::Runtime& r) { r.FindObjectOfType<MindyPuzzlController>()->OpenPuzzle(); }}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.board); });

// The HUD's own pieces sit apart: a counter laid over the bag's button would hide the one way a
// pointer opens the bag.
TEST(HudLayoutTest, TheClockTheHeartsAndTheBagButtonDoNotCoverOneAnother) {
    TestWorld world;
    content::RegisterContent(world.runtime);
    SaveData::current(std::make_shared<SaveData>());
    world.runtime.Scenes().LoadScene(content::BoardHallScene);
    world.StepSeconds(1.0f);
    const char* widgets[] = {"ClockUI", "HeartsUI", "BackpackButon"};
    ViewBox boxes[3];
    for (int i = 0; i < 3; ++i) {
        engine::Object* object = Named(world.runtime, widgets[i]);
        ASSERT_NE(object, nullptr) << widgets[i];
        boxes[i] = BoxOf(*object);
    }
    // Overlap is symmetric and a box overlaps itself, so j starts past i and the pairs are 0-1,
    // 0-2 and 1-2.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << widgets[i] << " at " << Show(boxes[i]) << " covers "
                                                      << widgets[j] << " at " << Show(boxes[j]);
    SaveData::current(nullptr);
}
