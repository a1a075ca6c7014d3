/*
 * Drives the touch controls through injected keys, touches and gamepads, and checks the hero, the
 * pause menu and the events raised. The back key tests follow a press from the helper to the pause
 * menu or to the list of close events. The gamepad tests follow a device from its connection,
 * through the helper's search, to the hero's PlayerInput. The on-screen pad and button feed a
 * virtual gamepad that takes the same route. A derived fixture adds a camera and taps objects in
 * the world. Results appear only as frames are stepped, and several tests count those frames
 * exactly.
 */
#include "content/data/InputActions.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInputModule.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "player/touch/AndroidBackButtonEvent.h"
#include "player/touch/MainMenuAndroidBackButtonController.h"
#include "player/touch/MobileInputHelper.h"
#include "player/touch/MobilePointerInteractable.h"
#include "player/touch/OnScreenMovement.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// The hero with the game's action set, the hub with its pause menu, and a touch canvas with an
// event system, as the persistent scene builds them.
class TouchControlsTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    // The rig, and through it the world, must be built before these references are bound, so the
    // declaration order has to stay.
    PlayerController& hero = *rig.hero;
    InputController& input = *rig.input;
    engine::InputInjector inject{world.runtime};
    GameController* hub = nullptr;
    PauseWindowController* pause = nullptr;
    engine::Object* canvas = nullptr;
    // Names of the close events in the order they were raised; the tokens below hold the
    // subscriptions that fill it.
    std::vector<std::string> raised;
    std::vector<engine::Subscription> tokens;

    void SetUp() override {
        engine::Application::ResetForTests();
        hub = &world.Spawn<GameController>();
        hub->inputController = &input;
        pause = &world.Spawn<PauseWindowController>();
        hub->pauseWindow = pause;

        canvas = &world.CreateObject("TouchCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::RectTransform>();
        engine::Object& es = world.CreateObject("EventSystem");
        es.AddComponent<engine::ui::EventSystem>();
        es.AddComponent<engine::ui::UIInputModule>();

        // The five input events and the hero's decoration event share one list, so a test can
        // check their order as well as their number.
        Record(input.ActionBack, "back");
        Record(input.ActionCloseGlass, "glass");
        Record(input.ActionClosePuzzle, "puzzle");
        Record(input.ActionCloseCamera, "photo");
        Record(hero.OnHomeDecorCloseWindow, "decoration");
        Record(input.ActionCloseWindow, "window");
    }
    void TearDown() override {
        // Time scale and the Application flags are static, so values changed by one test would
        // carry over into the next.
        engine::Time::SetTimeScale(1.0f);
        engine::Application::ResetForTests();
    }

    void Record(engine::Event<>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        tokens.push_back(event.Subscribe([this, name] { raised.push_back(name); }));
    }
    // Adds the action set to a hero that already exists. The object is switched off and on so that
    // its components run their activation again with the PlayerInput present. Call this before
    // Helper(), which copies hero.playerInput when it builds the helper.
    void GiveHeroTheGameActions() {
        engine::PlayerInput& player = rig.object->AddComponent<engine::PlayerInput>();
        player.actions = content::BuildInputActions();
        rig.object->SetActive(false);
        rig.object->SetActive(true);
        world.StepFrames(1);
    }
    MobileInputHelper& Helper() {
        engine::Object& object = world.CreateObject("MobileInput");
        // Inactive while being wired, so the helper has its playerInput before it is activated and
        // starts searching.
        object.SetActive(false);
        MobileInputHelper& helper = object.AddComponent<MobileInputHelper>();
        helper.playerInput = hero.playerInput;
        object.SetActive(true);
        return helper;
    }
    // A control on the touch canvas, placed by its centre in screen pixels.
    template <class Control> Control& AddControl(const std::string& name, engine::Vector2 centre) {
        engine::Object& object = canvas->CreateChild(name);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {200.0f, 200.0f};
        // Anchored positions count from the middle of the canvas, at pixel (960, 540). A centre of
        // (300, 300) becomes (-660, -240), and the 200 by 200 control then covers pixels 200 to
        // 400 on both axes.
        rect.anchoredPosition = centre - engine::Vector2{960.0f, 540.0f};
        object.AddComponent<engine::ui::Image>();
        return object.AddComponent<Control>();
    }
    // Steps the one frame that sees the key go down. The release is only queued here and is
    // processed by the caller's next step, which matters when frames are counted after this call.
    void PressBack() {
        inject.PressKey(engine::Key::Escape);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Escape);
    }
};

