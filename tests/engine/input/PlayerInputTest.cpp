/*
 * Checks how a PlayerInput turns device input into action callbacks with the phases Started,
 * Performed and Canceled. The fixture builds a player with the default action set and records the
 * callbacks it raises; tests inject input, step a frame and compare the recorded phases and
 * values. An action is raised only while its map is the current one and its device belongs to the
 * player's control scheme, so switching maps, schemes or devices can cancel what is held. Such
 * cancels arrive during the switching call itself, without a frame in between.
 */
#include "engine/input/PlayerInput.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A copy of one callback, with the value as it was during the call; reading the action later would
// give its newer state.
struct Call {
    std::string action;
    InputActionPhase phase;
    Vector2 value;
};

class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset = InputActionAsset::CreateDefault();
        // Built the way a scene builds it: fields set before the lifecycle calls run.
        world.runtime.BeginBuild(&world.TestScene());
        player = &world.runtime.CreateObject("Hero").AddComponent<PlayerInput>();
        // Assigned before EndBuild, because a player that starts without an action set logs a
        // warning and has no current map.
        player->actions = asset;
        world.runtime.EndBuild();
        sub = player->onActionTriggered.Subscribe([this](const InputAction::CallbackContext& c) {
            // Reading with the wrong type logs a warning and gives zero, so the action's expected
            // type decides which read is made. A plain number is kept in x.
            Vector2 v = c.action->ExpectedControlType() == "Vector2" ? c.ReadValue<Vector2>()
                                                                     : Vector2{c.ReadValue<float>(), 0.0f};
            calls.push_back({c.action->Name(), c.phase, v});
        });
    }

    // Phases of one action in the order they came. It matches the bare action name, so the map is
    // not told apart.
    std::vector<InputActionPhase> PhasesOf(const std::string& action) const {
        std::vector<InputActionPhase> out;
        for (const Call& c : calls)
            if (c.action == action) out.push_back(c.phase);
        return out;
    }

    TestWorld world;
    // Takes the runtime of world and must therefore be declared after it.
    InputInjector inject{world.runtime};
    std::shared_ptr<InputActionAsset> asset;
    // Owned by the world through its object; the test only borrows it.
    PlayerInput* player = nullptr;
    Subscription sub;
    std::vector<Call> calls;
};

using P = InputActionPhase;

