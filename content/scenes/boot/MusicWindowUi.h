#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

// The song composer on the hub's canvas: five columns of five notes, the instrument's picture and
// the play button; it becomes the hub's MusicWindow.
void AddMusicWindow(engine::Object& canvas, GameController& hub);

} // namespace content