TEST_F(TouchControlsTest, TheBackKeyInTheFieldOpensThePauseMenuAndNothingElse) {
    Helper();
    world.StepSeconds(0.6f); // the menu takes its inputs half a second after it shows
    PressBack();
    EXPECT_TRUE(pause->isItPaused);
    raised.clear(); // the pause menu's own hold closes the glass
    // Six frames go well past the three-frame delay of the closes, so a press that opened the menu
    // is shown not to run them later and shut it again.
    world.StepFrames(6);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(pause->isItPaused);
}

TEST_F(TouchControlsTest, TheBackKeyWithThePauseMenuOpenRunsTheClosesThreeFramesLater) {
    Helper();
    world.StepFrames(1);
    pause->OpenWindowPause();
    raised.clear(); // the pause menu's own hold closes the glass
    PressBack();
    // PressBack has already used the frame of the press itself; the delay is counted from there,
    // so two more frames must raise nothing and the third raises the whole list.
    world.StepFrames(2);
    EXPECT_TRUE(raised.empty()) << "two frames have passed";
    world.StepFrames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"back", "glass", "puzzle", "photo", "decoration", "window"}));
    // The list must not run a second time: the count stays at six.
    world.StepFrames(5);
    EXPECT_EQ(raised.size(), 6u);
}

TEST_F(TouchControlsTest, TheBackKeyStillRaisesBackWhileTheOtherClosesAreSwitchedOff) {
    Helper();
    world.StepFrames(1);
    pause->OpenWindowPause();
    raised.clear();
    // This silences the glass, puzzle, photo and window events. Back is still raised, and so is
    // decoration, which belongs to the hero and not to the InputController.
    input.SendInput(false);
    PressBack();
    world.StepFrames(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"back", "decoration"}));
}

TEST_F(TouchControlsTest, SendingTheGameToTheBackgroundPausesItOnce) {
    Helper();
    world.StepSeconds(0.6f); // the menu takes its inputs half a second after it shows
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(pause->isItPaused);
    raised.clear();
    // If the return were handled like another pause request that toggles the menu, the menu would
    // close here.
    engine::Application::NotifyPause(false); // the menu is open: coming back leaves it so
    EXPECT_TRUE(pause->isItPaused);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TouchControlsTest, TheBackKeyComponentActsOnlyWhileShown) {
    engine::Object& window = world.CreateObject("Window");
    AndroidBackButtonEvent& backKey = window.AddComponent<AndroidBackButtonEvent>();
    int pressed = 0;
    tokens.push_back(backKey.onPressed.Subscribe([&] { ++pressed; }));
    // The action is raised directly, so the test needs neither a key press nor a helper.
    input.BackAction();
    window.SetActive(false);
    input.BackAction();
    // One press came while the window was shown and one while it was hidden; only the first
    // counts.
    EXPECT_EQ(pressed, 1);
    engine::Destroy(window);
    world.StepFrames(1);
    input.BackAction(); // nothing left to call
    EXPECT_EQ(pressed, 1);
}

