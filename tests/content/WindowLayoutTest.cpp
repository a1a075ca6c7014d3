/*
 * Opens the windows of the title and of the hub at two screen sizes and judges them by their
 * rectangles: what shows must stay on the screen and in its frame, keep apart from its neighbours
 * and have room for its text. A test brings the world to a scene, sets a size with UseScreen,
 * opens a window, steps frames and passes the window to CheckLayout, which takes the visible
 * pieces from WindowLayout. The frames matter, because a rectangle read before the layout has run
 * is out of date. One world serves a whole test, so a window is closed again before the next one
 * opens.
 */
#include "app/judge/WindowLayout.h"
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/LanguagesControllerWindow.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryWindowController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/name/InputNameController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/houses/PassTheTimeController.h"
#include "world/savepoints/SavePoint.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Whole numbers, so that a size prints as "800x600" in the messages; UseScreen turns them into the
// floats the UI system takes.
struct Screen {
    int width;
    int height;
};
// Two shapes, not just two sizes: 1280 by 720 is 16:9 and 800 by 600 is 4:3, so a row that fits
// the first can run short of width in the second.
constexpr Screen Screens[] = {{1280, 720}, {800, 600}};
using Piece = WindowLayout::Piece;

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// The shared span on each axis runs from the larger minimum to the smaller maximum, and is
// negative when the two lie apart. Both spans must exceed one unit: 0 to 100 against 99.5 to 200
// shares 0.5 and passes as touching, while 0 to 100 against 95 to 200 shares 5 and overlaps if the
// heights meet as well.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // A canvas unit of touching edges is no overlap.
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
    return w > 1.0f && h > 1.0f;
}

// Each side may stick out by one unit, which absorbs rounding: against an outer left edge of 0, an
// inner edge at -0.8 still counts as inside and one at -1.5 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.XMin() >= outer.XMin() - 1.0f && inner.XMax() <= outer.XMax() + 1.0f &&
           inner.YMin() >= outer.YMin() - 1.0f && inner.YMax() <= outer.YMax() + 1.0f;
}

