/*
 * Keeps the hero's PlayerInput bound to a gamepad device and turns Escape into pause and close
 * actions. SetCorrectSettings starts a search routine that looks through the devices once a frame
 * until a suitable gamepad turns up, then pairs it with the scheme; isSearching keeps a second
 * search from starting meanwhile. OnFrame asks for a search when no device is paired or once the
 * input has been seen disabled. A back press goes to the hero's pause action first, and
 * AfterBackKey finishes it some frames later, depending on whether the pause menu opened.
 */
#include "player/touch/MobileInputHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/platform/Application.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "screens/pause/PauseWindowController.h"
#include <vector>

namespace {

bool Mentions(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

// A missing hub or pause window counts as not paused.
bool IsPaused() {
    const HubWindows* hub = HubWindows::Current();
    const PauseWindowController* pause = hub ? hub->GetPauseWindow() : nullptr;
    return pause && pause->isItPaused;
}

// Tries the hero's game data first, then the hub world; the result is null when neither has a
// controller, so callers check it.
InputController* InputHub() {
    if (const HeroBody* hero = HeroBody::Current())
        if (const std::shared_ptr<GameData> registry = hero->SharedGameData())
            if (InputController* hub = registry->InputController()) return hub;
    const HubWorld* game = HubWorld::Current();
    return game ? game->GetInputController() : nullptr;
}

} // namespace

engine::PlayerInput* MobileInputHelper::Input() {
    // Looked up whenever the reference is empty, so a hero that appears later is still picked up.
    if (!playerInput)
        if (HeroControl* hero = HeroControl::Current()) playerInput = hero->GetPlayerInput();
    return playerInput.Get();
}

void MobileInputHelper::OnActivate() {
    // The flag is ignored, so the handler runs on either change of the pause state; the check
    // below leaves an open pause menu alone.
    applicationPaused = engine::Application::PauseChanged().Subscribe([](bool) {
        if (IsPaused()) return;
        if (HeroControl* hero = HeroControl::Current()) hero->Pause_FromBackButton();
    });
    SetCorrectSettings();
}

void MobileInputHelper::OnStart() {
    DisableUnwantedDevices();
    SetCorrectSettings();
}

void MobileInputHelper::OnDeactivate() {
    applicationPaused.Release();
    // The search routine stops with the object; the next activation starts a new one.
    search.Stop();
    // The stopped routine never reaches the line that clears this flag. Left set, it would keep
    // SetCorrectSettings from starting another search.
    isSearching = false;
}

void MobileInputHelper::DisableUnwantedDevices() {
    engine::InputSystem& input = GetRuntime().GetSystem<engine::InputSystem>();
    // Devices are collected first and disabled afterwards, so the device list is not being walked
    // while their state changes.
    std::vector<engine::InputDevice*> unwanted;
    for (const auto& device : input.Devices()) {
        const std::string& display = device->DisplayName();
        const std::string& product = device->ProductName();
        if (display.empty() || product.empty()) continue;
        if (Mentions(display, UnwantedDeviceName) || Mentions(product, UnwantedDeviceName))
            unwanted.push_back(device.get());
    }
    for (engine::InputDevice* device : unwanted)
        input.SetDeviceEnabled(*device, false);
}

engine::InputDevice* MobileInputHelper::GetAvailableGamepadDevice() const {
    // Takes the first match in device order. Unlike FindSpecificDevice, it accepts a gamepad with
    // an empty name, which makes it the wider fallback.
    for (const auto& device : GetRuntime().GetSystem<engine::InputSystem>().Devices()) {
        if (device->Kind() != engine::InputDeviceKind::Gamepad) continue;
        if (Mentions(device->DisplayName(), UnwantedDeviceName)) continue;
        if (Mentions(device->ProductName(), UnwantedDeviceName)) continue;
        return device.get();
    }
    return nullptr;
}

engine::InputDevice* MobileInputHelper::FindSpecificDevice(std::string_view name) const {
    for (const auto& device : GetRuntime().GetSystem<engine::InputSystem>().Devices()) {
        if (device->Kind() != engine::InputDeviceKind::Gamepad) continue;
        const std::string& display = device->DisplayName();
        const std::string& product = device->ProductName();
        if (display.empty() || product.empty()) continue;
        if (Mentions(display, UnwantedDeviceName) || Mentions(product, UnwantedDeviceName)) continue;
        // Needs an exact match on either name: "Gamepad" is found, "Gamepad 1" is not.
        if (display == name || product == name) return device.get();
    }
    return nullptr;
}

void MobileInputHelper::SetCorrectSettings() {
    if (engine::PlayerInput* input = Input()) input->neverAutoSwitchControlSchemes = true;
    if (!isSearching && GetObject().ActiveInHierarchy())
        search = StartRoutine(TryToSetCorrectSettingsRoutine());
}

engine::Routine MobileInputHelper::TryToSetCorrectSettingsRoutine() {
    isSearching = true;
    engine::InputDevice* gamepad = nullptr;
    while (!gamepad) {
        // Yields on each pass, so the search never blocks a frame; even a gamepad already present
        // is bound one frame later at the earliest.
        co_await engine::NextFrame{};
        DisableUnwantedDevices();
        gamepad = FindSpecificDevice("Gamepad");
        if (!gamepad) gamepad = GetAvailableGamepadDevice();
    }
    // Fetched only now, since the hero's input may change during the search. A disabled input is
    // left unbound; OnFrame searches again once it is enabled.
    if (engine::PlayerInput* input = Input(); input && input->Enabled()) {
        const std::vector<engine::InputDevice*> paired = input->PairedDevices();
        // Binding again to what is already bound would only announce a change that did not happen.
        const bool alreadyBound =
            input->CurrentControlScheme() == scheme && paired.size() == 1 && paired.front() == gamepad;
        if (!alreadyBound) input->SwitchCurrentControlScheme(scheme, {gamepad});
        gamepad->RemoveUsage("Back");
    }
    isSearching = false;
}

void MobileInputHelper::OnFrame() {
    engine::PlayerInput* input = Input();
    if (input) {
        if (!input->Enabled()) wasInputDisabled = true;
        if (input->PairedDevices().empty()) SetCorrectSettings();
        // The flag is not cleared, so after one disabled frame a new search follows each finished
        // one. The alreadyBound test keeps these repeats from switching the scheme again.
        if (wasInputDisabled && input->Enabled()) SetCorrectSettings();
    }
    if (engine::Input::GetKeyDown(engine::Key::Escape)) ProcessAndroidBackButtonPressed();
}

void MobileInputHelper::ProcessAndroidBackButtonPressed() {
    // Read before the hero's action, because that action may change it; AfterBackKey compares it
    // with the state 3 frames later.
    const bool wasPaused = IsPaused();
    if (HeroControl* hero = HeroControl::Current()) hero->Pause_FromBackButton();
    RunAfterFrames(BackKeyFrames, [this, wasPaused] { AfterBackKey(wasPaused); });
}

void MobileInputHelper::AfterBackKey(bool wasPaused) {
    // This press opened the pause menu: that was all it had to do.
    if (IsPaused() && !wasPaused) return;
    if (InputController* hub = InputHub()) {
        hub->BackAction();
        hub->CloseGlass();
        hub->ClosePuzzle();
        hub->ClosePhotoAction();
    }
    if (HeroControl* hero = HeroControl::Current()) hero->GetOnHomeDecorCloseWindow().Invoke();
    // The hub is fetched again, as handlers of the event just raised may have changed what is
    // current.
    if (InputController* hub = InputHub()) hub->CloseWindow();
}

void MobileInputHelper::RunAfterFrames(int frames, std::function<void()> action) {
    // An empty action or an inactive object drops the request; it is not kept for later.
    if (!action || !GetObject().ActiveInHierarchy()) return;
    // Not stored in a slot, so two quick presses each get their own countdown and neither cancels
    // the other.
    StartRoutine(AfterFrames(frames, std::move(action)));
}

// The action is taken by value so that the coroutine keeps its own copy across the waits. A count
// of 0 runs it without waiting.
engine::Routine MobileInputHelper::AfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    action();
}
