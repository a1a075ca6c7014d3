#pragma once
#include "foundation/core/Enums.h"

namespace engine {
class Object;
class Scene;
} // namespace engine

namespace content {

// Every button under `root` (shown or not) takes the highlight looks and the click bounce, and so do
// the buttons made under it later, once they show.
void AddButtonBehaviours(engine::Object& root);
void AddButtonBehaviours(engine::Scene& scene);
// A controller prompt at the right edge of a button: the prompt table has no pictures, so it stays
// hidden (a button's keys are told by its window's hint).
void AddButtonPrompt(engine::Object& button, Enums::ButtonType type);
// The gamepad notice at the top of the hub's canvas, hidden until a gamepad comes or goes.
void AddGamepadNotice(engine::Object& canvas);

} // namespace content
