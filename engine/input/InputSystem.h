#pragma once
#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionMap;
class PlayerInput;

enum class InputDeviceChange { Added, Removed, Disabled, Enabled };

// The input service. Device input is queued (by the injector, the script player or on-screen
// controls) and applied at the start of the next frame, event by event, so a press and a release
// queued together still give a press and a release; the action maps registered here raise their
// callbacks during that pass.
class InputSystem final : public System {
public:
    // A pointer going down, up or moving in this frame: the mouse is pointer -1, a finger its id.
    struct PointerEvent {
        enum class Kind { Down, Up, Move };
        int pointerId = -1;
        Kind kind = Kind::Move;
        Vector2 position;
    };
    static constexpr int kMousePointerId = -1;

    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;
    int Order() const override { return -1000; }
    void OnInput() override;

    // Devices. A keyboard, a mouse and a touchscreen are always there; gamepads come and go.
    InputDevice& AddDevice(InputDeviceKind kind, std::string name, std::string displayName = {},
                           std::string productName = {}, bool isVirtual = false);
    void RemoveDevice(InputDevice& device);
    const std::vector<std::unique_ptr<InputDevice>>& Devices() const { return devices; }
    InputDevice* GetDevice(int deviceId) const;
    InputDevice* FindDevice(std::string_view name) const;
    InputDevice& Keyboard() const { return *keyboard; }
    InputDevice& Mouse() const { return *mouse; }
    InputDevice& Touchscreen() const { return *touchscreen; }
    // The first enabled hardware gamepad, or none.
    InputDevice* Gamepad() const;
    // The gamepad fed by on-screen controls, made on first use.
    InputDevice& VirtualGamepad();
    // A disabled device drops its input and reads as released.
    void SetDeviceEnabled(InputDevice& device, bool enabled);
    Event<InputDevice&, InputDeviceChange> onDeviceChange;

    // Queues a control value for the next input pass.
    void QueueControl(InputDevice& device, std::string control, Vector2 value);
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Typed text (UTF-8, as a keyboard or an on-screen keyboard gives it), kept in order with the
    // other queued input and raised on onText during the pass.
    void QueueText(std::string utf8);
    // The text typed in this frame, in order.
    const std::string& TypedText() const { return typedText; }
    Event<const std::string&> onText;

    // Polled state of the current frame.
    const std::vector<Touch>& Touches() const { return touches; }
    Vector2 PointerPosition() const { return pointerPosition; }
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }
    bool AnyButtonWentDown() const;
    bool AnyButtonHeld() const;

    // Timed events from a script, played against unscaled time from the moment it is given.
    void PlayScript(InputScript script);
    bool ScriptFinished() const { return nextScriptEvent >= script.Events().size(); }

    // Action maps and player inputs being evaluated; owners unregister before they go.
    void RegisterMap(InputActionMap& map);
    void UnregisterMap(InputActionMap& map);
    void RegisterPlayer(PlayerInput& player);
    void UnregisterPlayer(PlayerInput& player);
    // Re-reads every enabled map now (after a map switch or a device change).
    void EvaluateMaps();

    static InputSystem& Get();

private:
    struct Queued {
        int deviceId = -1; // -1 for touches
        std::string control;
        Vector2 value;
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        bool text = false; // control holds typed text
    };

    void Apply(const Queued& event);
    void ApplyTouch(const Queued& event);
    void ApplyScriptEvent(const InputScript::Entry& entry);
    void NotifyActivity(InputDevice& device);
    void RefreshTouchscreen();

    std::vector<std::unique_ptr<InputDevice>> devices;
    InputDevice* keyboard = nullptr;
    InputDevice* mouse = nullptr;
    InputDevice* touchscreen = nullptr;
    InputDevice* virtualGamepad = nullptr;
    int nextDeviceId = 1;
    std::vector<Queued> queue;
    std::vector<Touch> touches;
    Vector2 pointerPosition;
    std::string typedText;
    std::vector<PointerEvent> pointerEvents;
    std::vector<InputActionMap*> maps;
    std::vector<PlayerInput*> players;
    InputScript script;
    size_t nextScriptEvent = 0;
    double scriptStart = 0.0;
};

} // namespace engine