// Each press does one thing: the first open window in the order language, options is closed, and
// the exit window is touched only when neither is open.
TEST_F(TouchControlsTest, TheTitleBackKeyClosesLanguageThenOptionsElseTogglesTheExitWindow) {
    auto window = [this](const std::string& name) -> WindowManager& {
        engine::Object& root = world.CreateObject(name);
        WindowManager& manager = root.AddComponent<WindowManager>();
        manager.window = &root.CreateChild(name + " Panel").AddComponent<TweenUtilities>();
        return manager;
    };
    WindowManager& exit = window("Exit");
    WindowManager& language = window("Language");
    WindowManager& options = window("Options");
    engine::Object& menu = world.CreateObject("TitleMenu");
    // The controller is wired before activation, so it has its three windows when it starts to
    // listen.
    menu.SetActive(false);
    MainMenuAndroidBackButtonController& backKey = menu.AddComponent<MainMenuAndroidBackButtonController>();
    backKey.exitWindow = &exit;
    backKey.languageWindow = &language;
    backKey.optionsWindow = &options;
    menu.SetActive(true);

    // Both are opened so that the first press has to choose; options must stay open until the
    // second.
    language.OpenWindow();
    options.OpenWindow();
    input.BackAction();
    EXPECT_FALSE(language.isItOpen);
    EXPECT_TRUE(options.isItOpen);
    EXPECT_FALSE(exit.isItOpen);
    input.BackAction();
    EXPECT_FALSE(options.isItOpen);
    EXPECT_FALSE(exit.isItOpen);
    input.BackAction();
    EXPECT_TRUE(exit.isItOpen);
    input.BackAction();
    EXPECT_FALSE(exit.isItOpen);
    menu.SetActive(false);
    input.BackAction();
    // The exit window was closed before this press, so a menu that still listened would have
    // toggled it open.
    EXPECT_FALSE(exit.isItOpen) << "a hidden title menu ignores the back key";
}

TEST_F(TouchControlsTest, UsableGamepadsAreBoundAndSystemDevicesAreShutOut) {
    GiveHeroTheGameActions();
    engine::InputSystem& devices = world.runtime.GetSystem<engine::InputSystem>();
    // The system device is added first, so code that simply took the first gamepad would pick it.
    // The ordinary pad comes second and the one named "Gamepad" last, which separates the two
    // lookups checked below.
    engine::InputDevice& system =
        devices.AddDevice(engine::InputDeviceKind::Gamepad, "uinput-fpc", "uinput-fpc", "uinput-fpc");
    engine::InputDevice& other =
        devices.AddDevice(engine::InputDeviceKind::Gamepad, "Pad", "Wireless Controller", "DualSense");
    engine::InputDevice& named =
        devices.AddDevice(engine::InputDeviceKind::Gamepad, "Gamepad", "Gamepad", "Xbox");
    // A usage left on the device, to show that binding clears it.
    named.AddUsage("Back");
    MobileInputHelper& helper = Helper();
    EXPECT_TRUE(helper.isSearching);
    world.StepFrames(2);

    EXPECT_FALSE(system.Enabled());
    EXPECT_TRUE(other.Enabled());
    // The general lookup returns the first pad that was not shut out, while the lookup by name
    // returns the last one; pairing follows the name.
    EXPECT_EQ(helper.GetAvailableGamepadDevice(), &other);
    EXPECT_EQ(helper.FindSpecificDevice("Gamepad"), &named) << "the named pad wins over the first one";
    // A disabled device is not found even by its exact name.
    EXPECT_EQ(helper.FindSpecificDevice("uinput-fpc"), nullptr);
    engine::PlayerInput& player = *hero.playerInput;
    EXPECT_EQ(player.CurrentControlScheme(), "Gamepad");
    EXPECT_EQ(player.PairedDevices(), (std::vector<engine::InputDevice*>{&named}));
    EXPECT_FALSE(named.HasUsage("Back"));
    // With automatic switching off, the hero's PlayerInput stays on the scheme the helper chose.
    EXPECT_TRUE(player.neverAutoSwitchControlSchemes);
    EXPECT_FALSE(helper.isSearching);
}

TEST_F(TouchControlsTest, ASearchWaitsForAGamepadForAsLongAsItTakes) {
    GiveHeroTheGameActions();
    MobileInputHelper& helper = Helper();
    // Thirty frames without a pad: the search must neither give up nor change the scheme, and it
    // must still pick up a pad connected later, within two frames.
    world.StepFrames(30);
    EXPECT_TRUE(helper.isSearching);
    EXPECT_EQ(hero.playerInput->CurrentControlScheme(), "Keyboard&Mouse");
    engine::InputDevice& pad = inject.ConnectGamepad("Gamepad", "Gamepad", "Gamepad");
    world.StepFrames(2);
    EXPECT_FALSE(helper.isSearching);
    EXPECT_EQ(hero.playerInput->PairedDevices(), (std::vector<engine::InputDevice*>{&pad}));
}

