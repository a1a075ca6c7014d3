#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputActionAsset.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// The run-time state of one action: its phase, its value and its callbacks. A button starts and
// performs on press and cancels on release; a value starts when it leaves zero, performs on every
// change and cancels when it returns to zero; a pass-through performs on every change.
class InputAction {
public:
    // What a callback gets: the phase it reports and the action's value at that moment.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        std::string control; // path of the control that drove it
        double time = 0.0;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T> T ReadValue() const;
        bool ReadValueAsButton() const;

        Vector2 value;
    };

    InputAction(const InputActionDefinition& definition, std::string mapName);

    const std::string& Name() const { return name; }
    const std::string& MapName() const { return mapName; }
    InputActionType Type() const { return type; }
    const std::string& ExpectedControlType() const { return expectedControlType; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    bool Enabled() const { return phase != InputActionPhase::Disabled; }
    void Enable();
    // Cancels an action in progress first.
    void Disable();
    InputActionPhase Phase() const { return phase; }

    // Logs and answers the default when the type does not fit the action (a float of a 2D action).
    template <class T> T ReadValue() const;
    bool IsPressed() const { return actuation >= kPressPoint; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    // Performed in this frame.
    bool Triggered() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    // Reads the bindings of `scheme` (empty: all) on `devices` and raises what changed.
    void Evaluate(const std::vector<InputDevice*>& devices, std::string_view scheme, long long frame,
                  double time);

    static constexpr float kPressPoint = 0.5f;

private:
    bool IsVectorAction() const { return expectedControlType == "Vector2"; }
    void Raise(InputActionPhase reported, const std::string& control, double time);
    // A press raises started then performed, a release cancelled; a handler that disables the
    // action stops the sequence there.
    void StartAndPerform(const std::string& control, double time);
    void Cancel(const std::string& control, double time);
    void RaiseCancelOnDisable();

    std::string name;
    std::string mapName;
    InputActionType type;
    std::string expectedControlType;
    std::vector<InputBinding> bindings;
    InputActionPhase phase = InputActionPhase::Disabled;
    Vector2 value;
    float actuation = 0.0f;
    bool waitForRelease = false; // enabled while held: a button must be released before it presses again
    bool initialCheck = false;   // a value action reports a control already held once enabled
    long long pressedFrame = -1;
    long long releasedFrame = -1;
    long long performedFrame = -1;
    long long currentFrame = 0;
    int raising = 0;            // callbacks of this action in progress
    bool cancelPending = false; // disabled during one of them
};

template <> float InputAction::ReadValue<float>() const;
template <> Vector2 InputAction::ReadValue<Vector2>() const;
template <> bool InputAction::ReadValue<bool>() const;
template <> float InputAction::CallbackContext::ReadValue<float>() const;
template <> Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;
template <> bool InputAction::CallbackContext::ReadValue<bool>() const;

} // namespace engine
