/*
 * Builds and searches the description of the input actions: maps hold actions, actions hold
 * bindings, and control schemes name the device layouts they use. Everything is looked up by name
 * in a linear search. An action has to be added before its bindings, since a binding for an
 * unknown one is logged and dropped. Repeating an add of a map or action gives back the existing
 * entry, while a repeated binding is appended again. CreateDefault fills an asset through these
 * same calls.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/core/Log.h"
#include <algorithm>

namespace engine {

bool InputBinding::InGroup(std::string_view scheme) const {
    // A binding without groups belongs to every scheme, and an empty scheme accepts every binding.
    if (groups.empty() || scheme.empty()) return true;
    return std::find(groups.begin(), groups.end(), scheme) != groups.end();
}

InputActionMapDefinition& InputActionAsset::AddMap(std::string mapName) {
    if (InputActionMapDefinition* existing = FindMapMutable(mapName)) return *existing;
    maps.push_back({std::move(mapName), {}});
    return maps.back();
}

InputActionDefinition& InputActionAsset::AddAction(std::string_view mapName, std::string actionName,
                                                   InputActionType type, std::string expectedControlType) {
    InputActionMapDefinition& map = AddMap(std::string(mapName));
    // An action that exists is returned unchanged; the type and control type passed in are then
    // ignored.
    for (InputActionDefinition& a : map.actions)
        if (a.name == actionName) return a;
    map.actions.push_back({std::move(actionName), type, std::move(expectedControlType), {}});
    return map.actions.back();
}

namespace {
InputActionDefinition* FindIn(InputActionMapDefinition* map, std::string_view actionName) {
    // Letting a null map through gives the callers a single test for a missing map and a missing
    // action.
    if (!map) return nullptr;
    for (InputActionDefinition& a : map->actions)
        if (a.name == actionName) return &a;
    return nullptr;
}
} // namespace

void InputActionAsset::AddBinding(std::string_view mapName, std::string_view actionName, std::string path,
                                  std::string scheme) {
    InputActionDefinition* action = FindIn(FindMapMutable(mapName), actionName);
    if (!action) {
        Log::Warning("Input actions: no action \"" + std::string(actionName) + "\" in map \"" +
                     std::string(mapName) + "\" to bind " + path + " to; add the action first");
        return;
    }
    InputBinding binding;
    binding.path = std::move(path);
    // Without a scheme the groups stay empty, which InGroup takes as a match for all schemes.
    if (!scheme.empty()) binding.groups.push_back(std::move(scheme));
    action->bindings.push_back(std::move(binding));
}

void InputActionAsset::AddComposite2D(std::string_view mapName, std::string_view actionName, std::string up,
                                      std::string down, std::string left, std::string right,
                                      std::string scheme) {
    InputActionDefinition* action = FindIn(FindMapMutable(mapName), actionName);
    if (!action) {
        Log::Warning("Input actions: no action \"" + std::string(actionName) + "\" in map \"" +
                     std::string(mapName) + "\" for a 2D composite; add the action first");
        return;
    }
    InputBinding binding;
    // Not a device path: evaluation sees the composite flag and reads the four parts instead.
    binding.path = "2DVector";
    binding.composite = true;
    binding.up = std::move(up);
    binding.down = std::move(down);
    binding.left = std::move(left);
    binding.right = std::move(right);
    if (!scheme.empty()) binding.groups.push_back(std::move(scheme));
    action->bindings.push_back(std::move(binding));
}

void InputActionAsset::AddControlScheme(std::string schemeName, std::vector<std::string> deviceLayouts) {
    for (InputControlScheme& s : controlSchemes)
        if (s.name == schemeName) {
            // Unlike a repeated map or action, a repeated scheme takes over the new device
            // layouts.
            s.deviceLayouts = std::move(deviceLayouts);
            return;
        }
    controlSchemes.push_back({std::move(schemeName), std::move(deviceLayouts)});
}

const InputActionMapDefinition* InputActionAsset::FindMap(std::string_view mapName) const {
    for (const InputActionMapDefinition& m : maps)
        if (m.name == mapName) return &m;
    return nullptr;
}

InputActionMapDefinition* InputActionAsset::FindMapMutable(std::string_view mapName) {
    for (InputActionMapDefinition& m : maps)
        if (m.name == mapName) return &m;
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view schemeName) const {
    for (const InputControlScheme& s : controlSchemes)
        if (s.name == schemeName) return &s;
    return nullptr;
}

std::shared_ptr<InputActionAsset> InputActionAsset::CreateDefault() {
    auto asset = std::make_shared<InputActionAsset>();
    asset->name = "InputActions";
    const std::string pad = "Gamepad";
    const std::string km = "Keyboard&Mouse";
    asset->AddControlScheme(km, {"Keyboard", "Mouse"});
    asset->AddControlScheme(pad, {"Gamepad"});

    // Gives an action four sources: stick, d-pad, letter keys and arrow keys. Evaluation takes the
    // strongest one, so holding w and the up arrow together moves no faster than either alone.
    auto stickAndKeys = [&](const std::string& map, const std::string& action) {
        asset->AddAction(map, action, InputActionType::Value, "Vector2");
        asset->AddBinding(map, action, "<Gamepad>/leftStick", pad);
        asset->AddBinding(map, action, "<Gamepad>/dpad", pad);
        asset->AddComposite2D(map, action, "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d",
                              km);
        asset->AddComposite2D(map, action, "<Keyboard>/upArrow", "<Keyboard>/downArrow",
                              "<Keyboard>/leftArrow", "<Keyboard>/rightArrow", km);
    };
    // Binds one key and one gamepad button, each under its own scheme: "space" and "buttonSouth"
    // become "<Keyboard>/space" and "<Gamepad>/buttonSouth".
    auto button = [&](const std::string& map, const std::string& action, const std::string& key,
                      const std::string& padButton) {
        asset->AddAction(map, action);
        asset->AddBinding(map, action, "<Keyboard>/" + key, km);
        asset->AddBinding(map, action, "<Gamepad>/" + padButton, pad);
    };

    stickAndKeys("Player", "Move");
    button("Player", "Interact", "space", "buttonSouth");
    button("Player", "Pause", "escape", "start");
    button("Player", "Inventory", "i", "buttonNorth");
    button("Player", "Journal", "j", "buttonWest");
    button("Player", "CloseWindow", "backspace", "buttonEast");

    stickAndKeys("UI", "Navigate");
    button("UI", "Submit", "enter", "buttonSouth");
    // A second key for the same action; holding enter and then pressing space raises no second
    // press, as the action stays down throughout.
    asset->AddBinding("UI", "Submit", "<Keyboard>/space", km);
    button("UI", "Cancel", "escape", "buttonEast");
    // As a pass-through, the position (0, 0) is reported like any other. A value action would take
    // it for a return to rest and cancel.
    asset->AddAction("UI", "Point", InputActionType::PassThrough, "Vector2");
    asset->AddBinding("UI", "Point", "<Mouse>/position", km);
    // A pass-through performs on press and on release alike, so a handler has to read the value to
    // tell them apart.
    asset->AddAction("UI", "Click", InputActionType::PassThrough, "Button");
    asset->AddBinding("UI", "Click", "<Mouse>/leftButton", km);

    // This map shares space, escape and the movement keys with "Player", so one press drives both
    // maps if both are enabled and evaluated.
    stickAndKeys("HomeDecoration", "HomeDecorMove");
    button("HomeDecoration", "HomeDecorEnableGrid", "g", "buttonNorth");
    button("HomeDecoration", "HomeDecorInstantiateNewItem", "space", "buttonSouth");
    button("HomeDecoration", "HomeDecorMoveItemToChest", "c", "buttonWest");
    button("HomeDecoration", "HomeDecorCloseWindow", "escape", "buttonEast");
    return asset;
}

} // namespace engine
