/*
 * Runs the developer aids one after another in a test world: a tap code that switches an overlay,
 * the texts of the key, device and frame-rate readouts, a frame-rate limiter, a two-step settings
 * wipe, a tower-floor completer and a value with listeners. Where timing counts, a test steps the
 * world's clock between calls. The build kind and the current save are shared state outside the
 * fixture, so SetUp fixes both and TearDown resets both.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/save/SaveData.h"
#include "screens/dev/ChetsWindowController.h"
#include "screens/dev/CompleteTowerFloor_Test.h"
#include "screens/dev/DebugPlayerInput.h"
#include "screens/dev/DevelopmentModeOnlyObject.h"
#include "screens/dev/DisplayCurrentPlayerActionCalls.h"
#include "screens/dev/FPSDisplay.h"
#include "screens/dev/FPSSimulator.h"
#include "screens/dev/PersistentManagerTest.h"
#include "screens/dev/SecretButton.h"
#include "screens/dev/SecretButtonsController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The developer aids as a development build runs them; each test may turn the build into a
// release one.
class DevAidsTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Application::SetReleaseBuildForTests(false);
        SaveData::current(nullptr);
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        SaveData::current(nullptr);
    }

    // A held-keys overlay and a tap sequence of one button with element `code`.
    void BuildSecretButtons(const std::string& code) {
        engine::Object& overlayObject = world.CreateObject("Overlay");
        overlay = &overlayObject.AddComponent<DisplayCurrentPlayerActionCalls>();
        engine::Object& codeObject = world.CreateObject("Secret");
        // The object stays inactive until the button and its element are in place, so nothing that
        // runs on activation meets a half-built code.
        codeObject.SetActive(false);
        secrets = &codeObject.AddComponent<SecretButtonsController>();
        secret = &codeObject.CreateChild("Tap").AddComponent<SecretButton>();
        secret->elementCode = code;
        codeObject.SetActive(true);
    }
    // Time passes after each press, not before it, so n presses span n - 1 gaps: ten presses 0.5 s
    // apart put the last one 4.5 s after the first.
    void Press(int times, float gapSeconds) {
        for (int i = 0; i < times; ++i) {
            secret->OnPressed();
            world.StepSeconds(gapSeconds);
        }
    }

    TestWorld world{0.05f};
    DisplayCurrentPlayerActionCalls* overlay = nullptr;
    SecretButtonsController* secrets = nullptr;
    SecretButton* secret = nullptr;
};

TEST_F(DevAidsTest, TenTapsWithinTheWaitSwitchTheHeldKeysOverlay) {
    BuildSecretButtons("a");
    int completed = 0;
    secrets->onCodeCompleted.AddListener([&completed] { ++completed; });
    EXPECT_TRUE(overlay->Enabled()); // on from the start in a development build
    Press(10, 0.5f);
    EXPECT_FALSE(overlay->Enabled());
    EXPECT_EQ(completed, 1);
    // A completed code is emptied, so the next tap begins a new one instead of adding to the old.
    EXPECT_TRUE(secrets->currentCode.empty());
}

TEST_F(DevAidsTest, TapsSpreadOverMoreThanTheWaitStartAgainAtTheFirstAfterTheGap) {
    BuildSecretButtons("a");
    Press(9, 1.0f); // the ninth comes 8 s after the first
    world.StepSeconds(3.0f);
    Press(1, 0.1f); // 12 s after the first: the code starts over with this one
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(secrets->currentCode, "a");
    // The tap after the gap already counts as the first of a new code, so nine more make the ten
    // that switch the overlay.
    Press(9, 0.1f);
    EXPECT_FALSE(overlay->Enabled());
}

TEST_F(DevAidsTest, AnEmptyElementNeverAdvancesTheCode) {
    BuildSecretButtons("");
    Press(20, 0.1f);
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_TRUE(secrets->currentCode.empty());
}

TEST_F(DevAidsTest, AReleaseBuildNeverShowsTheHeldKeysOverlay) {
    engine::Application::SetReleaseBuildForTests(true);
    BuildSecretButtons("a");
    EXPECT_FALSE(overlay->Enabled());
    Press(10, 0.1f);
    EXPECT_FALSE(overlay->Enabled());
    // Toggle has to respect the release build by itself; starting switched off would not be enough
    // if a direct call could still show the overlay.
    overlay->Toggle();
    EXPECT_FALSE(overlay->Enabled());
}

TEST_F(DevAidsTest, TheHeldKeysOverlayListsEveryKey) {
    // The heading carries the number of keys, and each key follows on a line of its own, with no
    // line break after the last one.
    EXPECT_EQ(DisplayCurrentPlayerActionCalls::Describe({}), "\n\nPlayerActionsCalls (0):");
    EXPECT_EQ(DisplayCurrentPlayerActionCalls::Describe({"pausewindow", "devwindowcontroller"}),
              "\n\nPlayerActionsCalls (2):\n - pausewindow\n - devwindowcontroller");
}

TEST_F(DevAidsTest, TheDeviceListBreaksItsLinesByColumns) {
    engine::InputSystem& input = world.runtime.GetSystem<engine::InputSystem>();
    std::vector<engine::InputDevice*> devices = {
        &input.AddDevice(engine::InputDeviceKind::Keyboard, "Board", "Keys"),
        &input.AddDevice(engine::InputDeviceKind::Mouse, "Pointer", "Mouse"),
        &input.AddDevice(engine::InputDeviceKind::Gamepad, "Pad", "Pad")};
    const std::string k = "Board / Keys (/Board) [o]";
    const std::string m = "Pointer / Mouse (/Pointer) [o]";
    const std::string g = "Pad / Pad (/Pad) [o]";
    // The number of columns is how many devices share a line, and the first device starts below
    // the title in each case. With 2, the second device follows a tab, bar and tab, and the third
    // starts a new line. Zero puts no break between devices, while -1 gives the same text as 1.
    const struct {
        int columns;
        std::string expected;
    } cases[] = {{-1, "T\n  - " + k + "\n  - " + m + "\n  - " + g},
                 {0, "T\n  - " + k + "\t | \t  - " + m + "\t | \t  - " + g},
                 {1, "T\n  - " + k + "\n  - " + m + "\n  - " + g},
                 {2, "T\n  - " + k + "\t | \t  - " + m + "\n  - " + g}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.columns);
        EXPECT_EQ(DebugPlayerInput::GetDevicesStringFromDevicesArray(devices, "T", test.columns),
                  test.expected);
    }
    // With no devices the title stands alone, without a trailing line break.
    EXPECT_EQ(DebugPlayerInput::GetDevicesStringFromDevicesArray({}, "T", 2), "T");
}

TEST_F(DevAidsTest, ASecondInputOverlayRemovesItsOwnObject) {
    engine::Object& first = world.CreateObject("First");
    first.AddComponent<DebugPlayerInput>();
    engine::Object& second = world.CreateObject("Second");
    second.AddComponent<DebugPlayerInput>();
    // The later overlay has to give way, object and all, while the static instance keeps pointing
    // at the first. The frames are stepped so that the removal has taken place before the overlays
    // are counted.
    world.StepFrames(2);
    EXPECT_EQ(world.runtime.FindObjectsOfType<DebugPlayerInput>(true).size(), 1u);
    EXPECT_EQ(DebugPlayerInput::instance, first.GetComponent<DebugPlayerInput>());
}

TEST_F(DevAidsTest, TheFrameRateAidsLiveInDevelopmentBuildsOnly) {
    // 1/60 s is 16.67 ms, shown with one decimal as 16.7, and its inverse is the 60 in brackets.
    EXPECT_EQ(FPSDisplay::Describe(1.0f / 60.0f), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Describe(0.05f), "50.0 ms (20 fps)");
    engine::Application::SetTargetFrameRate(-1);
    engine::Object& limiter = world.CreateObject("Limiter");
    FPSSimulator& simulator = limiter.AddComponent<FPSSimulator>();
    simulator.targetFrameRate = 30;
    // The component was added to an active object before its rate was set, so the object is
    // switched off and on again to apply the 30.
    limiter.SetActive(false);
    limiter.SetActive(true);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(engine::Application::VSyncCount(), 0);
    // Switching off does not bring back the -1 set at the start of the test: it sets 60 and turns
    // vertical sync on again.
    limiter.SetActive(false);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Application::VSyncCount(), 1);

    engine::Application::SetReleaseBuildForTests(true);
    world.CreateObject("Display").AddComponent<FPSDisplay>();
    // In a release build the display removes itself rather than just hiding, so after these frames
    // not even a search for the component finds one.
    world.StepFrames(2);
    EXPECT_TRUE(world.runtime.FindObjectsOfType<FPSDisplay>(true).empty());
}

TEST_F(DevAidsTest, TheSettingsWipeAsksFirstAndDeletesOnlyTheSettingsKeys) {
    // The first four keys are settings and must go; the last two hold progress in the same store
    // and must survive the wipe.
    for (const char* key : {"MusicVolume", "SfxVolume", "DefaultLanguage", "SelectedLanguage",
                            "QuestUnlockStatus", "ACH_FIRST_FLOWER"})
        engine::KeyValueStore::SetInt(key, 1);
    ChetsWindowController& wipe = world.Spawn<ChetsWindowController>();
    EXPECT_FALSE(wipe.ConfirmEraseStoredSettings()); // nothing asked for
    wipe.EraseStoredSettings();
    // A request counts for ConfirmSeconds only. Half a second beyond that it has lapsed, and
    // confirming deletes nothing until EraseStoredSettings is called again.
    world.StepSeconds(ChetsWindowController::ConfirmSeconds + 0.5f);
    EXPECT_FALSE(wipe.ConfirmEraseStoredSettings()); // asked too long ago
    EXPECT_TRUE(engine::KeyValueStore::HasKey("MusicVolume"));
    wipe.EraseStoredSettings();
    EXPECT_TRUE(wipe.ConfirmEraseStoredSettings());
    for (const char* key : {"MusicVolume", "SfxVolume", "DefaultLanguage", "SelectedLanguage"})
        EXPECT_FALSE(engine::KeyValueStore::HasKey(key)) << key;
    EXPECT_TRUE(engine::KeyValueStore::HasKey("QuestUnlockStatus"));
    EXPECT_TRUE(engine::KeyValueStore::HasKey("ACH_FIRST_FLOWER"));

    // The key is put back first, so that its survival shows the release build refusing the wipe
    // even when the request and the confirmation follow each other at once.
    engine::KeyValueStore::SetInt("MusicVolume", 1);
    engine::Application::SetReleaseBuildForTests(true);
    wipe.EraseStoredSettings();
    EXPECT_FALSE(wipe.ConfirmEraseStoredSettings());
    EXPECT_TRUE(engine::KeyValueStore::HasKey("MusicVolume"));
}

TEST_F(DevAidsTest, TheFloorCompleterChangesOnlyARecordThatExists) {
    HubRig rig(world);
    CompleteTowerFloor_Test& completer = world.Spawn<CompleteTowerFloor_Test>();
    completer.RoomIndex = 16;
    completer.questName = "Cat";
    completer.CompletePuzzle();
    EXPECT_EQ(rig.hub->GetRoomSaveIndex(), 16);
    // Without a record for room 16 the call still moves the hub's room index, but it adds nothing
    // to the save.
    EXPECT_TRUE(SaveData::current().Dungeonquest.empty());
    // Now that a record with ID 16 exists it is changed in place: its name goes from "Old" to
    // "Cat", ItemColected becomes 1 and the list stays at one entry.
    SaveData::current().Dungeonquest.push_back({16, "Old", 0, 0, 0});
    completer.CompletePuzzle();
    ASSERT_EQ(SaveData::current().Dungeonquest.size(), 1u);
    EXPECT_EQ(SaveData::current().Dungeonquest[0].QuestName, "Cat");
    EXPECT_EQ(SaveData::current().Dungeonquest[0].ItemColected, 1);
}

TEST_F(DevAidsTest, ThePersistentValueReachesItsListenersAtOnceAndOnEveryChange) {
    PersistentManagerTest& manager = world.Spawn<PersistentManagerTest>();
    world.StepFrames(1);
    // The 4 is set before anyone listens, so hearing it proves that AddListener calls a new
    // listener at once with the present value. The 9 comes after the removal and must not be
    // heard.
    manager.TestValue(4);
    std::vector<int> heard;
    engine::Subscription listener = manager.AddListener([&heard](int value) { heard.push_back(value); });
    manager.TestValue(7);
    manager.RemoveListener(listener);
    manager.TestValue(9);
    EXPECT_EQ(heard, (std::vector<int>{4, 7}));
}

TEST_F(DevAidsTest, ADevelopmentOnlyObjectSwitchesItselfOff) {
    engine::Object& marker = world.CreateObject("Marker");
    marker.AddComponent<DevelopmentModeOnlyObject>();
    world.StepFrames(1);
    EXPECT_FALSE(marker.ActiveSelf());
}

} // namespace