TEST_F(TouchControlsTest, ReEnabledInputIsBoundAgainWithoutAnnouncingTheSameBinding) {
    GiveHeroTheGameActions();
    inject.ConnectGamepad();
    MobileInputHelper& helper = Helper();
    world.StepFrames(3);
    int changes = 0;
    // Subscribed only after the first binding has settled, so that change is not counted.
    tokens.push_back(hero.playerInput->onControlsChanged.Subscribe([&](engine::PlayerInput&) { ++changes; }));
    hero.playerInput->SetEnabled(false);
    // The helper notices the disabled input while a frame runs, so one is stepped before the input
    // is enabled again.
    world.StepFrames(1);
    EXPECT_TRUE(helper.wasInputDisabled);
    hero.playerInput->SetEnabled(true);
    // Twenty frames give a helper that rebinds repeatedly the chance to show up as a change count
    // above zero.
    world.StepFrames(20);
    EXPECT_EQ(changes, 0) << "the pad was bound already; windows must not lose focus every frame";
    EXPECT_EQ(hero.playerInput->CurrentControlScheme(), "Gamepad");
}

TEST_F(TouchControlsTest, ThePadAndButtonsDriveTheHeroThroughTheVirtualGamepad) {
    GiveHeroTheGameActions();
    Helper();
    OnScreenMovement& pad = AddControl<OnScreenMovement>("MovePad", {300.0f, 300.0f});
    // The paths and markers are filled in before the first frame is stepped, and no touch is sent
    // until after it.
    pad.serializedControlPath = "<Gamepad>/leftStick";
    engine::Object& start = canvas->CreateChild("StartMarker");
    start.SetActive(false);
    pad.startPress = &start;
    engine::ui::Text& readout = canvas->CreateChild("Readout").AddComponent<engine::ui::Text>();
    pad.directionValue = &readout;
    engine::ui::OnScreenButton& roll =
        AddControl<engine::ui::OnScreenButton>("RollButton", {1600.0f, 300.0f});
    roll.serializedControlPath = "<Gamepad>/buttonEast";
    world.StepFrames(1);

    inject.TouchDown(0, {300.0f, 300.0f});
    world.StepFrames(1);
    EXPECT_TRUE(pad.isActive);
    EXPECT_TRUE(start.ActiveSelf());
    // The finger moves 80 pixels from the pad's centre and is still inside its 200 to 400 range.
    // The result is a full (0, 1), not a fraction of the distance.
    inject.TouchMove(0, {300.0f, 380.0f}); // up, with no partial tilt
    world.StepFrames(4);
    EXPECT_EQ(hero.playerInput->CurrentControlScheme(), "Gamepad");
    // The touch controls act as the engine's virtual gamepad, so this is the one device paired
    // with the hero.
    EXPECT_EQ(hero.playerInput->PairedDevices(),
              (std::vector<engine::InputDevice*>{
                  &world.runtime.GetSystem<engine::InputSystem>().VirtualGamepad()}));
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.y, 1.0f);
    EXPECT_EQ(readout.text, "(0.00, 1.00)");

    // A second finger, with its own id, while finger 0 still holds the pad: moving and rolling
    // must work together.
    inject.TouchDown(1, {1600.0f, 300.0f});
    world.StepFrames(3);
    EXPECT_TRUE(hero.isRolling) << "the on-screen button reaches the same roll handler";
    inject.TouchUp(1, {1600.0f, 300.0f});

    world.StepSeconds(0.6f);               // the roll is over
    // The finger is still down but far outside the pad. It is lifted only after the checks, so the
    // stop comes from leaving the pad and not from a release.
    inject.TouchMove(0, {900.0f, 800.0f}); // off the pad
    world.StepFrames(3);
    EXPECT_FALSE(pad.isActive);
    EXPECT_FALSE(start.ActiveSelf());
    // The idle text has no decimals, unlike the two-decimal text shown while the pad is held.
    EXPECT_EQ(readout.text, "(0, 0)");
    EXPECT_FALSE(rig.movement->IsMoving()) << "a finger slid off the pad stops the hero";
    inject.TouchUp(0, {900.0f, 800.0f});
    world.StepFrames(1);
}

