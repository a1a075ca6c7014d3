/*
 * Builds one player's private action maps from the action set and forwards their callbacks to
 * handlers found by name. Activation builds the maps, settles scheme and current map, registers
 * with the input system, and only then enables the current map. Later, SwitchCurrentControlScheme
 * changes the pairing, called either directly or when the input system reports a device that is
 * not paired. The members `scheme` and `paired` hold the truth, and the maps carry copies, so
 * ApplyPairing has to follow a change to either.
 */
#include "engine/input/PlayerInput.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include <algorithm>

namespace engine {

// Defined here because the header only forward-declares InputActionMap, and the vector of
// unique_ptr needs the complete type.
PlayerInput::PlayerInput() = default;

PlayerInput::~PlayerInput() {
    // The input system refers to the maps and to this player, so they are withdrawn before the
    // members are destroyed. At shutdown the runtime or the system may already be gone, hence both
    // checks.
    if (Runtime::HasCurrent())
        if (InputSystem* input = Runtime::Current().FindSystem<InputSystem>()) {
            for (auto& m : maps)
                input->UnregisterMap(*m);
            input->UnregisterPlayer(*this);
        }
}

// Can be called repeatedly: waiting handler names are checked each time, but the maps are built
// only once and then kept.
void PlayerInput::BuildMaps() {
    if (!actions) return;
    // Handlers added before the action set was given are checked once it is there.
    for (const std::string& name : uncheckedHandlers)
        WarnIfNoSuchAction(name);
    uncheckedHandlers.clear();
    if (!maps.empty()) return;
    for (const InputActionMapDefinition& def : actions->maps) {
        maps.push_back(std::make_unique<InputActionMap>(def));
        for (const auto& action : maps.back()->Actions()) {
            // The callback holds a plain `this`. `forwarding` is declared after `maps`, so the
            // subscriptions are destroyed before the actions they came from.
            auto forward = [this](const InputAction::CallbackContext& c) { Dispatch(c); };
            forwarding.push_back(action->started.Subscribe(forward));
            forwarding.push_back(action->performed.Subscribe(forward));
            forwarding.push_back(action->canceled.Subscribe(forward));
        }
    }
}

void PlayerInput::OnActivate() {
    if (!actions) {
        Log::Warning("PlayerInput has no action set; give it one before it is activated", &GetObject());
        return;
    }
    BuildMaps();
    InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    // A scheme chosen before activation, or during an earlier one, is kept together with its
    // devices.
    if (!schemeChosen) PickDefaultScheme();
    // Likewise a map picked earlier wins over defaultActionMap. If the default name is unknown,
    // the first map of the set is used.
    if (!current) {
        current = FindActionMap(defaultActionMap);
        if (!current && !maps.empty()) current = maps.front().get();
    }
    for (auto& m : maps)
        input.RegisterMap(*m);
    input.RegisterPlayer(*this);
    // Comes before Enable, so that the current map does not start with an outdated scheme or
    // device filter.
    ApplyPairing();
    if (current) current->Enable();
}

// Leaves `current`, `scheme` and `paired` as they are, so that the next activation resumes with
// them.
void PlayerInput::OnDeactivate() {
    InputSystem* input = GetRuntime().FindSystem<InputSystem>();
    for (auto& m : maps) {
        m->Disable();
        if (input) input->UnregisterMap(*m);
    }
    if (input) input->UnregisterPlayer(*this);
}

// The comparison is exact, including case. Before BuildMaps has run there is nothing to find and
// the result is null.
InputActionMap* PlayerInput::FindActionMap(std::string_view mapName) const {
    for (const auto& m : maps)
        if (m->Name() == mapName) return m.get();
    return nullptr;
}

InputAction* PlayerInput::FindAction(std::string_view actionName) const {
    // Splits at the first slash: "UI/Navigate" looks for "Navigate" in map "UI" only, and an
    // unknown map gives null instead of a search elsewhere.
    if (size_t slash = actionName.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(actionName.substr(0, slash));
        return map ? map->FindAction(actionName.substr(slash + 1)) : nullptr;
    }
    if (current)
        if (InputAction* a = current->FindAction(actionName)) return a;
    for (const auto& m : maps)
        if (InputAction* a = m->FindAction(actionName)) return a;
    return nullptr;
}

bool PlayerInput::SwitchCurrentActionMap(std::string_view mapName) {
    // Lets a map be chosen before the first activation.
    BuildMaps();
    InputActionMap* next = FindActionMap(mapName);
    if (!next) {
        Log::Warning("PlayerInput has no action map \"" + std::string(mapName) + "\"; the current map stays",
                     &GetObject());
        return false;
    }
    // Switching cancels what the old map had in progress before the new one is read.
    for (auto& m : maps)
        if (m.get() != next) m->Disable();
    current = next;
    // On an inactive player only the choice is stored, and OnActivate enables it later. On an
    // active one the maps are read again at once instead of at the next input pass.
    if (IsActiveAndEnabled()) {
        next->Enable();
        GetRuntime().GetSystem<InputSystem>().EvaluateMaps();
    }
    return true;
}

std::vector<InputDevice*> PlayerInput::PairedDevices() const {
    std::vector<InputDevice*> out;
    InputSystem* input = GetRuntime().FindSystem<InputSystem>();
    if (!input) return out;
    // Pairing is stored as ids, so a device that has gone is skipped here rather than left as a
    // dangling pointer.
    for (int id : paired)
        if (InputDevice* d = input->GetDevice(id)) out.push_back(d);
    return out;
}

bool PlayerInput::IsPaired(const InputDevice& device) const {
    return std::find(paired.begin(), paired.end(), device.DeviceId()) != paired.end();
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view schemeName,
                                             const std::vector<InputDevice*>& devices) {
    if (!actions || !actions->FindControlScheme(schemeName)) {
        Log::Warning("PlayerInput has no control scheme \"" + std::string(schemeName) +
                         "\"; the scheme stays",
                     &GetObject());
        return false;
    }
    schemeChosen = true;
    scheme = std::string(schemeName);
    paired.clear();
    // Drops null entries and duplicates but does not compare the devices with the scheme's
    // layouts.
    for (InputDevice* d : devices)
        if (d && !IsPaired(*d)) paired.push_back(d->DeviceId());
    // The maps are updated before the event, so listeners already see the new pairing in them.
    ApplyPairing();
    onControlsChanged.Invoke(*this);
    // The input that made the switch is read at once through the new pairing.
    if (IsActiveAndEnabled()) GetRuntime().GetSystem<InputSystem>().EvaluateMaps();
    return true;
}

// Looks for one device per layout of the scheme. A layout without an enabled device adds nothing,
// so a result shorter than the layout list means that the scheme is not fully served.
std::vector<InputDevice*> PlayerInput::DevicesFor(const std::string& schemeName,
                                                  InputDevice* preferred) const {
    std::vector<InputDevice*> out;
    const InputControlScheme* s = actions ? actions->FindControlScheme(schemeName) : nullptr;
    InputSystem* input = GetRuntime().FindSystem<InputSystem>();
    if (!s || !input) return out;
    for (const std::string& layout : s->deviceLayouts) {
        // The preferred device takes its slot ahead of an earlier device with the same layout.
        if (preferred && preferred->Layout() == layout) {
            out.push_back(preferred);
            continue;
        }
        for (const auto& d : input->Devices())
            if (d->Enabled() && d->Layout() == layout) {
                out.push_back(d.get());
                break;
            }
    }
    return out;
}

void PlayerInput::PickDefaultScheme() {
    if (!actions || actions->controlSchemes.empty()) return;
    std::string chosen = defaultControlScheme;
    // A valid default name is taken even if its devices are absent. Otherwise the first fully
    // served scheme wins: three layouts with two devices found is passed over, while a scheme
    // without layouts matches as 0 == 0.
    if (chosen.empty() || !actions->FindControlScheme(chosen)) {
        chosen.clear();
        for (const InputControlScheme& s : actions->controlSchemes)
            if (DevicesFor(s.name, nullptr).size() == s.deviceLayouts.size()) {
                chosen = s.name;
                break;
            }
    }
    // With schemeChosen still false, the next activation tries again.
    if (chosen.empty()) return;
    schemeChosen = true;
    scheme = chosen;
    paired.clear();
    for (InputDevice* d : DevicesFor(chosen, nullptr))
        paired.push_back(d->DeviceId());
}

// Stamps every map, not just the current one, so a later map switch needs no new pairing.
void PlayerInput::ApplyPairing() {
    for (auto& m : maps) {
        m->bindingMask = scheme;
        m->deviceFilter = paired;
    }
}

void PlayerInput::OnUnpairedDeviceUsed(InputDevice& device) {
    if (neverAutoSwitchControlSchemes || !actions || !IsActiveAndEnabled() || IsPaired(device)) return;
    for (const InputControlScheme& s : actions->controlSchemes) {
        if (std::find(s.deviceLayouts.begin(), s.deviceLayouts.end(), device.Layout()) ==
            s.deviceLayouts.end())
            continue;
        // The first scheme listing the layout is used, even if it is the current one, so a second
        // device of the same kind can take over from the first.
        SwitchCurrentControlScheme(s.name, DevicesFor(s.name, &device));
        return;
    }
}

void PlayerInput::OnDeviceRemoved(InputDevice& device) {
    if (!IsPaired(device)) return;
    // The scheme stays and no replacement is sought; listeners of onControlsChanged find the
    // device already unpaired.
    std::erase(paired, device.DeviceId());
    ApplyPairing();
    onControlsChanged.Invoke(*this);
}

Subscription PlayerInput::AddActionHandler(const std::string& actionName,
                                           std::function<void(const InputAction::CallbackContext&)> handler) {
    if (actions)
        WarnIfNoSuchAction(actionName);
    else
        uncheckedHandlers.push_back(actionName);
    return handlers[actionName].Subscribe(std::move(handler));
}

// Searches the definitions rather than the built maps, so it works before BuildMaps. The slash is
// treated as in FindAction.
bool PlayerInput::HasAction(std::string_view actionName) const {
    if (!actions) return false;
    auto inMap = [](const InputActionMapDefinition& map, std::string_view name) {
        for (const InputActionDefinition& action : map.actions)
            if (action.name == name) return true;
        return false;
    };
    if (size_t slash = actionName.find('/'); slash != std::string_view::npos) {
        const InputActionMapDefinition* map = actions->FindMap(actionName.substr(0, slash));
        return map && inMap(*map, actionName.substr(slash + 1));
    }
    for (const InputActionMapDefinition& map : actions->maps)
        if (inMap(map, actionName)) return true;
    return false;
}

void PlayerInput::WarnIfNoSuchAction(const std::string& actionName) const {
    if (HasAction(actionName)) return;
    Log::Warning("PlayerInput: the action set has no action \"" + actionName +
                     "\"; its handler will never be called",
                 &GetObject());
}

void PlayerInput::Dispatch(const InputAction::CallbackContext& context) {
    const InputAction& action = *context.action;
    // "Navigate" in map "UI" reaches the handlers of "Navigate", then those of "UI/Navigate", then
    // onActionTriggered. Using find keeps actions without handlers from adding empty entries.
    if (auto it = handlers.find(action.Name()); it != handlers.end()) it->second.Invoke(context);
    if (auto it = handlers.find(action.MapName() + "/" + action.Name()); it != handlers.end())
        it->second.Invoke(context);
    onActionTriggered.Invoke(context);
}

} // namespace engine
