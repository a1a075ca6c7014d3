#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputActionType { Button, Value, PassThrough };

// One binding of an action to a control path ("<Keyboard>/space", "<Gamepad>/leftStick"). A 2D
// composite reads four paths (up, down, left, right) into a vector instead.
struct InputBinding {
    std::string path;
    std::vector<std::string> groups; // control schemes the binding belongs to; empty: every scheme
    bool composite = false;
    std::string up, down, left, right; // parts of a composite

    bool InGroup(std::string_view scheme) const;
};

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType = "Button"; // "Button", "Axis" or "Vector2"
    std::vector<InputBinding> bindings;
};

struct InputActionMapDefinition {
    std::string name;
    std::vector<InputActionDefinition> actions;
};

// A control scheme names the device layouts it needs ("Keyboard&Mouse": Keyboard and Mouse).
struct InputControlScheme {
    std::string name;
    std::vector<std::string> deviceLayouts;
};

// The action set, as content: maps of actions with their bindings, and the control schemes. Shared
// and never changed at run time; every user builds its own action state from it.
class InputActionAsset final : public Resource {
public:
    std::vector<InputActionMapDefinition> maps;
    std::vector<InputControlScheme> controlSchemes;

    InputActionMapDefinition& AddMap(std::string mapName);
    // Adds the action to the map (made when missing) and returns it for its bindings.
    InputActionDefinition& AddAction(std::string_view mapName, std::string actionName,
                                     InputActionType type = InputActionType::Button,
                                     std::string expectedControlType = "Button");
    void AddBinding(std::string_view mapName, std::string_view actionName, std::string path,
                    std::string scheme = {});
    void AddComposite2D(std::string_view mapName, std::string_view actionName, std::string up,
                        std::string down, std::string left, std::string right, std::string scheme = {});
    void AddControlScheme(std::string schemeName, std::vector<std::string> deviceLayouts);

    const InputActionMapDefinition* FindMap(std::string_view mapName) const;
    const InputControlScheme* FindControlScheme(std::string_view schemeName) const;

    // The standard set: "Player", "UI" and "HomeDecoration" with keyboard, mouse and gamepad bindings.
    static std::shared_ptr<InputActionAsset> CreateDefault();

private:
    InputActionMapDefinition* FindMapMutable(std::string_view mapName);
};

} // namespace engine