// Climbs the parents from the object itself, so an object counts as within itself.
bool IsWithin(const engine::Object& object, const engine::Object& ancestor) {
    for (const engine::Object* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// Every screen of the title and of the hub, opened one after another at each screen size.
class WindowLayoutTest : public PackTest {
protected:
    // Measures the texts. While it is not Ready, CheckLayout still judges the rectangles and
    // leaves out the text part.
    WindowLayout measure;

    WindowLayoutTest() : PackTest(1.0f / 30.0f) {}

    // Call this before opening or measuring anything for a size; rectangles read earlier belong to
    // the previous one.
    void UseScreen(Screen screen) {
        world.runtime.GetSystem<engine::ui::UISystem>().screenSize = {static_cast<float>(screen.width),
                                                                      static_cast<float>(screen.height)};
        world.StepFrames(2); // layouts run at the end of a frame
    }

    void ToTheTitle() { ToTheTitleMenu(world); }

    // Has to stay void, since a failing ASSERT macro returns from the function it stands in.
    void ToTheForest() {
        ASSERT_NO_FATAL_FAILURE(ToTheForestInPlay(world, 1.0f));
        world.StepFrames(2);
    }

    // Climbs to the root canvas, passing over nested ones, and gives its area in canvas units with
    // the origin at zero. Without a root canvas the result is an empty rectangle.
    engine::Rect CanvasRect(const engine::Object& object) {
        for (const engine::Object* o = &object; o; o = o->Parent())
            if (const engine::ui::Canvas* canvas = o->GetComponent<engine::ui::Canvas>();
                canvas && canvas->IsRootCanvas())
                return {0.0f, 0.0f, canvas->CanvasSize().x, canvas->CanvasSize().y};
        return {};
    }

    // The pieces of `root` lie on the screen, inside `frame` when one is given, apart from each
    // other, and every text fits its box without breaking a word.
    void CheckLayout(engine::Object& root, const engine::Object* frame, const std::string& what) {
        // Adds the window and the screen size to each failure reported below, as the messages
        // themselves name only the pieces.
        SCOPED_TRACE(what);
        const engine::Rect screen = CanvasRect(root);
        const float scale = WindowLayout::ScaleOf(root);
        const std::vector<Piece> pieces = WindowLayout::PiecesOf(root);
        // With no pieces the loops below would check nothing and the window would pass, so an
        // empty window stops the check here.
        ASSERT_FALSE(pieces.empty()) << "nothing shows";
        // A frame must carry a RectTransform. Without a frame, as for the menu and the HUD, the
        // whole screen is the limit.
        engine::Rect bounds = frame ? frame->GetComponent<engine::ui::RectTransform>()->WorldRect() : screen;
        // Title banners and name plates sit across a frame's top edge.
        if (frame) bounds.height += WindowLayout::TopEdgeAllowance;
        // Judged with the allowance already added, so a frame needs that much free room above it
        // on the screen too.
        EXPECT_TRUE(Inside(bounds, screen))
            << "the window " << Describe(bounds) << " leaves the screen " << Describe(screen);
        // The inner loop starts at i + 1, so each pair is compared once: three pieces give 0-1,
        // 0-2 and 1-2.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& a = pieces[i];
            // Shadows are left out on both sides of the comparison, and may also reach beyond the
            // bounds.
            if (WindowLayout::IsShadow(*a.object)) continue;
            EXPECT_TRUE(Inside(a.rect, bounds))
                << a.object->name << " " << Describe(a.rect) << " sticks out of " << Describe(bounds);
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& b = pieces[j];
                if (WindowLayout::IsShadow(*b.object)) continue;
                // A piece and its own descendant, such as a button and its label, are meant to
                // share space. Both directions are asked, so the order of the pieces does not
                // matter.
                if (IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object)) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect))
                    << a.object->name << " " << Describe(a.rect) << " lies on " << b.object->name << " "
                    << Describe(b.rect);
            }
        }
        if (!measure.Ready()) return;
        // A std::function, because the lambda calls itself by name to go down the tree. It visits
        // the objects under the root rather than the list of pieces.
        std::function<void(engine::Object&)> texts = [&](engine::Object& object) {
            // Returning here skips the whole branch, so texts under a hidden parent are not
            // measured.
            if (!object.ActiveInHierarchy()) return;
            if (const engine::ui::Text* text = object.GetComponent<engine::ui::Text>();
                text && !text->text.empty()) {
                const engine::Rect box = object.GetComponent<engine::ui::RectTransform>()->WorldRect();
                // The box's width is the width the text has to wrap in; the height that comes back
                // depends on it.
                const WindowLayout::Fit fit = measure.Measure(*text, box.width, scale);
                // Wrapping can move whole words to the next line, but a word wider than the box
                // has nowhere to go. With one unit of slack, a word of 101 passes in a box of 100
                // and one of 102 fails.
                EXPECT_LE(fit.widestWord, box.width + 1.0f) << object.name << ": a word of \"" << text->text
                                                            << "\" breaks across lines in " << Describe(box);
                // Two units of slack here: a text that needs 42 passes in a box 40 high, one that
                // needs 43 fails.
                EXPECT_LE(fit.height, box.height + 2.0f)
                    << object.name << ": \"" << text->text << "\" needs " << fit.height << " units, its box "
                    << Describe(box) << " has " << box.height;
            }
            for (engine::Transform* child : object.transform.Children())
                texts(child->GetObject());
        };
        texts(root);
    }

    // The window must have a frame for WindowLayout to find, as the result is dereferenced at
    // once.
    engine::Object& FrameOf(const WindowManager& window) { return *WindowLayout::FrameOf(window); }
};

TEST_F(WindowLayoutTest, TheTitleAndItsWindowsFitEveryScreen) {
    ToTheTitle();
    CinematicController& title = *world.runtime.FindObjectOfType<CinematicController>();
    for (Screen screen : Screens) {
        UseScreen(screen);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        CheckLayout(*title.UIObject, nullptr, "the menu at " + size);

        // The controller refers to two of the windows itself; the other two are picked out by name
        // among all window managers.
        std::vector<WindowManager*> windows{title.nameWindow.Get(), title.eraseWindow.Get()};
        for (WindowManager* window : world.runtime.FindObjectsOfType<WindowManager>(true))
            if (window->GetObject().name == "OptionsWindow" || window->GetObject().name == "LanguageWindow")
                windows.push_back(window);
        // The first two entries are always there, even as null pointers, so four means that
        // exactly two windows matched by name. The null check in the loop covers the rest.
        ASSERT_EQ(windows.size(), 4u);
        for (WindowManager* window : windows) {
            ASSERT_NE(window, nullptr);
            // The name window is set up before it opens; the others open as they are.
            if (window == title.nameWindow.Get()) title.nameInput->SetUpWindow(1);
            window->OpenWindow();
            if (LanguagesControllerWindow* list = window->GetComponent<LanguagesControllerWindow>())
                list->setWindow();
            world.StepFrames(2);
            CheckLayout(window->GetObject(), &FrameOf(*window), window->GetObject().name + " at " + size);
            // Closed before the next one opens, so that each window is measured by itself.
            window->CloseWindow();
            world.StepFrames(2);
        }
    }
}

