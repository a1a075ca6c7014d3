#pragma once

namespace engine {
class Object;
}
class GameController;
class WindowsController;

namespace content {

// The song composer on the hub's canvas: five columns of five notes, the instrument's picture and
// the play button, in the hub's window stack; it becomes the hub's MusicWindow.
void AddMusicWindow(engine::Object& canvas, WindowsController& stack, GameController& hub);

} // namespace content
