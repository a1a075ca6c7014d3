/*
 * Turns a map definition into live actions and switches them on or off as a group, so the map's
 * own flag and its actions change in the same call.
 */
#include "engine/input/InputActionMap.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

InputActionMap::InputActionMap(const InputActionMapDefinition& definition) : name(definition.name) {
    for (const InputActionDefinition& a : definition.actions)
        actions.push_back(std::make_unique<InputAction>(a, name));
}

void InputActionMap::Enable() {
    enabled = true;
    for (auto& a : actions)
        a->Enable();
}

void InputActionMap::Disable() {
    enabled = false;
    for (auto& a : actions)
        a->Disable();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    // When two actions share a name, the one defined first is found.
    for (const auto& a : actions)
        if (a->Name() == actionName) return a.get();
    return nullptr;
}

} // namespace engine
