#pragma once

namespace engine {
class Object;
class Scene;
} // namespace engine

namespace content {

// Every button under `root` (shown or not) takes the highlight looks and the click bounce.
void AddButtonBehaviours(engine::Object& root);
void AddButtonBehaviours(engine::Scene& scene);
// The gamepad notice at the top of the hub's canvas, hidden until a gamepad comes or goes.
void AddGamepadNotice(engine::Object& canvas);

} // namespace content
