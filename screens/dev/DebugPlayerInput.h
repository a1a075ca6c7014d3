#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class InputDevice;
class PlayerInput;
} // namespace engine
namespace engine::ui {
class Text;
}

// A developer overlay of the hero's input: control scheme, action map, the focused control, the
// navigation and movement values and the devices. One at a time: a second removes its own object.
class DebugPlayerInput final : public engine::Component {
public:
    static DebugPlayerInput* instance;

    engine::Ref<engine::ui::Text> label;
    engine::PlayerInput* playerInput = nullptr; // the hero's, taken on first use

    // The title, then each device as "name / display name (path) [o]" ("[x]" when off), the first
    // of every `columns` on a new line; -1 puts every one on a new line.
    static std::string GetDevicesStringFromDevicesArray(const std::vector<engine::InputDevice*>& devices,
                                                        const std::string& title, int columns);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    std::string Describe();
};