TEST_F(WindowLayoutTest, TheHubsWindowsFitEveryScreen) {
    ToTheForest();
    GameController& hub = *GameController::Instance();
    for (Screen screen : Screens) {
        UseScreen(screen);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // The HUD is measured first, while no window is open over it.
        CheckLayout(*hub.MainCanves, nullptr, "the HUD at " + size);

        hub.pauseWindow->OpenWindowPause();
        world.StepFrames(2);
        CheckLayout(hub.pauseWindow->GetObject(), &FrameOf(*hub.pauseWindow->window),
                    "the pause menu at " + size);
        hub.pauseWindow->CloseWindowPause();
        world.StepFrames(2);

        hub.inventoryWindow->OpenWindow();
        world.StepFrames(2);
        // Stops the test if the bag did not open, since the measurements after it would say
        // nothing about an open bag.
        ASSERT_TRUE(hub.inventoryWindow->isItOpen);
        CheckLayout(hub.inventoryWindow->GetObject(), &FrameOf(*hub.inventoryWindow->window),
                    "the bag at " + size);
        hub.inventoryWindow->CloseWindow();
        world.StepSeconds(0.3f); // the bag gives the hero back a moment after it shuts

        hub.jornalWindow->OpenWindow(true);
        world.StepFrames(2);
        ASSERT_TRUE(hub.jornalWindow->isItOpen);
        CheckLayout(hub.jornalWindow->GetObject(), &FrameOf(*hub.jornalWindow->window),
                    "the journal at " + size);
        hub.jornalWindow->CloseWindow();
        world.StepFrames(2);

        PassTheTimeController& rest = *hub.passTimeWindow;
        rest.openWindow();
        world.StepFrames(2);
        CheckLayout(rest.GetObject(), &FrameOf(*rest.Window), "the rest offer at " + size);
        rest.HideWindow();
        world.StepFrames(2);

        MapWindowController& map = *hub.mapController;
        // Set before the map opens, because the beach's page is among those shown below.
        SaveData::current().mapSaveData.beachUnlocked = 1;
        map.OpenWindow();
        world.StepFrames(2);
        ASSERT_TRUE(map.isItOpen);
        CheckLayout(map.GetObject(), &FrameOf(*map.window), "the full map at " + size);
        // Pointers to members let one loop turn the three pages, going from page to page without
        // the full map in between. ShownPage then names the page in the messages.
        for (void (MapWindowController::*page)() :
             {&MapWindowController::ShowVillage, &MapWindowController::ShowForest,
              &MapWindowController::ShowBeach}) {
            (map.*page)();
            world.StepFrames(2);
            CheckLayout(map.GetObject(), &FrameOf(*map.window), map.ShownPage()->name + " at " + size);
        }
        // Back to the full map before closing, as the next screen size measures the full map
        // first.
        map.ReturnToFullMap();
        map.CloseWindow();
        world.StepFrames(2);
    }
}

TEST_F(WindowLayoutTest, TheDialogueBoxKeepsClearOfTheHudAndFitsItsLines) {
    ToTheForest();
    GameController& hub = *GameController::Instance();
    for (Screen screen : Screens) {
        UseScreen(screen);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        for (const char* speaker : {"Zad", ""}) {
            // An empty name starts with its terminating zero, so speaker[0] is false and the line
            // opens without a portrait.
            hub.OpenNPCDialog(speaker[0] ? hub.NPCDictionary->PortraitOf(speaker) : nullptr, speaker,
                              "Canary_TeleportTutorial_04");
            // The full line and the arrow are brought up before the frames are stepped, so that
            // the box is measured at its fullest.
            hub.ForceShowFullDialog();
            hub.NPCDialogShowNextArrow();
            world.StepFrames(2);
            engine::Object& box = *hub.npcDialogWindow;
            // The box is both the root and its own frame: its pieces have to stay within it.
            CheckLayout(box, &box, std::string("a line of \"") + speaker + "\" at " + size);
            const engine::Rect boxRect = box.GetComponent<engine::ui::RectTransform>()->WorldRect();
            const engine::Rect line = hub.npcDialogTextElement->GetRectTransform()->WorldRect();
            for (const engine::Object* other :
                 {&hub.npcDialogImage->GetObject(), hub.npcDialogInteractionArrow.Get()}) {
                // A portrait or arrow that is not showing cannot cover the line.
                if (!other->ActiveInHierarchy()) continue;
                EXPECT_FALSE(Overlap(line, other->GetComponent<engine::ui::RectTransform>()->WorldRect()))
                    << other->name << " covers the line at " << size;
            }
            // CheckLayout saw only what lies under the box, so the HUD's pieces are compared with
            // the whole box here.
            for (const engine::Object* hud : {hub.clockUI.Get(), hub.heartsUI.Get(), hub.BackpackButon.Get()})
                EXPECT_FALSE(Overlap(boxRect, hud->GetComponent<engine::ui::RectTransform>()->WorldRect()))
                    << hud->name << " lies on the dialogue box at " << size;
            hub.CloseNPCDialog();
        }
    }
}

} // namespace
