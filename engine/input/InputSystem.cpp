/*
 * Owns the input devices and carries queued input to everything that reads it. Callers add
 * controls, touches and text to one queue; OnInput starts the frame, adds script events that are
 * due, then applies the queue in order. Applying an event updates device or touch state first,
 * then the pointer events, then evaluates the action maps, and last tells players about device
 * activity. Action callbacks may change the lists of maps and players, so those loops walk copies.
 * Maps and players are held as plain pointers, so they must unregister before they are destroyed.
 */
#include "engine/input/InputSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include <algorithm>

namespace engine {

InputSystem::InputSystem(Runtime& runtime) : System(runtime) {
    // These three pointers stay valid for the system's whole life: RemoveDevice refuses the
    // built-in devices, and growing the list moves the owning pointers, not the devices.
    keyboard = &AddDevice(InputDeviceKind::Keyboard, "Keyboard", "Keyboard");
    mouse = &AddDevice(InputDeviceKind::Mouse, "Mouse", "Mouse");
    touchscreen = &AddDevice(InputDeviceKind::Touchscreen, "Touchscreen", "Touchscreen");
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
    return Runtime::Current().GetSystem<InputSystem>();
}

InputDevice& InputSystem::AddDevice(InputDeviceKind kind, std::string name, std::string displayName,
                                    std::string productName, bool isVirtual) {
    // Device names are unique, as their paths are: a second "Gamepad" becomes "Gamepad1".
    std::string unique = name;
    // A name freed by removal can be given out again, but ids keep counting up, so they tell a new
    // device from an earlier one of the same name.
    for (int n = 1; FindDevice(unique); ++n)
        unique = name + std::to_string(n);
    devices.push_back(std::make_unique<InputDevice>(
        nextDeviceId++, kind, std::move(unique), std::move(displayName), std::move(productName), isVirtual));
    InputDevice& device = *devices.back();
    // Announced after the device is in the list, so a listener can already find it by name or id.
    onDeviceChange.Invoke(device, InputDeviceChange::Added);
    return device;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (&device == keyboard || &device == mouse || &device == touchscreen) {
        Log::Warning("The " + device.Name() + " device cannot be removed; disable it instead");
        return;
    }
    auto it = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.get() == &device; });
    if (it == devices.end()) return;
    // The order matters: controls are released and evaluated while the device is still listed, so
    // actions see the release, then players and listeners hear of the removal. Destruction comes
    // last because the steps before it still use the reference.
    device.ResetControls();
    EvaluateMaps();
    std::vector<PlayerInput*> snapshot = players;
    for (PlayerInput* p : snapshot)
        p->OnDeviceRemoved(device);
    std::erase_if(queue, [&](const Queued& q) { return q.deviceId == device.DeviceId(); });
    onDeviceChange.Invoke(device, InputDeviceChange::Removed);
    // Forgotten here so that the next call to VirtualGamepad makes a new device instead of
    // returning a dangling reference.
    if (virtualGamepad == &device) virtualGamepad = nullptr;
    devices.erase(it);
}

InputDevice* InputSystem::GetDevice(int deviceId) const {
    for (const auto& d : devices)
        if (d->DeviceId() == deviceId) return d.get();
    return nullptr;
}

InputDevice* InputSystem::FindDevice(std::string_view name) const {
    for (const auto& d : devices)
        if (d->Name() == name) return d.get();
    return nullptr;
}

InputDevice* InputSystem::Gamepad() const {
    // Devices are kept in the order they were added, so the earliest enabled hardware pad is
    // chosen, and disabling it passes the role to the next one.
    for (const auto& d : devices)
        if (d->Kind() == InputDeviceKind::Gamepad && !d->IsVirtual() && d->Enabled()) return d.get();
    return nullptr;
}

InputDevice& InputSystem::VirtualGamepad() {
    if (!virtualGamepad)
        virtualGamepad =
            &AddDevice(InputDeviceKind::Gamepad, "OnScreenGamepad", "On-Screen Gamepad", {}, true);
    return *virtualGamepad;
}

void InputSystem::SetDeviceEnabled(InputDevice& device, bool enabled) {
    // Repeating the current state neither resets controls nor notifies listeners.
    if (device.enabled == enabled) return;
    if (!enabled) {
        // Held controls are let go first, so actions see a release rather than a stuck press.
        device.ResetControls();
        EvaluateMaps();
        if (&device == touchscreen) touches.clear();
    }
    device.enabled = enabled;
    onDeviceChange.Invoke(device, enabled ? InputDeviceChange::Enabled : InputDeviceChange::Disabled);
}

void InputSystem::QueueControl(InputDevice& device, std::string control, Vector2 value) {
    Queued q;
    // The event keeps the id instead of a pointer, because the device may be gone by the time the
    // queue is applied.
    q.deviceId = device.DeviceId();
    q.control = std::move(control);
    q.value = value;
    queue.push_back(std::move(q));
}

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queued q;
    q.fingerId = fingerId;
    q.phase = phase;
    q.value = position;
    queue.push_back(std::move(q));
}

