/*
 * Drains SDL's event queue and turns what it finds into queued control values, queued text, pause
 * notices or a quit request. PumpAll feeds Handle, which asks SdlInputMap for the engine's key or
 * control name and drops input that has none. Keys and mouse buttons that go down are remembered
 * until they come up, so losing the focus can release them. Controllers stay in `pads` under SDL's
 * joystick instance id from OpenController to CloseController, and their button and axis events
 * find the engine device through that map.
 */
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlInputMap.h"
#include <cstring>
#include <string>

namespace engine::sdl {

SdlEventTranslator::SdlEventTranslator(Runtime& runtime, int screenHeight)
    : runtime(runtime), screenHeight(screenHeight) {}

// Only SDL's handles are closed here. The engine's gamepad devices are left alone, unlike in
// CloseController, so the runtime is not called during teardown.
SdlEventTranslator::~SdlEventTranslator() {
    for (auto& [instance, pad] : pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void SdlEventTranslator::PumpAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlEventTranslator::OpenPresentControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) OpenController(i);
}

// The device is looked up by its stored id at each call, so no pointer to it is kept between
// events. Null for an instance that is not in `pads`, which callers must check.
InputDevice* SdlEventTranslator::PadDevice(SDL_JoystickID instance) {
    auto it = pads.find(instance);
    if (it == pads.end()) return nullptr;
    return runtime.GetSystem<InputSystem>().GetDevice(it->second.deviceId);
}

void SdlEventTranslator::OpenController(int joystickIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(joystickIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // The index is only a place in SDL's current joystick list. The instance id stays with the
    // controller while it is connected and is what later events carry, so it is the map's key.
    SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL reports a controller present at start both by the scan and by an added event.
    if (pads.count(instance)) {
        // SDL counts how often a controller was opened, so this takes back only the open above and
        // the handle kept in `pads` stays usable.
        SDL_GameControllerClose(controller);
        return;
    }
    const char* product = SDL_GameControllerName(controller);
    std::string productName = product ? product : "Gamepad";
    InputDevice& device = runtime.GetSystem<InputSystem>().AddDevice(
        InputDeviceKind::Gamepad, "Gamepad" + std::to_string(instance), productName, productName);
    pads[instance] = Pad{controller, device.DeviceId(), {0, 0, 0, 0}};
    Log::Info("Game controller connected: " + productName);
}

// An id that is not in `pads`, such as that of a controller that failed to open, is ignored.
void SdlEventTranslator::CloseController(SDL_JoystickID instance) {
    auto it = pads.find(instance);
    if (it == pads.end()) return;
    InputSystem& input = runtime.GetSystem<InputSystem>();
    // The entry must outlive this step: the device id and the handle are both read from it before
    // the erase.
    if (InputDevice* device = input.GetDevice(it->second.deviceId)) input.RemoveDevice(*device);
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    pads.erase(it);
    Log::Info("Game controller disconnected");
}

void SdlEventTranslator::ReleaseHeld() {
    InputSystem& input = runtime.GetSystem<InputSystem>();
    for (Key key : heldKeys)
        input.QueueControl(input.Keyboard(), std::string(KeyName(key)), {0.0f, 0.0f});
    for (Uint8 button : heldButtons)
        input.QueueControl(input.Mouse(), std::string(SdlInputMap::MouseButtonControl(button)), {0.0f, 0.0f});
    // Emptied so that a second focus loss, with nothing pressed in between, queues no further
    // releases.
    heldKeys.clear();
    heldButtons.clear();
}

void SdlEventTranslator::Handle(const SDL_Event& event) {
    InputSystem& input = runtime.GetSystem<InputSystem>();
    switch (event.type) {
    case SDL_QUIT:
        runtime.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseHeld();
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Application::NotifyPause(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            Application::NotifyPause(false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat) break; // held keys stay held; repeats are not presses
        const Key key = SdlInputMap::KeyFromScancode(event.key.keysym.scancode);
        if (key == Key::None) break;
        const bool down = event.type == SDL_KEYDOWN;
        if (down)
            heldKeys.insert(key);
        else
            heldKeys.erase(key);
        // A key or button carries its state in the first component, 1 for down and 0 for up; the
        // second stays 0.
        input.QueueControl(input.Keyboard(), std::string(KeyName(key)), {down ? 1.0f : 0.0f, 0.0f});
        break;
    }
    // SDL's text field is an array of fixed size, so the length search is bounded by that size.
    case SDL_TEXTINPUT: {
        // Typed text apart from the keys: the name window wants letters as the layout makes them.
        const std::string typed(event.text.text, strnlen(event.text.text, sizeof(event.text.text)));
        if (!typed.empty()) input.QueueText(typed);
        break;
    }
    case SDL_MOUSEMOTION:
        input.QueueControl(input.Mouse(), "position",
                           SdlInputMap::ToScreenPoint(static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y), screenHeight));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::string_view control = SdlInputMap::MouseButtonControl(event.button.button);
        // Leaving before the set is touched keeps `heldButtons` to buttons that have a control
        // name, which ReleaseHeld counts on when it looks the names up again.
        if (control.empty()) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down)
            heldButtons.insert(event.button.button);
        else
            heldButtons.erase(event.button.button);
        // The press lands where the pointer is, even if no motion came first.
        input.QueueControl(input.Mouse(), "position",
                           SdlInputMap::ToScreenPoint(static_cast<float>(event.button.x),
                                                      static_cast<float>(event.button.y), screenHeight));
        input.QueueControl(input.Mouse(), std::string(control), {down ? 1.0f : 0.0f, 0.0f});
        break;
    }
    case SDL_MOUSEWHEEL:
        input.QueueControl(input.Mouse(), "scroll",
                           {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        break;
    // In an added event `which` is a joystick index, as OpenController wants; in a removed event
    // it is the instance id, as CloseController wants. The two must not be swapped.
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        InputDevice* device = PadDevice(event.cbutton.which);
        const std::string_view control =
            SdlInputMap::GamepadButtonControl(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (!device || control.empty()) break;
        input.QueueControl(*device, std::string(control),
                           {event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0.0f});
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
        InputDevice* device = PadDevice(event.caxis.which);
        const std::string_view control = SdlInputMap::GamepadAxisControl(axis);
        if (!device || control.empty()) break;
        // A trigger is a single axis, so its value goes out at once, with no other half to
        // remember.
        if (!SdlInputMap::IsStickAxis(axis)) {
            input.QueueControl(*device, std::string(control),
                               {SdlInputMap::AxisValue(event.caxis.value), 0.0f});
            break;
        }
        // SDL reports one stick axis per event while the engine's control takes both, so the last
        // value of each is kept here. The entry exists already, since PadDevice found it.
        Pad& pad = pads[event.caxis.which];
        const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
        const int slot = (axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY ? 2 : 0) +
                         (vertical ? 1 : 0);
        pad.stick[slot] = SdlInputMap::AxisValue(event.caxis.value, vertical);
        // Clearing the lowest bit gives the x slot of the same stick. Right stick y has slot 2 + 1
        // = 3, its base is 2, and the pair sent is stick[2], stick[3].
        const int base = slot & ~1;
        input.QueueControl(*device, std::string(control), {pad.stick[base], pad.stick[base + 1]});
        break;
    }
    default:
        break;
    }
}

} // namespace engine::sdl
