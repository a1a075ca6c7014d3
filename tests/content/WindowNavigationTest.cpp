/*
 * Walks the keyboard focus through the windows of the title and of the hub, and checks after each
 * key that it is still inside the open window. The walks are tables: a window, its first control,
 * then keys with the control expected after each. The tests open a window, wait some frames and
 * let WalkThrough play its table, where each move starts from the focus the last one left, so the
 * order of the moves is part of the data. Title windows are opened by direct calls, hub windows by
 * key presses.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryWindowController.h"
#include "player/PlayerController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "screens/name/InputNameController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One arrow key and the control that has the focus after it.
struct Move {
    engine::Key key;
    const char* focus; // none: any control of the window (the map's places lie where they are)
};

// A window opened with the keyboard leading: its first control, then each move of the focus.
struct Walk {
    // The name of the window's object; the tests find the window by it, so it must match the
    // scene's spelling.
    const char* window;
    const char* first;
    std::vector<Move> moves;
};

constexpr engine::Key Up = engine::Key::UpArrow;
constexpr engine::Key Down = engine::Key::DownArrow;
constexpr engine::Key Left = engine::Key::LeftArrow;
constexpr engine::Key Right = engine::Key::RightArrow;

// Every move either reaches the window's next control or keeps the focus where it is; none may
// reach the menu or the HUD behind the window's shade.
const Walk TitleWalks[] = {
    {"OptionsWindow",
     "MusicSlider",
     {{Up, "MusicSlider"},
      {Down, "SfxSlider"},
      {Down, "LanguageButton"},
      {Right, "LanguageButton"},
      {Down, "OptionsBackButton"},
      {Down, "OptionsBackButton"},
      {Left, "OptionsBackButton"},
      {Up, "LanguageButton"},
      {Up, "SfxSlider"},
      {Up, "MusicSlider"}}},
    {"EraseWindow",
     "EraseCancelButton",
     {{Down, "EraseCancelButton"},
      {Right, "EraseCancelButton"},
      {Left, "EraseConfirmButton"},
      {Left, "EraseConfirmButton"},
      {Up, "EraseConfirmButton"},
      {Down, "EraseConfirmButton"},
      {Right, "EraseCancelButton"}}},
    {"NameWindow",
     "SaveNameButton",
     {{Down, "SaveNameButton"},
      {Right, "SaveNameButton"},
      {Left, "EraseLetterButton"},
      {Right, "SaveNameButton"},
      {Up, "LetterButon_4"}}},
};

// The order is tied to the list of opening keys in the hub's test, which is read by the same
// index.
const Walk HubWalks[] = {
    {"PauseWindow",
     "ResumeButton",
     {{Left, "ResumeButton"},
      {Up, "SfxSlider"},
      {Up, "MusicSlider"},
      {Up, "MusicSlider"},
      {Down, "SfxSlider"},
      {Down, "ResumeButton"},
      {Down, "GoToMenuButton"},
      {Down, "GoToMenuButton"},
      {Right, "GoToMenuButton"}}},
    {"BagWindow",
     "BagCloseButton",
     // The mirror the hero carries from the start has its key slot above the Close button.
     {{Up, "KeyItem521"},
      {Down, "BagCloseButton"},
      {Right, "KeyItem521"},
      {Down, "BagCloseButton"},
      {Down, "BagCloseButton"},
      {Left, "BagCloseButton"}}},
    {"JournalWindow",
     "JournalCloseButton",
     {{Up, "JournalCloseButton"}, {Right, "JournalCloseButton"}, {Left, "JournalCloseButton"}}},
    {"MapWindow",
     "MapExitButton",
     {{Right, nullptr},
      {Down, nullptr},
      {Up, nullptr},
      {Up, nullptr},
      {Left, nullptr},
      {Left, nullptr},
      {Up, nullptr},
      {Down, nullptr},
      {Down, nullptr},
      {Right, nullptr}}},
};

class WindowNavigationTest : public PackTest {
protected:
    // Built on the base class's world, which exists before this member is constructed.
    engine::InputInjector inject{world.runtime};

    // One full press: the key is down for one frame and up for two. The release makes two equal
    // moves in a row, such as Up and Up, count as two presses. The parameter's type is written
    // engine::Key because this method hides the short name.
    void Key(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(2);
    }
    // Null when there is no event system as well as when nothing has the focus.
    engine::Object* Selected() const {
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // A null object is within nothing, so a lost focus fails the same check as one that slipped
    // behind the window.
    static bool IsWithin(const engine::Object* object, const engine::Object& root) {
        for (const engine::Object* o = object; o; o = o->Parent())
            if (o == &root) return true;
        return false;
    }
    // Gives a std::string, so that comparing it with a table's entry compares the letters and not
    // the pointers. It also lets a missing focus be compared and printed.
    static std::string NameOf(const engine::Object* object) { return object ? object->name : "nothing"; }

    // Opens nothing itself: the window is open, the keyboard leads.
    void WalkThrough(const Walk& walk, const engine::Object& window) {
        SCOPED_TRACE(walk.window);
        // An ASSERT, because the moves are relative to this control: from another start, each
        // expectation after it would be meaningless.
        ASSERT_EQ(NameOf(Selected()), walk.first) << "the window gives the focus to its first control";
        for (const Move& move : walk.moves) {
            Key(move.key);
            engine::Object* now = Selected();
            // Asked after each move, including those whose entry names no control.
            EXPECT_TRUE(IsWithin(now, window))
                << KeyName(move.key) << " took the focus to " << NameOf(now) << ", behind the window";
            // A null entry, as in the map's walk, leaves only the check above.
            if (move.focus) {
                EXPECT_EQ(NameOf(now), move.focus) << "after " << KeyName(move.key);
            }
        }
    }

    void ToTheTitle() {
        ASSERT_NO_FATAL_FAILURE(ToTheTitleMenu(world));
        Key(Down); // the keyboard leads
    }

    void ToTheForest() {
        ASSERT_NO_FATAL_FAILURE(ToTheForestInPlay(world, 0.7f));
        // The hub's windows are opened by key presses, so the action map is switched first and
        // given two frames before any key goes down.
        PlayerController::Instance()->SwitchCurActionMap("Player");
        world.StepFrames(2);
    }
};

TEST_F(WindowNavigationTest, TheTitlesWindowsKeepTheFocusAmongTheirOwnControls) {
    ToTheTitle();
    CinematicController& title = *world.runtime.FindObjectOfType<CinematicController>();
    for (const Walk& walk : TitleWalks) {
        WindowManager* window = nullptr;
        // Runs through all the window managers and keeps the last with this name; if none has it,
        // the pointer stays null and the ASSERT stops the test.
        for (WindowManager* each : world.runtime.FindObjectsOfType<WindowManager>(true))
            if (each->GetObject().name == walk.window) window = each;
        ASSERT_NE(window, nullptr) << walk.window;
        // Same order as in the layout test: set up first, then opened.
        if (window == title.nameWindow.Get()) title.nameInput->SetUpWindow(1);
        window->OpenWindow();
        // The window gets three frames to take the focus before the walk reads its first control.
        world.StepFrames(3);
        WalkThrough(walk, window->GetObject());
        window->CloseWindow();
        // Half a second for the window to shut, so that it does not disturb the focus of the next.
        world.StepSeconds(0.5f);
    }
}

TEST_F(WindowNavigationTest, TheHubsWindowsKeepTheFocusAmongTheirOwnControls) {
    ToTheForest();
    GameController& hub = *GameController::Instance();
    // The keys a player opens them by; the journal and the map are reached from the bag.
    const std::vector<engine::Key> opens[] = {{engine::Key::Escape},
                                              {engine::Key::I},
                                              {engine::Key::I, engine::Key::F3},
                                              {engine::Key::I, engine::Key::F2}};
    for (std::size_t i = 0; i < std::size(HubWalks); ++i) {
        // Key steps three frames for each press, so the bag has had time to open before F3 or F2
        // is pressed.
        for (engine::Key key : opens[i])
            Key(key);
        engine::Object* window = world.runtime.Find(HubWalks[i].window);
        ASSERT_NE(window, nullptr) << HubWalks[i].window;
        WalkThrough(HubWalks[i], *window);
        if (hub.pauseWindow->isItPaused)
            hub.pauseWindow->CloseWindowPause(); // the menu closes by its Resume, not by its key
        else
            Key(engine::Key::Escape);
        world.StepSeconds(0.5f);
        // All four are asked after each round. This shows that one Escape from the journal or the
        // map leaves the bag shut as well, and that the same Escape, which opens the pause menu
        // when pressed in play, did not open it here.
        EXPECT_FALSE(hub.pauseWindow->isItPaused);
        EXPECT_FALSE(hub.inventoryWindow->isItOpen);
        EXPECT_FALSE(hub.jornalWindow->isItOpen);
        EXPECT_FALSE(hub.mapController->isItOpen);
    }
}

} // namespace
