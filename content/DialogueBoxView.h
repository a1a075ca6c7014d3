#pragma once

class GameController;
namespace engine {
class Object;
}

namespace content {

// The hub's dialogue box on its canvas: a framed panel at the top of the screen with the
// speaker's picture and name, the typed line and the next arrow. Hidden until someone speaks.
void AddDialogueBox(engine::Object& canvas, GameController& hub);

} // namespace content