TEST_F(TouchControlsTest, HidingThePadWhileHeldStopsTheHero) {
    GiveHeroTheGameActions();
    Helper();
    OnScreenMovement& pad = AddControl<OnScreenMovement>("MovePad", {300.0f, 300.0f});
    pad.serializedControlPath = "<Gamepad>/leftStick";
    world.StepFrames(1);
    inject.TouchDown(0, {300.0f, 300.0f});
    world.StepFrames(1);
    inject.TouchMove(0, {380.0f, 300.0f});
    world.StepFrames(4);
    // An assert, because the checks after it would mean nothing if the hero had never started to
    // move.
    ASSERT_GT(rig.movement->currentDirection.x, 0.0f);
    // The pad disappears with the finger still down and gets no release, so it must let go of the
    // stick by itself, or the hero would keep walking.
    pad.GetObject().SetActive(false);
    world.StepFrames(2);
    EXPECT_FALSE(pad.isActive);
    EXPECT_FALSE(rig.movement->IsMoving());
}

// Adds a main camera and tappable board objects to the touch fixture. The time of the last
// accepted tap is a static shared by the board objects, so it is put back both before and after a
// test; otherwise a tap from an earlier test could block the first one here.
class BoardTapTest : public TouchControlsTest {
protected:
    engine::Camera* camera = nullptr;

    void SetUp() override {
        TouchControlsTest::SetUp();
        // The most negative float makes any current time count as far more than a second later.
        // Note that min() would not do, since for floats it is the smallest positive value.
        MobilePointerInteractable::timeOfLastInput = std::numeric_limits<float>::lowest();
        engine::Object& cam = world.CreateObject("Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
    }
    void TearDown() override {
        MobilePointerInteractable::timeOfLastInput = std::numeric_limits<float>::lowest();
        TouchControlsTest::TearDown();
    }
    PointerInteractuable& Piece(const std::string& name, engine::Vector3 at, int& clicks) {
        engine::Object& object = world.CreateObject(name);
        // Starts on a layer that taps skip, so a tap can only arrive if the object has been moved
        // to another one.
        object.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
        object.transform.SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        PointerInteractuable& piece = object.AddComponent<PointerInteractuable>();
        // The counter is captured by reference and belongs to the test, so it has to outlive the
        // taps.
        tokens.push_back(piece.eventWhenPointerClicks.Subscribe([&clicks] { ++clicks; }));
        return piece;
    }
    // Converts a world position to screen pixels and touches there, one frame down and one frame
    // up. A tap therefore takes two frames, or 0.04 s.
    void Tap(engine::Vector3 at) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        inject.TouchDown(5, {screen.x, screen.y});
        world.StepFrames(1);
        inject.TouchUp(5, {screen.x, screen.y});
        world.StepFrames(1);
    }
};

TEST_F(BoardTapTest, EveryBoardObjectIsTappableAndTapsAreASecondApart) {
    int first = 0;
    int second = 0;
    PointerInteractuable& a = Piece("Ring", {0, 0, 0}, first);
    Piece("Disc", {3, 0, 0}, second);
    world.StepFrames(1);
    // Nobody added this component by hand: the board object gets it by itself.
    ASSERT_NE(a.GetComponent<MobilePointerInteractable>(), nullptr);
    EXPECT_EQ(a.GetObject().layer, engine::LayerMask::NameToLayer("Default")) << "taps skip Ignore Raycast";

    Tap({0, 0, 0});
    EXPECT_EQ(first, 1);
    world.StepSeconds(0.5f);
    Tap({3, 0, 0});
    EXPECT_EQ(second, 0) << "0.5 s after the last tap on any board object";
    // The third tap comes about 1.18 s after the accepted one (0.5 + 0.6 plus two taps of 0.04)
    // but only about 0.64 s after the refused one. It passes only because a tap that comes too
    // early does not restart the second.
    world.StepSeconds(0.6f);
    Tap({3, 0, 0});
    EXPECT_EQ(second, 1);
}

TEST_F(BoardTapTest, ARefusedTapDoesNotHoldBackTheNextOne) {
    int clicks = 0;
    PointerInteractuable& piece = Piece("Ring", {0, 0, 0}, clicks);
    piece.canInteract = false;
    Tap({0, 0, 0});
    EXPECT_EQ(clicks, 0);
    piece.canInteract = true;
    // This follows the refused tap by only a few hundredths of a second, so it can count only if
    // that tap left the shared time unchanged.
    Tap({0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

} // namespace