void InputSystem::QueueText(std::string utf8) {
    if (utf8.empty()) return;
    Queued q;
    q.control = std::move(utf8);
    q.text = true;
    queue.push_back(std::move(q));
}

void InputSystem::PlayScript(InputScript next) {
    script = std::move(next);
    nextScriptEvent = 0;
    // Entry times count from this moment: with unscaled time at 12.0, an entry at 0.5 comes due at
    // 12.5.
    scriptStart = runtime.GetTime().unscaledTime;
}

void InputSystem::RegisterMap(InputActionMap& map) {
    // A map listed twice would be evaluated twice in each pass, so a repeated registration changes
    // nothing.
    if (std::find(maps.begin(), maps.end(), &map) == maps.end()) maps.push_back(&map);
}

void InputSystem::UnregisterMap(InputActionMap& map) {
    std::erase(maps, &map);
}

void InputSystem::RegisterPlayer(PlayerInput& player) {
    if (std::find(players.begin(), players.end(), &player) == players.end()) players.push_back(&player);
}

void InputSystem::UnregisterPlayer(PlayerInput& player) {
    std::erase(players, &player);
}

void InputSystem::EvaluateMaps() {
    const long long frame = runtime.GetTime().frameCount;
    const double time = runtime.GetTime().unscaledTime;
    // The copy keeps the loop valid when an action callback changes the live list. A map
    // registered during the pass waits for the next one.
    std::vector<InputActionMap*> snapshot = maps;
    std::vector<InputDevice*> usable;
    for (InputActionMap* map : snapshot) {
        // A callback may have unregistered a later map.
        if (std::find(maps.begin(), maps.end(), map) == maps.end() || !map->Enabled()) continue;
        // An empty filter admits every device. Disabled devices are not left out here; their
        // controls were set to zero when they were disabled, and Apply drops later events for
        // them.
        usable.clear();
        for (const auto& d : devices)
            if (map->deviceFilter.empty() || std::find(map->deviceFilter.begin(), map->deviceFilter.end(),
                                                       d->DeviceId()) != map->deviceFilter.end())
                usable.push_back(d.get());
        for (const auto& action : map->Actions()) {
            action->Evaluate(usable, map->bindingMask, frame, time);
            // A callback from this action may have disabled the map, in which case its remaining
            // actions must not be evaluated.
            if (!map->Enabled()) break;
        }
    }
}

bool InputSystem::AnyButtonWentDown() const {
    for (const auto& d : devices)
        if (d->Enabled() && d->AnyButtonWentDown()) return true;
    return false;
}

bool InputSystem::AnyButtonHeld() const {
    for (const auto& d : devices)
        if (d->Enabled() && d->AnyButtonHeld()) return true;
    return false;
}

void InputSystem::OnInput() {
    // Edges, pointer events and typed text last for one frame, so they are cleared before new
    // input arrives.
    for (const auto& d : devices)
        d->BeginFrame();
    pointerEvents.clear();
    typedText.clear();
    // A finished touch stays listed through the frame in which it ended, so readers can see the
    // end, and is dropped at the start of the next.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    const double elapsed = runtime.GetTime().unscaledTime - scriptStart;
    // A long frame can make several entries due, and all of them are queued in order. The small
    // slack covers rounding, so an entry at 0.5 still plays when the subtraction gives
    // 0.4999999999.
    while (nextScriptEvent < script.Events().size() &&
           script.Events()[nextScriptEvent].time <= elapsed + 1e-9)
        ApplyScriptEvent(script.Events()[nextScriptEvent++]);

    // Maps enabled since the last pass take their first reading before new input lands.
    EvaluateMaps();
    // Taking the queue by swap means that events queued by callbacks during the loop go into the
    // emptied queue and land next frame, without disturbing the iteration.
    std::vector<Queued> pending;
    pending.swap(queue);
    for (const Queued& event : pending)
        Apply(event);
}

void InputSystem::Apply(const Queued& event) {
    // Text is tested before the id, since a text event carries no device id either.
    if (event.text) {
        if (!keyboard->Enabled()) return;
        typedText += event.control;
        onText.Invoke(event.control);
        NotifyActivity(*keyboard);
        return;
    }
    // A negative id marks a touch; control events carry the id of their device.
    if (event.deviceId < 0) {
        ApplyTouch(event);
        return;
    }
    InputDevice* device = GetDevice(event.deviceId);
    // Events for a device that was removed or disabled after they were queued are dropped.
    if (!device || !device->Enabled()) return;
    bool edge = device->WriteControl(event.control, event.value);
    if (device == mouse) {
        if (event.control == "position") {
            pointerPosition = event.value;
            pointerEvents.push_back({kMousePointerId, PointerEvent::Kind::Move, event.value});
        } else if (event.control == "leftButton" && edge) {
            // A button event carries no position, so the click uses the last one stored. Without
            // the edge test, a repeated write of 1 would add a second Down.
            pointerEvents.push_back({kMousePointerId,
                                     event.value.x >= InputDevice::kPressPoint ? PointerEvent::Kind::Down
                                                                               : PointerEvent::Kind::Up,
                                     pointerPosition});
        }
    }
    // Evaluating after each event, not once per frame, lets actions see both halves of a tap whose
    // press and release arrive in the same frame.
    EvaluateMaps();
    // A press counts as activity and a release does not. Vectors count from a magnitude of 0.5, so
    // a stick at (0.3, 0) is ignored and one at (0.6, 0) counts; the pointer's position is left
    // out because its size says nothing about use.
    bool activity = edge ? event.value.x >= InputDevice::kPressPoint
                         : (InputDevice::IsVectorControl(event.control) && event.control != "position" &&
                            event.value.Magnitude() >= InputDevice::kPressPoint);
    if (activity) NotifyActivity(*device);
}