TEST_F(PlayerInputTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    // A button goes through both phases in the frame of the press; no second frame is needed for
    // Performed.
    EXPECT_EQ(PhasesOf("Interact"), (std::vector<P>{P::Started, P::Performed}));
    EXPECT_TRUE(player->FindAction("Interact")->WasPressedThisFrame());
    world.StepFrames(3);
    EXPECT_EQ(PhasesOf("Interact").size(), 2u) << "holding raises nothing more";
    inject.ReleaseKey(Key::Space);
    world.StepFrames(1);
    EXPECT_EQ(PhasesOf("Interact"), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_TRUE(player->FindAction("Interact")->WasReleasedThisFrame());
}

TEST_F(PlayerInputTest, PressAndReleaseQueuedInOneFrameBothArrive) {
    inject.PressKey(Key::Space);
    // Both events wait for the same frame. They are handled one after the other, not merged into a
    // final "up" state, so a very quick tap is not lost.
    inject.ReleaseKey(Key::Space);
    world.StepFrames(1);
    EXPECT_EQ(PhasesOf("Interact"), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
}

TEST_F(PlayerInputTest, OnlyTheCurrentMapRaisesCallbacks) {
    EXPECT_EQ(player->CurrentActionMap()->Name(), "Player");
    ASSERT_TRUE(player->SwitchCurrentActionMap("UI"));
    // Switching turns the old map off as well as making the new one current.
    EXPECT_FALSE(player->FindActionMap("Player")->Enabled());
    inject.PressKey(Key::Escape); // Pause in "Player", Cancel in "UI"
    world.StepFrames(1);
    EXPECT_TRUE(PhasesOf("Pause").empty());
    EXPECT_EQ(PhasesOf("Cancel"), (std::vector<P>{P::Started, P::Performed}));

    world.log.Clear();
    EXPECT_FALSE(player->SwitchCurrentActionMap("Nope"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Nope"));
    // A failed switch leaves the current map as it was.
    EXPECT_EQ(player->CurrentActionMap()->Name(), "UI");
}

TEST_F(PlayerInputTest, SwitchingMapsCancelsAHeldActionAndIgnoresTheStillHeldKey) {
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    player->SwitchCurrentActionMap("UI");
    // The cancel comes from the switch itself; no frame has been stepped since.
    EXPECT_EQ(PhasesOf("Interact").back(), P::Canceled);
    // Space is also Submit in "UI". It has to be let go first, so this frame raises nothing for
    // it.
    world.StepFrames(1);
    EXPECT_TRUE(PhasesOf("Submit").empty()) << "a key held across the switch is not a new press";
    inject.ReleaseKey(Key::Space);
    world.StepFrames(1);
    // Released and pressed again, the key now counts as a new press for Submit.
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    EXPECT_EQ(PhasesOf("Submit"), (std::vector<P>{P::Started, P::Performed}));
}

TEST_F(PlayerInputTest, HandlerSwitchingMapsOnStartedEndsTheCallbacksThere) {
    // Switches maps from inside the Started callback, while the press is still being worked
    // through.
    Subscription s = player->AddActionHandler("Interact", [&](const InputAction::CallbackContext& c) {
        if (c.started()) player->SwitchCurrentActionMap("UI");
    });
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    // Performed is missing: the switch cancels the action, and the rest of the press is not
    // delivered to it.
    EXPECT_EQ(PhasesOf("Interact"), (std::vector<P>{P::Started, P::Canceled}));
    // The path names the map, because the current map is now "UI".
    EXPECT_FALSE(player->FindAction("Player/Interact")->Enabled())
        << "stays off once its map is switched away";
    EXPECT_TRUE(PhasesOf("Submit").empty()) << "the press that switched is not a press in the new map";
}

TEST_F(PlayerInputTest, CompositeGivesNormalisedVectorsReadOnEveryCallback) {
    inject.PressKey(Key::D);
    world.StepFrames(1);
    inject.PressKey(Key::W);
    world.StepFrames(1);
    // Two releases in one frame still give two callbacks, first with W alone and then with nothing
    // held.
    inject.ReleaseKey(Key::D);
    inject.ReleaseKey(Key::W);
    world.StepFrames(1);
    std::vector<Call> move;
    for (const Call& c : calls)
        if (c.action == "Move") move.push_back(c);
    // D gives Started and Performed, W a second Performed, letting go of D a third, and letting go
    // of W Canceled.
    ASSERT_EQ(move.size(), 5u);
    EXPECT_EQ(move[0].phase, P::Started);
    EXPECT_EQ(move[0].value, Vector2(1, 0));
    EXPECT_EQ(move[2].phase, P::Performed);
    // D and W together would be (1, 1), of length 1.41; normalised, both parts are about 0.707, so
    // diagonal movement is no faster.
    EXPECT_NEAR(move[2].value.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(move[2].value.x, move[2].value.y, 1e-5f);
    EXPECT_EQ(move[3].value, Vector2(0, 1));
    EXPECT_EQ(move[4].phase, P::Canceled);
    EXPECT_EQ(move[4].value, Vector2(0, 0));
}

TEST_F(PlayerInputTest, ReadingTheWrongTypeLogsAndAnswersZero) {
    inject.PressKey(Key::D);
    world.StepFrames(1);
    InputAction* move = player->FindAction("Move");
    world.log.Clear();
    // Move holds a Vector2, so reading a float warns and gives 0 instead of one of its parts. The
    // vector itself is untouched, as the last read shows.
    EXPECT_EQ(move->ReadValue<float>(), 0.0f);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Move"));
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(1, 0));
}

TEST_F(PlayerInputTest, HandlersByActionNameAndTheirRelease) {
    int byName = 0;
    int byPath = 0;
    Subscription a =
        player->AddActionHandler("Interact", [&](const InputAction::CallbackContext&) { ++byName; });
    Subscription b =
        player->AddActionHandler("Player/Interact", [&](const InputAction::CallbackContext&) { ++byPath; });
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    // One call for Started and one for Performed; a name with or without its map reaches the same
    // action.
    EXPECT_EQ(byName, 2);
    EXPECT_EQ(byPath, 2);
    // Ends only this handler, so the Canceled phase raises byPath to 3 and leaves byName at 2.
    a.Release();
    inject.ReleaseKey(Key::Space);
    world.StepFrames(1);
    EXPECT_EQ(byName, 2);
    EXPECT_EQ(byPath, 3);
}

TEST_F(PlayerInputTest, AHandlerForAnActionTheSetLacksIsWarnedAbout) {
    struct Case {
        const char* name;
        bool exists;
    };
    // "UI/Interact" joins a real map and a real action that do not belong together, and "Player/"
    // names a map without an action.
    const Case cases[] = {
        {"Interact", true},     {"Player/Interact", true},   {"UI/Submit", true}, {"Interakt", false},
        {"UI/Interact", false}, {"Nowhere/Interact", false}, {"Player/", false},  {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.log.Clear();
        Subscription s = player->AddActionHandler(c.name, [](const InputAction::CallbackContext&) {});
        // Compares both ways: a missing action must be warned about with its name in quotes, and
        // an existing one must not be.
        EXPECT_EQ(world.log.Contains(LogLevel::Warning, std::string("\"") + c.name + "\""), !c.exists);
    }
}

TEST(PlayerInputHandlersFirst, AreCheckedOnceTheActionSetIsGiven) {
    TestWorld world;
    world.runtime.BeginBuild(&world.TestScene());
    PlayerInput& player = world.runtime.CreateObject("Hero").AddComponent<PlayerInput>();
    // No action set has been given yet, so neither name can be checked here; the check has to wait
    // until the build ends.
    Subscription known = player.AddActionHandler("Move", [](const InputAction::CallbackContext&) {});
    Subscription unknown = player.AddActionHandler("Jump", [](const InputAction::CallbackContext&) {});
    player.actions = InputActionAsset::CreateDefault();
    world.runtime.EndBuild();
    // Exactly one warning: "Move" is found in the set that came later, "Jump" is not.
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "\"Jump\""));
}

TEST_F(PlayerInputTest, DisabledComponentReadsNothingAndCancelsWhatWasHeld) {
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    // Cancels the held action at once, as a map switch does.
    player->SetEnabled(false);
    EXPECT_EQ(PhasesOf("Interact").back(), P::Canceled);
    inject.ReleaseKey(Key::Space);
    inject.PressKey(Key::Space);
    world.StepFrames(1);
    // Still only Started, Performed and Canceled from before; the release and new press made while
    // disabled add nothing.
    EXPECT_EQ(PhasesOf("Interact").size(), 3u);
}

TEST_F(PlayerInputTest, AutomaticSchemeSwitchPairsTheUsedDevice) {
    EXPECT_EQ(player->CurrentControlScheme(), "Keyboard&Mouse");
    int changes = 0;
    // Counts scheme changes, so that one press on the pad can be shown to cause a single change.
    Subscription s = player->onControlsChanged.Subscribe([&](PlayerInput&) { ++changes; });
    InputDevice& pad = inject.ConnectGamepad();
    inject.PressButton("buttonSouth");
    world.StepFrames(1);
    EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
    EXPECT_EQ(changes, 1);
    // The pad replaces the keyboard and mouse in the pairing instead of being added to them.
    ASSERT_EQ(player->PairedDevices().size(), 1u);
    EXPECT_EQ(player->PairedDevices()[0], &pad);
    EXPECT_EQ(PhasesOf("Interact"), (std::vector<P>{P::Started, P::Performed}))
        << "the press that switched the scheme still counts";
}

TEST_F(PlayerInputTest, WithoutAutoSwitchOnlyPairedDevicesCount) {
    // With this set, using another device no longer changes the scheme, so only the explicit
    // switch below pairs one.
    player->neverAutoSwitchControlSchemes = true;
    InputDevice& pad = inject.ConnectGamepad();
    InputDevice& other = inject.ConnectGamepad("Gamepad", "Other pad", "Other");
    ASSERT_TRUE(player->SwitchCurrentControlScheme("Gamepad", {&pad}));
    // Input from the keyboard, which is outside the scheme, and from a second pad of the right
    // kind that is not paired; neither may raise Interact.
    inject.PressKey(Key::Space);
    inject.SetControl(other, "buttonSouth", {1, 0});
    world.StepFrames(1);
    EXPECT_TRUE(PhasesOf("Interact").empty());
    EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
    inject.SetControl(pad, "buttonSouth", {1, 0});
    world.StepFrames(1);
    EXPECT_EQ(PhasesOf("Interact").size(), 2u);

    world.log.Clear();
    // The scheme name is checked even though the pad given is valid; an unknown one is refused
    // with a warning.
    EXPECT_FALSE(player->SwitchCurrentControlScheme("Wheel", {&pad}));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Wheel"));
}

TEST_F(PlayerInputTest, VirtualGamepadFeedsTheSameActions) {
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    InputDevice& virtualPad = input.VirtualGamepad();
    EXPECT_TRUE(virtualPad.IsVirtual());
    // No physical pad is connected: moving the virtual stick is enough to switch the scheme to
    // Gamepad.
    input.QueueControl(virtualPad, "leftStick", {0, -1});
    world.StepFrames(1);
    EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
    EXPECT_EQ(player->FindAction("Move")->ReadValue<Vector2>(), Vector2(0, -1));
}

TEST_F(PlayerInputTest, RemovingAPairedDeviceReleasesAndUnpairsIt) {
    InputDevice& pad = inject.ConnectGamepad();
    inject.PressButton("buttonSouth");
    world.StepFrames(1);
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    // The button is still held here, so removing the pad has to cancel Interact as well as unpair
    // the device.
    input.RemoveDevice(pad);
    EXPECT_EQ(PhasesOf("Interact").back(), P::Canceled);
    EXPECT_TRUE(player->PairedDevices().empty());
    // One more frame with the pad gone, to run the player's reading of input without it.
    world.StepFrames(1);
}

TEST_F(PlayerInputTest, DestroyedPlayerIsNoLongerRead) {
    Destroy(player->GetObject());
    // Gives the destruction a frame to complete before any key is pressed. The fixture still holds
    // its subscription, so a late callback would be recorded.
    world.StepFrames(1);
    inject.PressKey(Key::Space);
    world.StepFrames(2);
    EXPECT_TRUE(calls.empty());
}

TEST(PlayerInputWithoutActions, LogsAndStaysHarmless) {
    TestWorld world;
    // Spawned outside a build, so its lifecycle calls run before an action set could be assigned.
    PlayerInput& p = world.Spawn<PlayerInput>();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "no action set"));
    EXPECT_EQ(p.CurrentActionMap(), nullptr);
    // Without a set there is no map to switch to: the call answers false, and stepping a frame
    // afterwards must work too.
    EXPECT_FALSE(p.SwitchCurrentActionMap("UI"));
    world.StepFrames(1);
}

} // namespace
