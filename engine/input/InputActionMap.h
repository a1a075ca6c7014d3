#pragma once
#include "engine/input/InputAction.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputActionMapDefinition;

// The run-time actions of one map, made from its definition. The owner decides which control
// scheme's bindings count and which devices are read (empty: every device).
class InputActionMap {
public:
    explicit InputActionMap(const InputActionMapDefinition& definition);

    const std::string& Name() const { return name; }
    bool Enabled() const { return enabled; }
    void Enable();
    void Disable();

    InputAction* FindAction(std::string_view actionName) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }

    std::string bindingMask;       // control scheme whose bindings count; empty: all
    std::vector<int> deviceFilter; // ids of the devices read; empty: all

private:
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;
    bool enabled = false;
};

} // namespace engine
