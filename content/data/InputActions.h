#pragma once
#include <memory>

namespace engine {
class InputActionAsset;
class ResourceStore;
} // namespace engine

namespace content {

inline constexpr const char* InputActionsPath = "Input/ZadInputActions";

// The hero's action set: the "Player", "UI" and "HomeDecoration" maps with their keyboard and
// mouse bindings ("Keyboard&Mouse") and gamepad bindings ("Gamepad", which also serve the virtual
// gamepad of the on-screen controls).
std::shared_ptr<engine::InputActionAsset> BuildInputActions();
// Registers it once under InputActionsPath.
void RegisterInputActions(engine::ResourceStore& store);

} // namespace content
