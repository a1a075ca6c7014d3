#pragma once
#include "engine/input/Key.h"
#include <SDL.h>
#include <map>
#include <set>

namespace engine {
class InputDevice;
class Runtime;
} // namespace engine

namespace engine::sdl {

// Turns SDL events into the engine's device input: keys and mouse onto the keyboard and mouse,
// typed text onto the input's text queue, game controllers onto gamepads that come and go with
// them, the close button into a quit. What it
// queues lands at the start of the next frame.
class SdlEventTranslator {
public:
    // `screenHeight` turns window points into screen points (bottom-left origin).
    SdlEventTranslator(Runtime& runtime, int screenHeight);
    ~SdlEventTranslator();
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    void Handle(const SDL_Event& event);
    // Every pending SDL event.
    void PumpAll();
    // Controllers plugged in before the window opened.
    void OpenPresentControllers();
    int ConnectedControllers() const { return static_cast<int>(pads.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        int deviceId = 0;
        float stick[4] = {0, 0, 0, 0}; // left x, left y, right x, right y
    };

    void OpenController(int joystickIndex);
    void CloseController(SDL_JoystickID instance);
    InputDevice* PadDevice(SDL_JoystickID instance);
    // Releases what was held when the window lost the keyboard: the release happened elsewhere.
    void ReleaseHeld();

    Runtime& runtime;
    int screenHeight;
    std::set<Key> heldKeys;
    std::set<Uint8> heldButtons;
    std::map<SDL_JoystickID, Pad> pads;
};

} // namespace engine::sdl