void InputSystem::ApplyTouch(const Queued& event) {
    if (!touchscreen->Enabled()) return;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == event.fingerId; });
    PointerEvent pe{event.fingerId, PointerEvent::Kind::Move, event.value};
    if (event.phase == TouchPhase::Began) {
        // A second Began for a finger that is still down becomes a move, which keeps one record
        // per finger and sends no second Down.
        if (it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
            Log::Warning("Touch " + std::to_string(event.fingerId) +
                         " went down twice; the second is a move");
            it->deltaPosition = event.value - it->position;
            it->position = event.value;
            it->phase = TouchPhase::Moved;
        } else {
            // The finger lifted and landed again within one frame, so the new touch replaces the
            // finished record.
            if (it != touches.end()) touches.erase(it);
            touches.push_back({event.fingerId, event.value, {}, TouchPhase::Began});
            pe.kind = PointerEvent::Kind::Down;
        }
    } else {
        if (it == touches.end()) {
            Log::Warning("Touch " + std::to_string(event.fingerId) +
                         " moved or lifted without going down; ignored");
            return;
        }
        // The delta must be taken before the position is overwritten: from x = 10 to 14 gives 4,
        // while the reverse order would give 0.
        it->deltaPosition = event.value - it->position;
        it->position = event.value;
        it->phase = event.phase;
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
            pe.kind = PointerEvent::Kind::Up;
    }
    // Mouse and touch share this position, so whichever moved last sets it.
    pointerPosition = event.value;
    pointerEvents.push_back(pe);
    // Actions read the touchscreen's controls rather than the touch list, so the device must be
    // brought up to date before the maps are evaluated.
    RefreshTouchscreen();
    EvaluateMaps();
    if (pe.kind == PointerEvent::Kind::Down) NotifyActivity(*touchscreen);
}

void InputSystem::RefreshTouchscreen() {
    // The primary touch is the first in the list still down. With fingers A and B down, lifting A
    // hands the position to B while "press" stays at 1; lifting B too drops "press" to 0 and
    // leaves the last position in place.
    const Touch* primary = nullptr;
    bool anyDown = false;
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            anyDown = true;
            if (!primary) primary = &t;
        }
    touchscreen->WriteControl("press", {anyDown ? 1.0f : 0.0f, 0.0f});
    if (primary) touchscreen->WriteControl("position", primary->position);
}

void InputSystem::NotifyActivity(InputDevice& device) {
    std::vector<PlayerInput*> snapshot = players;
    // The search in the live list skips a player that an earlier callback unregistered, before its
    // pointer is used.
    for (PlayerInput* p : snapshot)
        if (std::find(players.begin(), players.end(), p) != players.end()) p->OnUnpairedDeviceUsed(device);
}

void InputSystem::ApplyScriptEvent(const InputScript::Entry& entry) {
    // Called by gamepad entries alone, so a script without them never adds a device.
    auto gamepad = [&]() -> InputDevice& {
        if (InputDevice* g = Gamepad()) return *g;
        return AddDevice(InputDeviceKind::Gamepad, "Gamepad", "Gamepad", "Scripted Gamepad");
    };
    // These events join the queue that OnInput takes later in the same call, so they land this
    // frame, behind those already waiting.
    switch (entry.kind) {
    case InputScript::Kind::Key:
        QueueControl(*keyboard, entry.control, {entry.down ? 1.0f : 0.0f, 0.0f});
        break;
    case InputScript::Kind::Button:
        QueueControl(gamepad(), entry.control, {entry.down ? 1.0f : 0.0f, 0.0f});
        break;
    case InputScript::Kind::Stick:
        QueueControl(gamepad(), entry.control, entry.value);
        break;
    case InputScript::Kind::Pointer:
        // Queued ahead of the button so that the press or release happens at the entry's own
        // position.
        QueueControl(*mouse, "position", entry.value);
        if (entry.pointerPress) QueueControl(*mouse, "leftButton", {entry.down ? 1.0f : 0.0f, 0.0f});
        break;
    case InputScript::Kind::Touch:
        QueueTouch(entry.fingerId, entry.phase, entry.value);
        break;
    case InputScript::Kind::Text:
        QueueText(entry.control);
        break;
    }
}

} // namespace engine
