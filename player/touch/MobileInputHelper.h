#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class InputDevice;
class PlayerInput;
} // namespace engine

// Phone input: binds the hero's input to one usable gamepad (a real one, else the on-screen one),
// keeps the system's "uinput" devices out, and turns the back key and the application being sent
// to the background into the pause and close actions.
class MobileInputHelper final : public engine::Component {
public:
    engine::Ref<engine::PlayerInput> playerInput; // the hero's when unset
    std::string scheme = "Gamepad";
    bool isSearching = false;
    bool wasInputDisabled = false; // stays set once seen

    static constexpr std::string_view UnwantedDeviceName = "uinput";
    static constexpr int BackKeyFrames = 3;

    void SetCorrectSettings();
    void DisableUnwantedDevices();
    engine::InputDevice* GetAvailableGamepadDevice() const;
    engine::InputDevice* FindSpecificDevice(std::string_view name) const;
    void ProcessAndroidBackButtonPressed();
    void RunAfterFrames(int frames, std::function<void()> action);
    engine::Routine TryToSetCorrectSettingsRoutine();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::PlayerInput* Input();
    engine::Routine AfterFrames(int frames, std::function<void()> action);
    void AfterBackKey(bool wasPaused);

    engine::RoutineSlot search;
    engine::Subscription applicationPaused;
};
