/*
 * Turns device readings into action phases and callbacks. Evaluate reads the bindings of a scheme,
 * keeps the strongest reading as value and actuation, and compares it with the one before to
 * decide, by action type, what to raise. Handlers run inside that call and may disable the action,
 * so Enabled is tested again before the phase moves on, and the cancel owed by such a disable
 * waits until the outermost raise ends. Presses, releases and performs note their frame, which the
 * this-frame queries compare with the runtime's frame count.
 */
#include "engine/input/InputAction.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputDevice.h"
#include <cmath>

namespace engine {

namespace {

struct Reading {
    Vector2 value;
    float magnitude = 0.0f;
    std::string control;
};

// "<Gamepad>/leftStick" → ("Gamepad", "leftStick"); false when the path has no layout.
bool SplitPath(std::string_view path, std::string_view& layout, std::string_view& control) {
    if (path.size() < 4 || path[0] != '<') return false;
    size_t close = path.find('>');
    // The bound on close + 1 also keeps the later substr(close + 2) in range. "<Mouse>/" passes
    // here with an empty control and is turned down by the last test.
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return false;
    layout = path.substr(1, close - 1);
    control = path.substr(close + 2);
    return !layout.empty() && !control.empty();
}

bool LayoutMatches(std::string_view layout, const InputDevice& device) {
    if (layout == device.Layout()) return true;
    // "Pointer" is a layout that bindings may name to take either a mouse or a touchscreen.
    return layout == "Pointer" &&
           (device.Kind() == InputDeviceKind::Mouse || device.Kind() == InputDeviceKind::Touchscreen);
}

float Magnitude(Vector2 v, bool vector) {
    // A one-dimensional control counts by its distance from zero, so an axis at -0.8 beats one at
    // 0.3.
    return vector ? v.Magnitude() : std::fabs(v.x);
}

// The strongest reading of one path over the usable devices.
Reading ReadPath(const std::vector<InputDevice*>& devices, std::string_view path) {
    Reading best;
    std::string_view layout, control;
    if (!SplitPath(path, layout, control)) return best;
    bool vector = InputDevice::IsVectorControl(control);
    for (InputDevice* device : devices) {
        if (!device->Enabled() || !LayoutMatches(layout, *device)) continue;
        Vector2 v;
        // Derived from the device's held state as 1 or 0 rather than read as a control.
        if (control == "anyKey")
            v = {device->AnyButtonHeld() ? 1.0f : 0.0f, 0.0f};
        else
            v = device->ReadControl(control);
        float m = Magnitude(v, vector);
        // An empty control means nothing was read yet, so the first usable device is taken even at
        // rest and its path gets reported. On a tie the earlier device stays.
        if (best.control.empty() || m > best.magnitude) {
            best.value = v;
            best.magnitude = m;
            best.control = device->Path() + "/" + std::string(control);
        }
    }
    return best;
}

Reading ReadComposite(const std::vector<InputDevice*>& devices, const InputBinding& binding) {
    Reading up = ReadPath(devices, binding.up);
    Reading down = ReadPath(devices, binding.down);
    Reading left = ReadPath(devices, binding.left);
    Reading right = ReadPath(devices, binding.right);
    Reading out;
    // Digital parts normalised, so a diagonal is as long as a straight push.
    Vector2 v{right.magnitude - left.magnitude, up.magnitude - down.magnitude};
    // Up and right fully pressed give (1, 1), scaled to about (0.71, 0.71); a half push of (0.5,
    // 0) stays as it is. Opposite parts cancel out.
    out.value = v.SqrMagnitude() > 1.0f ? v.Normalized() : v;
    out.magnitude = out.value.Magnitude();
    // The last part in use names the control, so up with right reports the path of right; at rest
    // the name stays empty.
    for (const Reading* r : {&up, &down, &left, &right})
        if (r->magnitude > 0.0f) out.control = r->control;
    return out;
}

long long FrameNow() {
    return Runtime::HasCurrent() ? Runtime::Current().GetTime().frameCount : 0;
}

} // namespace

InputAction::InputAction(const InputActionDefinition& definition, std::string mapName)
    : name(definition.name), mapName(std::move(mapName)), type(definition.type),
      expectedControlType(definition.expectedControlType), bindings(definition.bindings) {}

void InputAction::Enable() {
    if (Enabled()) return;
    phase = InputActionPhase::Waiting;
    value = {};
    actuation = 0.0f;
    // In the default asset escape drives both Player/Pause and UI/Cancel. Without this wait,
    // switching maps on that key would fire the second action from the same press.
    waitForRelease = type == InputActionType::Button;
    initialCheck = type != InputActionType::Button;
}

void InputAction::Disable() {
    if (!Enabled()) return;
    // Must be read before the phase is overwritten. A pass-through action rests in Performed once
    // it has reported, so disabling it raises a cancel even when its value is zero.
    bool inProgress = phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
    value = {};
    actuation = 0.0f;
    phase = InputActionPhase::Disabled;
    if (!inProgress) return;
    releasedFrame = FrameNow();
    // Disabled from one of its own callbacks: the others still hear that callback before the cancel.
    if (raising > 0)
        cancelPending = true;
    else
        RaiseCancelOnDisable();
}

void InputAction::RaiseCancelOnDisable() {
    // The context keeps its zero value and empty control, since no control caused this cancel.
    CallbackContext context;
    context.action = this;
    context.phase = InputActionPhase::Canceled;
    context.time = Runtime::HasCurrent() ? Runtime::Current().GetTime().unscaledTime : 0.0;
    canceled.Invoke(context);
}

void InputAction::Raise(InputActionPhase reported, const std::string& control, double time) {
    CallbackContext context;
    context.action = this;
    context.phase = reported;
    context.control = control;
    context.time = time;
    context.value = value;
    // Counted rather than flagged, because a handler can lead to another raise of the same action.
    ++raising;
    if (reported == InputActionPhase::Started) started.Invoke(context);
    if (reported == InputActionPhase::Performed) {
        // Noted before the handlers run, so one that asks Triggered already gets true.
        performedFrame = FrameNow();
        performed.Invoke(context);
    }
    if (reported == InputActionPhase::Canceled) canceled.Invoke(context);
    --raising;
    if (raising == 0 && cancelPending) {
        // Cleared before the cancel is raised, so that one disable gives one deferred cancel.
        cancelPending = false;
        RaiseCancelOnDisable();
    }
}

void InputAction::StartAndPerform(const std::string& control, double time) {
    phase = InputActionPhase::Started;
    Raise(InputActionPhase::Started, control, time);
    // Without this return the next line would overwrite Disabled and bring a disabled action back
    // to life.
    if (!Enabled()) return;
    phase = InputActionPhase::Performed;
    Raise(InputActionPhase::Performed, control, time);
}

void InputAction::Cancel(const std::string& control, double time) {
    phase = InputActionPhase::Canceled;
    Raise(InputActionPhase::Canceled, control, time);
    // Keeps Disabled from being replaced by Waiting when a canceled handler turned the action off.
    if (!Enabled()) return;
    phase = InputActionPhase::Waiting;
}

void InputAction::Evaluate(const std::vector<InputDevice*>& devices, std::string_view scheme, long long frame,
                           double time) {
    if (!Enabled()) return;
    currentFrame = frame;
    Reading best;
    bool any = false;
    for (const InputBinding& binding : bindings) {
        if (!binding.InGroup(scheme)) continue;
        Reading r = binding.composite ? ReadComposite(devices, binding) : ReadPath(devices, binding.path);
        // The first matching binding is taken even at rest; later ones must be strictly stronger,
        // so ties go to the order of the bindings. Strengths are never added up.
        if (!any || r.magnitude > best.magnitude) {
            best = r;
            any = true;
        }
    }
    if (!IsVectorAction()) best.value.y = 0.0f;
    Vector2 oldValue = value;
    float oldActuation = actuation;
    value = best.value;
    actuation = best.magnitude;

    // A handler may disable the action (a map switch); it then stays disabled and raises nothing more.
    switch (type) {
    case InputActionType::Button: {
        bool down = actuation >= kPressPoint;
        bool wasDown = oldActuation >= kPressPoint && !waitForRelease;
        if (waitForRelease) {
            // The evaluation that sees the release only lifts the wait and raises nothing; the
            // next press counts as usual.
            if (!down) waitForRelease = false;
            return;
        }
        // Only crossings of the press point matter: 0.3 to 0.6 presses, 0.6 to 0.9 raises nothing,
        // 0.9 to 0.4 cancels.
        if (down && !wasDown) {
            pressedFrame = frame;
            StartAndPerform(best.control, time);
        } else if (!down && wasDown) {
            releasedFrame = frame;
            Cancel(best.control, time);
        }
        return;
    }
    case InputActionType::Value: {
        bool initial = initialCheck;
        initialCheck = false;
        // A value action is active from the first movement, not from the press point: a stick at
        // 0.2 starts and performs, while pressedFrame waits until it reaches 0.5.
        bool active = actuation > 0.0f;
        bool wasActive = !initial && oldActuation > 0.0f;
        if (active && !wasActive) {
            if (actuation >= kPressPoint) pressedFrame = frame;
            StartAndPerform(best.control, time);
        } else if (active && !(value == oldValue)) {
            if (actuation >= kPressPoint && oldActuation < kPressPoint) pressedFrame = frame;
            Raise(InputActionPhase::Performed, best.control, time);
            if (!Enabled()) return;
        } else if (!active && wasActive) {
            releasedFrame = frame;
            Cancel(best.control, time);
        }
        return;
    }
    case InputActionType::PassThrough:
        // The first evaluation after enabling reports even a value of zero; after that only
        // changes do.
        if (initialCheck || !(value == oldValue)) {
            initialCheck = false;
            if (actuation >= kPressPoint && oldActuation < kPressPoint) pressedFrame = frame;
            if (actuation < kPressPoint && oldActuation >= kPressPoint) releasedFrame = frame;
            phase = InputActionPhase::Performed;
            Raise(InputActionPhase::Performed, best.control, time);
            if (!Enabled()) return;
        }
        return;
    }
}

bool InputAction::WasPressedThisFrame() const {
    // Marks start at -1, and the sign test keeps an unset one from counting as a frame.
    return pressedFrame >= 0 && pressedFrame == FrameNow();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedFrame >= 0 && releasedFrame == FrameNow();
}

bool InputAction::Triggered() const {
    return performedFrame >= 0 && performedFrame == FrameNow();
}

namespace {
void WarnType(const std::string& action, const std::string& expected, const char* asked) {
    Log::Warning("Cannot read a value of type " + std::string(asked) + " from the input action \"" + action +
                 "\", whose value type is " + expected);
}
} // namespace

template <> float InputAction::ReadValue<float>() const {
    if (IsVectorAction()) {
        WarnType(name, expectedControlType, "float");
        return 0.0f;
    }
    return value.x;
}

template <> Vector2 InputAction::ReadValue<Vector2>() const {
    if (!IsVectorAction()) {
        WarnType(name, expectedControlType, "Vector2");
        return {};
    }
    return value;
}

template <> bool InputAction::ReadValue<bool>() const {
    // Uses the actuation, so it fits one-dimensional and 2D actions alike and needs no type check.
    return actuation >= kPressPoint;
}

template <> float InputAction::CallbackContext::ReadValue<float>() const {
    // A context without an action has no type to check against and gives its value as it is.
    if (action && action->IsVectorAction()) {
        WarnType(action->name, action->expectedControlType, "float");
        return 0.0f;
    }
    return value.x;
}

template <> Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    if (action && !action->IsVectorAction()) {
        WarnType(action->name, action->expectedControlType, "Vector2");
        return {};
    }
    return value;
}

template <> bool InputAction::CallbackContext::ReadValue<bool>() const {
    return ReadValueAsButton();
}

bool InputAction::CallbackContext::ReadValueAsButton() const {
    // The context carries no actuation, so the value is measured: (0.4, 0.4) has length 0.57 and
    // counts as pressed though neither part reaches 0.5.
    return std::fabs(value.x) >= kPressPoint || value.Magnitude() >= kPressPoint;
}

} // namespace engine
